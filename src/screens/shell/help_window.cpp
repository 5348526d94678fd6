/*
 * Looks up the help of a screen and shows it in a modal, read-only window, or reports that there
 * is none. requestHelp() does the lookup and passes a text that it finds to helpscrn(), which can
 * also be called directly with a text. The form is a local object that lives until runModal()
 * returns, so the action of its Print button may refer to the arguments.
 */
#include "screens/shell/help_window.h"

#include "core/shell/help.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QTextBlock>

namespace yp {
namespace {

/// A line in capitals is a heading.
void emboldenHeadings(QTextDocument& help)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::DemiBold);
    for (QTextBlock line = help.begin(); line.isValid(); line = line.next()) {
        // The line is compared with its own upper-case form, so digits and punctuation do not
        // matter: "STEP 2:" becomes bold, "Step 2:" does not.
        if (line.text().isUpper()) {
            QTextCursor cursor(line);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            // Merging changes the weight alone and keeps the rest of the line's format.
            cursor.mergeCharFormat(bold);
        }
    }
}

} // namespace

void requestHelp(Desktop& desktop, const QString& screen, bool waits)
{
    const Session& session = desktop.session();
    // Only a missing text leads to the message; one that is present but empty still opens the
    // window.
    if (const std::optional<QString> help_instr = helpText(session.store, screen))
        helpscrn(desktop, *help_instr, screen);
    else if (waits)
        session.prompts().noticeAndWait("Help not found");
    else
        session.prompts().notice("Help not found");
}

void helpscrn(Desktop& desktop, const QString& help_instr, const QString& lcscreen)
{
    Form form(desktop, "helpscrn", "HELP");

    auto* text = new MemoBox("edtHelp_instr");
    text->setPlainText(help_instr);
    // This has to follow setPlainText(), which replaces the contents and their formatting.
    emboldenHeadings(*text->document());
    text->setReadOnly(true);
    text->setBackgroundRole(QPalette::Base);
    text->document()->setDocumentMargin(14);
    text->setMinimumSize(600, 400);

    auto* print = form.pictureButton(
        "cmdPrint", "print", "Print", [&] { printHelp(form.session(), lcscreen); }, "Print help");
    auto* close = form.pictureButton("cmdClose", "close", "Close", form.closer());
    for (PictureButton* button : {print, close})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    form.setContent(column(
        {{text, 1},
         row({label("Visit our online help at:"), form.link("lblSupport", "/support.htm"), stretch, print, close})},
        14));
    // With the focus here, Enter closes the window at once.
    close->setFocus();
    form.runModal();
}

} // namespace yp
