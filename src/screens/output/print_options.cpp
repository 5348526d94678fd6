/*
 * Offers the ways to deliver the greetings of a built print list, and two reports on the marked
 * names: mailing labels and a plain list. The edition decides whether the second delivery panel
 * exports for the internet or mails and saves from the desktop. Printing and saving PDF files
 * share one route, which ends by offering the printed names for marking when birthdays are
 * printed. The reports share another, which first requires marked names and then opens the
 * preview. The large buttons put the starting-label panel away before they do their work.
 */
#include "core/output/mailing.h"
#include "core/output/utility_reports.h"
#include "core/ports/printing.h"
#include "core/recipients/export.h"
#include "core/shell/maker.h"
#include "screens/look/look.h"
#include "screens/output/mail_windows.h"
#include "screens/output/output_windows.h"
#include "screens/output/preview.h"
#include "screens/output/printed_names.h"
#include "screens/output/pstatus.h"
#include "screens/output/setting_controls.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/buttons.h"

namespace yp {
namespace {

constexpr auto txtmsg = "There are no records selected (marked) in the Name List. To bring names saved in this "
                        "software to the name list, use the search button to find saved records. After names appear "
                        "in the name list, click the print list button.";

constexpr int noteWidth = 330;

// The count fills both markers: with 3, the text says that 3 recipients lack an address and that 3
// greetings will not be delivered.
QString missingAddressesQuestion(int count)
{
    return QString("There is a missing or incomplete record.\r\n"
                   "[ %1 ] recipients need to have an email address added to their record.\r\n"
                   "Go Back And Click the Address Button To Edit client Data Or proceed.\r\n"
                   "[ %1 ] greetings will Not be delivered.\r\n"
                   " \r\n"
                   "Do You Want To Proceed?")
        .arg(count);
}

QLabel* sideNote(const QString& text)
{
    QLabel* result = note(text);
    result->setFixedWidth(noteWidth);
    return result;
}

class PrintOptionsWindow : public Form {
public:
    explicit PrintOptionsWindow(Desktop& desktop) : Form(desktop, "frmPrintOptions", "Print Options", CloseBox::Yes)
    {
        QWidget* print = action("cmdPrint", "print", "&Print", [this] { printGreetings(); });
        QWidget* mail = session().gversion == Edition::Card ? exportPanel() : emailPanel();
        QWidget* labels = action("cmdLabels", "labels", "Print &Labels", [this] { showInputbox(true); });
        QWidget* list = action("cmdList", "print_list", "Print L&ist", [this] { previewMarked("names"); });
        QLayout* reports = row({labels, list, Gap{},
                                sideNote("The names of the name list align with AVERY mailing labels, part number "
                                         "5160: label size 1 inch by 2 5/8 inches, 30 labels per sheet."),
                                stretch});
        QLayout* greetings = row({panel("Print greetings", row({print})), {mail, 1}}, 12);

        PictureButton* close = pictureButton("cmdClose", "close", "&Close", closer());
        close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setCancelButton(close);

        setContent(column(
            {greetings, panel("Print report", column({reports, startingLabelPanel()})), row({stretch, close})}, 12));
        // The window keeps to the size its layout asks for, so it grows and shrinks with the
        // starting-label panel and cannot be resized by hand.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Called after the content is in place, because showInputbox() may look up cmdLabels among
        // the window's children.
        showInputbox(false);
        print->setFocus();
    }

private:
    /// One of the large buttons, each of which first puts the starting-label panel away.
    PictureButton* action(const QString& name, const QString& iconName, const QString& caption, Action work)
    {
        // Print Labels passes through here too: its panel is hidden first and then shown again by
        // its own work.
        PictureButton* result = pictureButton(name, iconName, caption, [this, work = std::move(work)] {
            showInputbox(false);
            work();
        });
        result->setIconSize({32, 32});
        result->setMinimumWidth(116);
        return result;
    }

    QWidget* mailPanel(const QString& name, const QString& title, const QString& helpKey, QWidget* go, QWidget* beside)
    {
        return named(name,
                     panel(title, row({go, Gap{}, beside, stretch, column({stretch, helpButton(*this, helpKey)})})));
    }

    QWidget* emailPanel()
    {
        PictureButton* go = action("cmdSendEmail", "email", "&Email (Desktop)", [this] { mailOrSave(); });
        OptionGroup* choice =
            settingOptions(*this, "optPDF", {"Email Greetings", "Save greetings to PDF files"}, &Settings::mailchoice);
        // Choice 1 mails and 2 saves files. The one button serves both, so its icon, caption and
        // accessible name must change together; the accessible name drops the ampersand that marks
        // the shortcut.
        const auto say = [go](int mailchoice) {
            const bool files = mailchoice == 2;
            go->setIcon(icon(files ? "save" : "email"));
            go->setText(files ? "&Save PDF Files" : "&Email (Desktop)");
            go->setAccessibleName(go->text().remove('&'));
        };
        // Called once by hand so that the button matches the stored setting before the user
        // chooses anything.
        say(choice->value());
        choice->onChosen(say);
        return mailPanel("cntEmail", "  Email Greeting Options", "printopt3", go, choice);
    }

    QWidget* exportPanel()
    {
        return mailPanel(
            "cntExport", "  Email Options", "printopt",
            action("cmdExport", "export", "&Email (Internet)", [this] { exportGreetings(); }),
            sideNote(QString("Email greetings are processed as PDF files and delivered from %1.").arg(webAddress)));
    }

    QWidget* startingLabelPanel()
    {
        inputtext_->setText("1");
        inputtext_->setDigitsOnly();
        inputtext_->setAccessibleName("Starting Label no.");
        QPushButton* cancel = button("cmdCancel", "Cancel", [this] { showInputbox(false); });
        inputbox_->setLayout(row({label("Starting Label no."), inputtext_, Gap{}, ok_, cancel, stretch}));
        setTabChain({inputtext_, ok_, cancel});
        return inputbox_;
    }

    void showInputbox(bool shown)
    {
        // The focus leaves the panel before the panel is hidden, or Qt would choose the next
        // widget itself. The result of the lookup is not tested, so the button must keep the name
        // cmdLabels.
        if (inputbox_->isAncestorOf(focusWidget()))
            findChild<QWidget*>("cmdLabels")->setFocus();
        inputbox_->setVisible(shown);
        // Enter presses Ok only while the panel is showing.
        ok_->setDefault(shown);
        if (shown)
            inputtext_->setFocus();
    }

    void printGreetings() { offerPrintedNames(printreport(session(), pstatus(desktop()))); }

    // For other occasions, or with birth date printing off, the list is simply dropped.
    void offerPrintedNames(std::vector<PageRecipient> printed)
    {
        if (state().occasion.occ_radio == Occasion::Birthday && state().occasion.glbirthdateprinting)
            MarkBirthPrint(desktop(), std::move(printed));
    }

    bool requireMarked()
    {
        const bool any = store().cust.count(RecipientSet::Marked) > 0;
        if (!any)
            prompts().inform(txtmsg, "No Selection");
        return any;
    }

    // Returns false only when nobody is marked; otherwise it returns true once the preview has
    // been closed. Since blankRows becomes an unsigned count in the insertion, it must not be
    // negative.
    bool previewMarked(const QString& report, int blankRows = 0)
    {
        if (!requireMarked())
            return false;
        std::vector<PageValues> rows = markedRows(store());
        // Each empty row uses up one label. Starting at label 4 puts 3 empty rows in front, so the
        // first name lands on the fourth label.
        rows.insert(rows.begin(), blankRows, PageValues());
        previewPages(desktop(), editionName(session().gversion), layOutUtilityReport(session(), report, rows));
        return true;
    }

    // The Ok button is not one of the large buttons, so the panel is put away here, whatever was
    // typed. With 0, the marked names are checked first, so the user sees one message and not two.
    void previewLabels()
    {
        showInputbox(false);
        if (inputtext_->number() > 0)
            previewMarked("replabels", inputtext_->number() - 1);
        else if (requireMarked())
            prompts().inform("Please enter a valid value");
    }

    void mailOrSave()
    {
        // The PDF printer is required for both choices, so it is tested before the setting is
        // read.
        if (!session().ports.pdfPrinter.isInstalled())
            bullzip(desktop());
        else if (session().settings().mailchoice == 2)
            savePdfFiles();
        else if (const int lacking = countWithoutAddress(store());
                 lacking == 0 || prompts().confirm(missingAddressesQuestion(lacking)))
            SendMail(desktop());
    }

    void savePdfFiles()
    {
        const QString folder = prompts().chooseFolder("Select Directory");
        // An empty folder name means that none was chosen, and nothing is printed.
        if (folder.isEmpty())
            prompts().inform("Please select a folder where PDF files should be saved");
        else
            offerPrintedNames(printreport(session(), pstatus(desktop()), {folder}));
    }

    void exportGreetings()
    {
        // The report is previewed first; with nobody marked, the method stops here and the window
        // stays open.
        if (!previewMarked("repemail"))
            return;
        // Declining to save and giving no file name both leave the name empty, so a single test
        // below covers them.
        const QString file = prompts().confirm("Save Greetings ?", "Save ?") ? askExportFile(session()) : QString();
        if (!file.isEmpty())
            exportMarked(store(), file, LastPrinted::LeftEmpty);
        // Reached after the preview whether or not a file was written, so the window closes in
        // either case.
        release();
    }

    // These three are created before the constructor's body runs, because the panel is built there
    // and showInputbox() uses them all.
    QWidget* inputbox_ = named("inputbox", new QWidget);
    RangeField* inputtext_ = new RangeField("inputtext", 2, 0, 99);
    QPushButton* ok_ = button("cmdOk", "&Ok", [this] { previewLabels(); });
};

} // namespace

void frmPrintOptions(Desktop& desktop)
{
    PrintOptionsWindow(desktop).runModal();
}

} // namespace yp
