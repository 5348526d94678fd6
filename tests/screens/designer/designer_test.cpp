#include "core/output/page_maker.h"
#include "designer_driver.h"
#include "report/template_file.h"
#include "screens/designer/designer.h"

#include <QCheckBox>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace yp::test {
namespace {

class Designer : public DesignerDriver {
protected:
    /// Runs the script in the designer, which the script must close.
    void design(const std::function<void()>& script, const QString& key = "B-1")
    {
        start();
        useTemplate(key);
        preparePage(session(), {.name = "Margaret Ellis", .date = QDate(1969, 7, 20)});
        shipped = saved(key);
        expectDesigner(script);
        designTemplate(desktop(), fileOf(key));
    }

    void closeWith(const QString& button)
    {
        expectWindow("designer_changes", [=, this] { click(button); });
        menu({"File", "Close"});
    }

    void saveAndClose()
    {
        menu({"File", "Save"});
        menu({"File", "Close"});
    }

    ReportObject newest() { return saved("B-1").bands[0].objects.back(); }

    Template shipped;
};

TEST_F(Designer, ShowsTheRequestsPageAndClosesQuietlyWhenNothingChanged)
{
    design([&] {
        screenshot("designer_page");
        clickPage(middleOf(shipped, "{txt340_2}"));
        EXPECT_THAT(text("edtText"), HasText("{Songs}"));
        screenshot("designer");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_TRUE(control("cboPaper").isVisible());
        click("cmdClose");
    });
}

TEST_F(Designer, NewTextIsTypedAtOnceAndTakesFieldsInPlainWords)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        click("cmd_tool_label");
        dragOnPage({90, 720}, {400, 750});
        ASSERT_EQ(focus(), "edtText");
        QTest::keyClicks(&control("edtText"), "Made for ");
        expectWindow("designer_fields", [&] {
            EXPECT_EQ(control<QTreeWidget>("lstFields").currentItem()->text(1), "Margaret Ellis");
            screenshot("designer_fields");
            click("cmdOk");
        });
        click("cmdInsertField");
        EXPECT_EQ(text("edtText"), "Made for {Name}");
        type("spnSize", "22");
        click("cmd_text_bold");
        click("cmd_text_right");
        click("cmd_navy");
        prompts.expectColorChooser(QColor(Qt::yellow));
        click("cmdFillColor");
        type("spnLeft", "0.5");
        pick("cboPrintWhen", "Only without chart");
        saveAndClose();
    });
    const ReportObject added = newest();
    EXPECT_EQ(added.kind, ReportObject::Kind::Field);
    EXPECT_EQ(added.text, "Made for {person}");
    EXPECT_EQ(added.style, (TextStyle{.size = 22, .bold = true, .color = QColor(0x274472), .align = Align::Right}));
    EXPECT_EQ(added.fill, Qt::yellow);
    EXPECT_EQ(added.frame.left(), 36);
    EXPECT_EQ(added.printWhen, "!graphprint");
}

TEST_F(Designer, TheKeysEditTheObjectsAndUndoTakesItAllBack)
{
    design([&] {
        const QPointF name = middleOf(shipped, "{person}");
        dragOnPage(name, name + QPointF(0, 90), [&] { press(Qt::Key_Escape); });
        EXPECT_FALSE(isModified());

        EXPECT_THAT(text("lblStatus"), HasText("Drag"));
        dragOnPage(name, name - QPointF(0, 140));
        EXPECT_THAT(text("lblStatus"), HasText("edge of the paper"));
        press(Qt::Key_Z, Qt::ControlModifier);

        const int objects = control<QListWidget>("lstObjects").count();
        press(Qt::Key_Down);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(control<QListWidget>("lstObjects").count(), objects + 1);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        EXPECT_EQ(control<QListWidget>("lstObjects").count(), 0);
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_R, Qt::ControlModifier);
        choose("optOrientation", 2);

        for (int step = 0; step < 4; ++step) {
            EXPECT_TRUE(isModified());
            press(Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_FALSE(isModified());

        type("edtText", "Somebody else");
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text("edtText"), "{Name}");
        menu({"File", "Close"});
    });
}

TEST_F(Designer, TheBirthdaysBehindTheChartAreReachedInThreeWays)
{
    design([&] {
        EXPECT_TRUE(control("cmd_tool_chart").isVisible());
        const QPointF place = middleOf(shipped, "{birthdays}");
        clickPage(place);
        EXPECT_FALSE(control("edtText").isVisible());
        click("chk_graphprint");
        clickPage(place);
        EXPECT_THAT(text("edtText"), HasText("{Shared birthdays}"));

        auto& list = control<QListWidget>("lstObjects");
        list.setCurrentItem(list.findItems("Chart", Qt::MatchExactly).at(0), QItemSelectionModel::ClearAndSelect);
        EXPECT_TRUE(control<QCheckBox>("chk_graphprint").isChecked());
        click("cmdOtherwise");
        EXPECT_FALSE(control<QCheckBox>("chk_graphprint").isChecked());
        EXPECT_THAT(text("edtText"), HasText("{Shared birthdays}"));
        menu({"File", "Close"});
    });
}

TEST_F(Designer, AFileThatIsNoPictureIsRefusedInPlainWords)
{
    design([&] {
        writeFile(home / "notes.png", "plain words");
        prompts.expectChooser("Choose a Picture", home / "notes.png");
        prompts.expectMessage("not a picture");
        click("cmd_tool_picture");
        EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("unexpected")));
        EXPECT_TRUE(control<QAbstractButton>("cmd_tool_select").isChecked());
        EXPECT_FALSE(isModified());
        menu({"File", "Close"});
    });
}

TEST_F(Designer, ClosingAsksAndRevertGoesBackToTheFile)
{
    design([&] {
        pick("cboPaper", "A4");
        expectWindow("designer_changes", [&] {
            screenshot("designer_changes");
            press(Qt::Key_Escape);
        });
        menu({"File", "Close"});
        prompts.expectMessage("Discard your changes", Answer::Yes);
        menu({"File", "Revert"});
        EXPECT_EQ(control<QComboBox>("cboPaper").currentText(), "Letter");
        pick("cboPaper", "Legal");
        closeWith("cmdWithout");
    });
    EXPECT_EQ(saved("B-1"), shipped);
}

TEST_F(Designer, AFailedSaveSaysSoAndLeavesTheDesignOpenAndUnsaved)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        pick("cboPaper", "A4");
        const QString companion = pathIn(session().reportFolder(), "B-1.FRT");
        moveFile(companion, companion + ".away");
        makeFolder(companion);
        prompts.expectMessage("could not be saved");
        press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(isModified());
        prompts.expectMessage("Your changes are still here");
        closeWith("cmdOk");
        ASSERT_TRUE(window("designer"));
        EXPECT_TRUE(isModified());

        QDir().rmdir(companion);
        moveFile(companion + ".away", companion);
        EXPECT_EQ(saved("B-1"), shipped);
        closeWith("cmdOk");
    });
    EXPECT_EQ(saved("B-1").page.size, QSizeF(595, 842));
}

TEST_F(Designer, SaveAsRefusesUselessNamesAndAsksBeforeReplacing)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        const Template other = saved("B-2");
        expectWindow("designer_save_as", [&] {
            screenshot("designer_save_as");
            for (const auto& [name, message] : {std::pair("", "enter a name"),
                                                {"../up", "slash"},
                                                {"rpt01", "RPT0"},
                                                {"namelist", "lists"},
                                                {"b-2", "Replace it?"}}) {
                type("txtName", name);
                prompts.expectMessage(message, Answer::No);
                click("cmdOk");
            }
            EXPECT_EQ(saved("B-2"), other);
            prompts.expectMessage("Replace it?", Answer::Yes);
            click("cmdOk");
        });
        menu({"File", "Save As.."});
        pick("cboPaper", "A4");
        saveAndClose();
    });
    EXPECT_EQ(saved("B-1"), shipped);
    EXPECT_EQ(saved("B-2").bands[0].objects.size(), shipped.bands[0].objects.size());
    EXPECT_EQ(saved("B-2").page.size, QSizeF(595, 842));
}

TEST_F(Designer, PrintsTheTemplateAsLastSavedAfterOfferingToSave)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        clickPage(middleOf(shipped, "The Birthday Herald"));
        type("edtText", "The Ellis Gazette");
        for (const char* answer : {"cmdCancel", "cmdWithout", "cmdOk"}) {
            expectWindow("designer_changes", [&] { click(answer); });
            menu({"File", "Print..."});
        }
        menu({"File", "Print Setup..."});
        expectWindow("preview", [&] { press(Qt::Key_Escape); });
        menu({"File", "Print Preview"});
        menu({"File", "Close"});
    });
    ASSERT_EQ(printers.jobs.size(), 2);
    EXPECT_THAT(printers.jobs[0].at(0).text(), HasText("The Birthday Herald"));
    EXPECT_THAT(printers.jobs[1].at(0).text(), testing::AllOf(HasText("The Ellis Gazette"), HasText("Margaret Ellis")));
    EXPECT_EQ(printers.pageSetups, 1);
}

TEST_F(Designer, ToolBarsAreShownAndHiddenFromTheViewMenu)
{
    design(
        [&] {
            expectWindow("designer_toolbars", [&] {
                screenshot("designer_toolbars");
                click("chkLayout");
                click("cmdOk");
            });
            menu({"View", "Toolbars..."});
            EXPECT_FALSE(control("Layout").isVisible());
            EXPECT_TRUE(control("Report Controls").isVisible() && control("Color Palette").isVisible());
            EXPECT_FALSE(control("cmd_tool_chart").isVisible()) << "a card cannot print one";
            screenshot("designer_card");
            menu({"File", "Close"});
        },
        "CARD06");
}

} // namespace
} // namespace yp::test
