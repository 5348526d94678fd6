/*
 * Shows finished pages in a maximized modal window, or sends a single page straight to the
 * printer. The public functions make the pages or receive them, then hand them to the window,
 * which owns them while its view only points at the one shown. Turning a page goes through one
 * method that updates the view, the readout and the buttons together. Zoom changes come back from
 * the view through a callback, so the percentage is right after a resize too. Keys that the view
 * ignores reach the window and click the matching button.
 */
#include "screens/output/preview.h"

#include "core/catalogue/template_files.h"
#include "core/output/page_maker.h"
#include "core/output/utility_reports.h"
#include "report/template_file.h"
#include "screens/output/page_view.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QKeyEvent>
#include <QScreen>

namespace yp {
namespace {

// The label is measured with its widest text and keeps that as its minimum width, so the tools
// beside it do not shift as the text changes.
QLabel* readout(const QString& name, const QString& widestText)
{
    QLabel* result = named(name, label(widestText));
    result->setAlignment(Qt::AlignCenter);
    result->setMinimumWidth(result->sizeHint().width() + 2 * controlSpacing);
    return result;
}

class PreviewWindow : public Form {
public:
    /// Without a job title there is no Print button.
    PreviewWindow(Desktop& desktop, std::vector<Page> pages, const std::optional<QString>& jobTitle)
        : Form(desktop, "preview", "Print_Preview", CloseBox::Yes), pages_(std::move(pages))
    {
        // The title is dereferenced only on a click, which cannot come without a title because the
        // button is then hidden.
        auto* print = pictureButton("cmdPrint", "print", "&Print",
                                    [this, jobTitle] { printPages(session().ports.printers, *jobTitle, pages_); });
        auto* close = pictureButton("cmdClose", "close", "&Close", closer());
        for (PictureButton* button : {print, close})
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setCancelButton(close);

        QLayout* tools = row({first_, previous_, position_, next_, last_, Gap{24}, zoomOut_, zoom_, zoomIn_, fit_,
                              stretch, print, close},
                             4);
        tools->setContentsMargins(windowMargin, controlSpacing, windowMargin, controlSpacing);
        setLayout(column({tools, {view_, 1}}, 0));
        setTabChain({view_, first_, previous_, next_, last_, zoomOut_, zoomIn_, fit_, print, close});
        if (!jobTitle)
            print->hide();

        resize(QWidget::screen()->availableSize());
        setWindowState(Qt::WindowMaximized);
        turnTo(0);
        // The view gets the keys first, so Page Down scrolls a zoomed page to its end before it
        // turns to the next.
        view_->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Clicking the button instead of calling its action keeps the limits in one place: a
        // disabled button ignores the click, so Page Down on the last page does nothing. Key_Equal
        // is there for keyboards where plus needs Shift.
        const std::map<int, QAbstractButton*> buttons{
            {Qt::Key_Home, first_},  {Qt::Key_PageUp, previous_}, {Qt::Key_PageDown, next_}, {Qt::Key_End, last_},
            {Qt::Key_Plus, zoomIn_}, {Qt::Key_Equal, zoomIn_},    {Qt::Key_Minus, zoomOut_}, {Qt::Key_0, fit_}};
        if (const auto found = buttons.find(event->key()); found != buttons.end())
            found->second->click();
        else
            Form::keyPressEvent(event);
    }

private:
    QAbstractButton* tool(const QString& name, const QString& icon, const QString& toolTip, Action action)
    {
        // The keys stay with the page, also when the tool that was clicked has just become disabled.
        QAbstractButton* result = pictureButton(name, icon, {}, std::move(action), toolTip);
        result->setFocusPolicy(Qt::TabFocus);
        return result;
    }

    // The index must be below the number of pages. Disabling the buttons at either end protects
    // the unsigned shown_ - 1 from wrapping at 0 and keeps shown_ + 1 in range. On the last of
    // three pages the readout says "Page 3 of 3", and Next and Last are off; a single page turns
    // all four off.
    void turnTo(std::size_t index)
    {
        shown_ = index;
        view_->showPage(pages_.at(index));
        position_->setText(QString("Page %1 of %2").arg(index + 1).arg(pages_.size()));
        first_->setEnabled(index > 0);
        previous_->setEnabled(index > 0);
        next_->setEnabled(index + 1 < pages_.size());
        last_->setEnabled(index + 1 < pages_.size());
    }

    void showZoom()
    {
        zoom_->setText(QString("%1%").arg(qRound(view_->zoom() * 100)));
        zoomIn_->setEnabled(view_->canZoomIn());
        zoomOut_->setEnabled(view_->canZoomOut());
    }

    // Declared first because position_ is initialised from its size. The view keeps a pointer to
    // an element, so the vector must not change while the window is open.
    std::vector<Page> pages_;
    std::size_t shown_ = 0;

    PageView* view_ = named("pageView", new PageView([this] { showZoom(); }));
    // Both markers take the page count, so 12 pages are measured as "Page 12 of 12".
    QLabel* position_ = readout("lblPage", QString("Page %1 of %1").arg(pages_.size()));
    QLabel* zoom_ = readout("lblZoom", "400%");
    QAbstractButton* first_ = tool("cmdFirst", "first", "First page (Home)", [this] { turnTo(0); });
    QAbstractButton* previous_ =
        tool("cmdPrevious", "previous", "Previous page (Page Up)", [this] { turnTo(shown_ - 1); });
    QAbstractButton* next_ = tool("cmdNext", "next", "Next page (Page Down)", [this] { turnTo(shown_ + 1); });
    QAbstractButton* last_ = tool("cmdLast", "last", "Last page (End)", [this] { turnTo(pages_.size() - 1); });
    QAbstractButton* zoomOut_ = tool("cmdZoomOut", "zoom_out", "Zoom out (-)", [this] { view_->zoomOut(); });
    QAbstractButton* zoomIn_ = tool("cmdZoomIn", "zoom_in", "Zoom in (+)", [this] { view_->zoomIn(); });
    QAbstractButton* fit_ = tool("cmdFit", "zoom_fit", "Whole page (0)", [this] { view_->fit(); });
};

} // namespace

bool pre_view(Desktop& desktop, Destination destination)
{
    const Session& session = desktop.session();
    const std::optional<TemplateEntry> entry = currentEntry(session);
    if (!entry)
        return false;

    // Without a catalogue entry there is nothing to lay out, so this is reached only with one. The
    // vector holds a single page, for either destination.
    std::vector pages{PageMaker(session, *entry).pageAsItStands()};
    const QString title = editionName(session.gversion);
    if (destination == Destination::Printer)
        return printPages(session.ports.printers, title, pages);
    // The modal window returns when the user closes it, so the screen route ends in true whether
    // or not Print was used there.
    previewPages(desktop, title, std::move(pages));
    return true;
}

void PrevReport(Desktop& desktop, const QString& frxPath)
{
    clearspool(frxPath);
    Typesetter typesetter;
    // The empty last argument is the missing job title, which hides the Print button.
    PreviewWindow(desktop, {layOut(loadTemplate(frxPath), pageValues(desktop.session()), typesetter)}, {}).runModal();
}

void previewPages(Desktop& desktop, const QString& title, std::vector<Page> pages)
{
    PreviewWindow(desktop, std::move(pages), title).runModal();
}

} // namespace yp
