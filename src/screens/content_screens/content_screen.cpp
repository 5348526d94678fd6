/*
 * Keeps what is shown on a content screen in step with the page's variables. lineShowing() and
 * boxEditing() each register a small action in displays_, and refresh() runs them all. Printing,
 * previewing and stepping through recipients change the page or borrow it, then call refresh(),
 * which is virtual, so derived screens update their own parts too.
 */
#include "screens/content_screens/content_screen.h"

#include "core/fill/decade_chart.h"
#include "core/output/page_maker.h"
#include "screens/output/preview.h"
#include "screens/widgets/layouts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace yp {

ContentScreen::ContentScreen(Desktop& desktop, const QString& name, const QString& caption, const RecipientWalk& walk)
    : Form(desktop, name, caption), walk_(walk)
{
}

void ContentScreen::print()
{
    // The walk is given refresh() as a callback, so that it can have the screen redrawn while it
    // works through the recipients.
    walk_.prt_info([this] { refresh(); });
}

void ContentScreen::preview()
{
    {
        // A title that holds the date empties the page's date line, but not the screen's.
        const QScopedValueRollback shownDateLine(state().page.lttr_date);
        // The lines and graphs must be built before the preview opens, and all of it inside this
        // scope, while the page's date line may differ from the screen's.
        buildPageLines(session());
        genGraphs(session());
        pre_view(desktop());
    }
    // This stands outside the scope on purpose: the date line is restored by then, so the screen
    // shows it again.
    refresh();
}

void ContentScreen::previous()
{
    walk_.prev_name();
    refresh();
}

void ContentScreen::next()
{
    walk_.next_name();
    refresh();
}

void ContentScreen::refresh()
{
    for (const Action& show : displays_)
        show();
}

void ContentScreen::keyPressEvent(QKeyEvent* event)
{
    // Only F6 is taken here; other keys go on to the form.
    if (event->key() == Qt::Key_F6)
        act([this] { otherPane()->setFocus(Qt::TabFocusReason); });
    else
        Form::keyPressEvent(event);
}

PaperText* ContentScreen::lineShowing(const QString& value, const QString& name, const PaperType& type, int lines)
{
    auto* line = new PaperText(name, type);
    line->setHeightInLines(lines);
    // The value is held by reference and read anew at each refresh. It must therefore outlive the
    // screen and stay at the same address; a temporary must not be passed.
    displays_.push_back([line, &value] { line->showText(value.trimmed()); });
    return line;
}

QLayout* ContentScreen::headerLines(const PaperType& nameType)
{
    const PageState& page = state().page;
    return column({lineShowing(page.person, "txtPerson", nameType),
                   lineShowing(page.what_brthday, "txtWhat_brt", lineType),
                   lineShowing(page.lttr_date, "txtLttr_dat", lineType)},
                  0);
}

PaperText* ContentScreen::boxEditing(QString& variable, const QString& name, const PaperType& type)
{
    auto* box = new PaperText(name, type);
    box->makeBox("Content block");
    // Typing writes straight into the variable, so no separate step is needed to collect the text.
    // The variable is captured by reference and must outlive the box.
    box->makeEditable([&variable](const QString& text) { variable = text; });
    // Unlike lineShowing(), this does not trim: the box is editable, so its text has to match the
    // variable exactly, outer blanks included.
    displays_.push_back([box, &variable] { box->showText(variable); });
    return box;
}

QPushButton* ContentScreen::closeButton(const QString& name, Action close, const QString& toolTip)
{
    QPushButton* result = button(name, "Close", std::move(close), toolTip);
    setCancelButton(result);
    return result;
}

PaperText* paperLabel(const QString& text, const PaperType& type, const QString& name)
{
    auto* result = new PaperText(name, type);
    result->setHeightInLines(1);
    result->showText(text);
    return result;
}

} // namespace yp
