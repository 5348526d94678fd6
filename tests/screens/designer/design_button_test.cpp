/*
 * Runs the designer from the recipient window and checks the result in the stored templates, the
 * preview and a printed PDF. The constructor enters a recipient and picks B-1, so each test starts
 * from the same selection. design() opens the designer, runs a script in it and closes it again,
 * and printedPdf() prints the current selection to a file whose words, fonts and pixels the static
 * helpers read.
 */
#include "designer_driver.h"
#include "support/peers/programs.h"

#include <QRegularExpression>

namespace yp::test {
namespace {

using testing::Not;

/// From the Recipient window's Design button to the PDF file, as poppler reads it.
class DesignButton : public DesignerDriver {
protected:
    DesignButton()
    {
        start();
        typeRecipient("Margaret Ellis", "07/20/1969");
        clickNode("(B-1) Birthday");
    }

    void design(const std::function<void()>& script)
    {
        // The script is registered before the click on Command3, which opens the designer. Closing
        // comes after the script, so whatever is to be kept must be saved within it.
        expectDesigner([this, script] {
            script();
            menu({"File", "Close"});
        });
        click("Command3");
    }

    void saveAs(const QString& name)
    {
        expectWindow("designer_save_as", [this, name] {
            type("txtName", name);
            press(Qt::Key_Return);
        });
        menu({"File", "Save As.."});
    }

    QByteArray printedPdf()
    {
        // Each call prints into a new folder, pdf1, pdf2 and so on, so the first file listed there
        // cannot stem from an earlier run.
        const QString out = home / QString("pdf%1").arg(++runs_);
        makeFolder(out);
        expectWindow("frmPrintOptions", [&] {
            choose("optPDF", 2);
            prompts.expectChooser("", out);
            prompts.expectMessage(QString("1 PDF file was saved in %1.").arg(out));
            click("cmdSendEmail");
            // Escape is pressed only if the options window is still open; otherwise the key would
            // go to the window behind it.
            if (window("frmPrintOptions"))
                press(Qt::Key_Escape);
        });
        click("cmdS1001print");
        return readFile(pathIn(out, listFiles(out).value(0)));
    }

    /// Where a word first stands, in points.
    static QPointF placeOf(const QString& word, const QByteArray& pdf)
    {
        // The word goes into the pattern unescaped, so it must hold no special characters. The
        // closing '<' demands that the word ends there: "warm" would not match "warmest".
        const QRegularExpression box(R"(xMin="([\d.]+)\" yMin="([\d.]+)\"[^>]*>)" + word + '<');
        const QRegularExpressionMatch found = box.match(outputOf("pdftotext", {"-bbox", "-", "-"}, pdf));
        EXPECT_TRUE(found.hasMatch()) << word;
        return {found.captured(1).toDouble(), found.captured(2).toDouble()};
    }

    static QString fontsOf(const QByteArray& pdf) { return outputOf("pdffonts", {"-"}, pdf); }

    static QColor colorAt(QPoint at, const QByteArray& pdf)
    {
        // At 72 dots per inch one pixel is one point, so positions on the page serve directly as
        // pixel positions.
        return QImage::fromData(outputOf("pdftoppm", {"-r", "72", "-png", "-"}, pdf)).pixelColor(at);
    }

private:
    int runs_ = 0;
};

TEST_F(DesignButton, ADesignSavedAsMyCardIsCurrentUnderCustomAndPrintsItsChanges)
{
    // Template and PDF are taken before the designer opens, as the state that the later checks
    // compare with.
    const Template shipped = saved("B-1");
    const QByteArray before = printedPdf();
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(Qt::green);
    logo.save(home / "logo.png");

    design([&] {
        click("chkSnap");
        const QPointF message = middleOf(shipped, "{txt340_4}");
        dragOnPage(message, message + QPointF(-20, 20));

        clickPage(middleOf(shipped, "The Birthday Herald"));
        pick("cboFont", "Dancing Script");

        prompts.expectChooser("Choose a Picture", home / "logo.png");
        click("cmd_tool_picture");
        dragOnPage({500, 140}, {560, 200});
        saveAs("mycard");
    });

    EXPECT_EQ(state.current.m_scrnname, "MYCARD");
    EXPECT_EQ(text("txtThe_form"), "MYCARD");
    const auto listed = control<QTreeWidget>("lstRpt_Choice").findItems("MYCARD", Qt::MatchRecursive);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0]->parent()->text(0), "Custom");
    EXPECT_EQ(saved("B-1"), shipped);

    const QByteArray after = printedPdf();
    // Positions count from the top left of the page, so a drag by (-20, 20) shows as 20 points to
    // the left and 20 down.
    const QPointF moved = placeOf("warmest", after) - placeOf("warmest", before);
    EXPECT_NEAR(moved.x(), -20, 2);
    EXPECT_NEAR(moved.y(), 20, 2);
    EXPECT_THAT(fontsOf(before), testing::AllOf(HasText("Blankenburg"), Not(HasText("Dancing"))));
    EXPECT_THAT(fontsOf(after), testing::AllOf(HasText("Dancing"), Not(HasText("Blankenburg"))));
    // (530, 170) is the middle of the square dragged from (500, 140) to (560, 200). Red is checked
    // as well because white paper is also full of green.
    EXPECT_LT(colorAt({530, 170}, after).red(), 10);
    EXPECT_GT(colorAt({530, 170}, after).green(), 245);
}

TEST_F(DesignButton, RestoreDefaultReportsUndoesASavedChange)
{
    design([&] {
        clickPage(middleOf(saved("B-1"), "The Birthday Herald"));
        type("edtText", "The Ellis Gazette");
        // Saving over B-1 itself raises this window first. After cmdWithout the save goes ahead,
        // as the preview below shows.
        expectWindow("designer_shipped", [&] { click("cmdWithout"); });
        press(Qt::Key_S, Qt::ControlModifier);
    });
    EXPECT_THAT(previewedPage().text(), HasText("The Ellis Gazette"));

    expectWindow("dfltrpts", [&] {
        prompts.expectMessage("overwrite your current print templates");
        prompts.expectMessage("Reports restored.");
        click("Command2");
        click("cmdA_nope");
    });
    menu({"Edit", "Utilities", "Restore Default Reports"});
    EXPECT_THAT(previewedPage().text(), HasText("The Birthday Herald"));
}

TEST_F(DesignButton, ANameThatTheCatalogueWouldRefuseIsRefusedAtSaveAsAndNotOnClosing)
{
    design([&] {
        // One script handles both names because the window stays open after the first is refused.
        // The second, without the space, is accepted and closes it.
        expectWindow("designer_save_as", [&] {
            for (const QString name : {"MY CARD99", "MYCARD99"}) {
                type("txtName", name);
                if (name.contains(' '))
                    prompts.expectMessage("Report File Name cannot contain spaces in between.");
                press(Qt::Key_Return);
            }
        });
        menu({"File", "Save As.."});
    });
    EXPECT_EQ(state.current.m_scrnname, "MYCARD99");
    EXPECT_FALSE(QFileInfo::exists(fileOf("MY CARD99")));
}

} // namespace
} // namespace yp::test
