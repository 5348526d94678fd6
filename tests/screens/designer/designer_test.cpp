/*
 * Works the designer through its window and then checks the controls, the saved template files or
 * the print jobs. Each test hands a script to design(), which starts the program with a recipient,
 * keeps the template as it stands on disk in `shipped`, and registers the script before it opens
 * the window. Questions raised on the way are answered likewise: the handler is registered first,
 * and the click or menu call that raises the question comes after it. Checks on the final file
 * follow design(), when the script has closed the window.
 */
#include "core/catalogue/synchronisation.h"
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
        // Read before the script can save anything, so that tests can find objects by their stored
        // text and compare the file afterwards.
        shipped = saved(key);
        expectDesigner(script);
        designTemplate(desktop(), fileOf(key));
    }

    void closeWith(const QString& button)
    {
        // A handler must be waiting before the menu call, because the question opens inside that
        // call.
        expectWindow("designer_changes", [=, this] { click(button); });
        menu({"File", "Close"});
    }

    /// A template that came with the program is saved into only when the user says so.
    void saveShippedTemplate(const std::function<void()>& saving)
    {
        // This button goes on to save into the template itself; cmdOk in the same question leads
        // to Save As instead.
        expectWindow("designer_shipped", [this] { click("cmdWithout"); });
        saving();
    }

    void saveAndClose()
    {
        saveShippedTemplate([this] { menu({"File", "Save"}); });
        // No question is registered here, since the save just before leaves nothing unsaved.
        menu({"File", "Close"});
    }

    // Reads B-1 whatever key design() was given, and relies on a new object being stored last in
    // the first band.
    ReportObject newest() { return saved("B-1").bands[0].objects.back(); }

    Template shipped;
};

TEST_F(Designer, ShowsTheRequestsPageAndClosesQuietlyWhenNothingChanged)
{
    design([&] {
        screenshot("designer_page");
        clickPage(middleOf(shipped, "{txt340_2}"));
        // The file holds {txt340_2}, while the designer shows the same field as {Songs}. Objects
        // are therefore sought by the stored name and checked by the shown one.
        EXPECT_THAT(text("edtText"), HasText("{Songs}"));
        screenshot("designer");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_TRUE(control("cboPaper").isVisible());
        // With no designer_changes handler registered, a question about changes would be an
        // unexpected window here.
        click("cmdClose");
    });
}

TEST_F(Designer, NewTextIsTypedAtOnceAndTakesFieldsInPlainWords)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        click("cmd_tool_label");
        dragOnPage({90, 720}, {400, 750});
        // The keys below go to this box directly, so the focus has to be checked on its own.
        ASSERT_EQ(focus(), "edtText");
        QTest::keyClicks(&control("edtText"), "Made for ");
        // The field that the list starts on is the recipient's name, shown with the value that
        // design() prepared. Accepting it unchanged is what inserts {Name}.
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
        // The box takes inches and the file keeps points: 0.5 times 72 gives the 36 checked below.
        type("spnLeft", "0.5");
        pick("cboPrintWhen", "Only without chart");
        saveAndClose();
    });
    const ReportObject added = newest();
    EXPECT_EQ(added.kind, ReportObject::Kind::Field);
    // What was typed and shown as {Name} goes into the file as {person}.
    EXPECT_EQ(added.text, "Made for {person}");
    EXPECT_EQ(added.style, (TextStyle{.size = 22, .bold = true, .color = QColor(0x274472), .align = Align::Right}));
    EXPECT_EQ(added.fill, Qt::yellow);
    EXPECT_EQ(added.frame.left(), 36);
    // The plain words of the list are stored as an expression: "Only without chart" becomes a
    // negated graphprint.
    EXPECT_EQ(added.printWhen, "!graphprint");
}

TEST_F(Designer, TheKeysEditTheObjectsAndUndoTakesItAllBack)
{
    design([&] {
        const QPointF name = middleOf(shipped, "{person}");
        // Escape comes while the button is still down, so it has to call the drag off. The release
        // that follows must not move the object after all.
        dragOnPage(name, name + QPointF(0, 90), [&] { press(Qt::Key_Escape); });
        EXPECT_FALSE(isModified());

        EXPECT_THAT(text("lblStatus"), HasText("Drag"));
        // 140 points upwards would take the name off the paper, which the status line reports. The
        // undo then removes this move, so it does not count among the steps undone below.
        dragOnPage(name, name - QPointF(0, 140));
        EXPECT_THAT(text("lblStatus"), HasText("edge of the paper"));
        press(Qt::Key_Z, Qt::ControlModifier);

        // Counted before the paste, which must add exactly one object.
        const int objects = control<QListWidget>("lstObjects").count();
        press(Qt::Key_Down);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(control<QListWidget>("lstObjects").count(), objects + 1);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        EXPECT_EQ(control<QListWidget>("lstObjects").count(), 0);
        // Brings back all the deleted objects in one step, so the deletion is not among the steps
        // counted below either.
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_R, Qt::ControlModifier);
        choose("optOrientation", 2);

        // Fixes the number of undo steps exactly. With fewer than four, the design would be
        // unmodified before a later pass; with more, it would still be modified after the loop.
        for (int step = 0; step < 4; ++step) {
            EXPECT_TRUE(isModified());
            press(Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_FALSE(isModified());

        type("edtText", "Somebody else");
        // One undo takes back the whole typed text, not its last letter.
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
        // The chart lies over the birthdays, so a click there reaches the chart, which has no text
        // to edit. Once chk_graphprint is cleared, the same click reaches the text.
        EXPECT_FALSE(control("edtText").isVisible());
        click("chk_graphprint");
        clickPage(place);
        EXPECT_THAT(text("edtText"), HasText("{Shared birthdays}"));

        auto& list = control<QListWidget>("lstObjects");
        // The second way goes through the list, where choosing the chart ticks chk_graphprint
        // again by itself. ClearAndSelect drops the text chosen before, so that only the chart is
        // selected.
        list.setCurrentItem(list.findItems("Chart", Qt::MatchExactly).at(0), QItemSelectionModel::ClearAndSelect);
        EXPECT_TRUE(control<QCheckBox>("chk_graphprint").isChecked());
        // The third way changes from the chart to the object that prints in its stead, and the
        // check box follows.
        click("cmdOtherwise");
        EXPECT_FALSE(control<QCheckBox>("chk_graphprint").isChecked());
        EXPECT_THAT(text("edtText"), HasText("{Shared birthdays}"));
        menu({"File", "Close"});
    });
}

TEST_F(Designer, AFileThatIsNoPictureIsRefusedInPlainWords)
{
    design([&] {
        // The name ends like a picture's, so the refusal has to come from the content.
        writeFile(home / "notes.png", "plain words");
        prompts.expectChooser("Choose a Picture", home / "notes.png");
        prompts.expectMessage("not a picture");
        click("cmd_tool_picture");
        EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("unexpected")));
        // After the refusal the select tool is active again, and no empty picture is left on the
        // page.
        EXPECT_TRUE(control<QAbstractButton>("cmd_tool_select").isChecked());
        EXPECT_FALSE(isModified());
        menu({"File", "Close"});
    });
}

TEST_F(Designer, ClosingAsksAndRevertGoesBackToTheFile)
{
    design([&] {
        pick("cboPaper", "A4");
        // Escape answers neither yes nor no, so the designer stays open and the script can go on
        // to Revert.
        expectWindow("designer_changes", [&] {
            screenshot("designer_changes");
            press(Qt::Key_Escape);
        });
        menu({"File", "Close"});
        prompts.expectMessage("Discard your changes", Answer::Yes);
        menu({"File", "Revert"});
        // Letter is the paper in the file, so Revert has read the design back.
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
        // A template is a pair of files. A folder that bears the companion's name cannot be
        // written as a file, which makes the save fail; the real companion is moved aside to free
        // the name.
        moveFile(companion, companion + ".away");
        makeFolder(companion);
        prompts.expectMessage("could not be saved");
        saveShippedTemplate([&] { press(Qt::Key_S, Qt::ControlModifier); });
        EXPECT_TRUE(isModified());
        prompts.expectMessage("Your changes are still here");
        closeWith("cmdOk"); // the user has said already that the template is to change
        // isModified() dereferences the window, so the script must stop here if the window has
        // closed.
        ASSERT_TRUE(window("designer"));
        EXPECT_TRUE(isModified());

        // The same obstacle for a new name: "Mine" is stored in capitals, and its companion cannot
        // be written.
        makeFolder(pathIn(session().reportFolder(), "MINE.FRT"));
        expectWindow("designer_save_as", [&] {
            type("txtName", "Mine");
            prompts.expectMessage("could not be saved");
            click("cmdOk");
            // The window stays open after the failed save and has to be left by hand.
            click("cmdCancel");
        });
        menu({"File", "Save As.."});
        EXPECT_TRUE(isModified());
        // The half that could have been written must not remain without its companion.
        EXPECT_FALSE(QFileInfo::exists(fileOf("MINE")));

        // The template can be loaded again only with its companion back in place. It must still
        // equal the shipped one, which shows that the failed saves changed nothing in it.
        QDir().rmdir(companion);
        moveFile(companion + ".away", companion);
        EXPECT_EQ(saved("B-1"), shipped);
        closeWith("cmdOk");
    });
    // A4 in points; the save on closing succeeds once the obstacle is gone.
    EXPECT_EQ(saved("B-1").page.size, QSizeF(595, 842));
}

TEST_F(Designer, SaveAsKeepsTheCataloguesRulesAndReplacesOnlyTheUsersOwnDesigns)
{
    design([&] {
        // A shipped template that the user deleted would come back as shipped, and be restored over.
        for (const QString extension : {".FRX", ".FRT"})
            removeFile(pathIn(session().reportFolder(), "B-12" + extension));
        // Brings the catalogue into line with the folder, so that B-12 is no longer listed when
        // its name is tried below.
        synchroniseCatalogue(session());
        ASSERT_FALSE(store.scrntabl.byReport("B-12"));
        // Refused names must not create or remove a file, so the folder is compared with this list
        // after the loop.
        const QStringList files = listFiles(session().reportFolder());
        const auto saveAs = [&](const QString& name, const std::function<void()>& answers = {}) {
            expectWindow("designer_save_as", [&] {
                if (name.isEmpty())
                    screenshot("designer_save_as");
                type("txtName", name);
                if (answers)
                    answers();
                click("cmdOk");
                // A refused name leaves the window open and an accepted one closes it, so it is
                // cancelled only if it is still there.
                if (window("designer_save_as"))
                    click("cmdCancel");
            });
            menu({"File", "Save As.."});
        };
        // Each pair is a name and a part of the message that refuses it. The small letters in
        // "b-2" and "b-12" show that case does not get a name past the rules.
        for (const auto& [name, message] : {std::pair("", "Please Enter a Report File Name"),
                                            {"../up", "slash"},
                                            {"MY CARD99", "cannot contain spaces"},
                                            {"BIRTHDAY1", "at most 8 characters"},
                                            {"rpt01", "RPT0"},
                                            {"namelist", "lists"},
                                            {"b-2", "reserved for system report"},
                                            {"With", "reserved for system report"},
                                            {"b-12", "reserved for system report"},
                                            {"B-1", "reserved for system report"}}) {
            saveAs(name, [&] { prompts.expectMessage(message); });
            if (QString(message).startsWith("reserved")) {
                EXPECT_EQ(titleOf(prompts.messages.back()), "Yesterpress");
            }
            // The names are plain character pointers; comparing them as QString compares the text
            // and not the addresses.
            if (name == QString("MY CARD99") || name == QString("BIRTHDAY1") || name == QString("b-2"))
                screenshotLastMessage("designer_save_as_" + QString(name).remove(' '));
        }
        EXPECT_EQ(listFiles(session().reportFolder()), files);

        // Names that nothing else has, and then one of them again.
        saveAs("Mine");
        saveAs("Other");
        // The open design is now OTHER, so MINE on disk keeps the old paper until it is replaced.
        // That difference shows whether the answer No was respected.
        pick("cboPaper", "A4");
        saveAs("mine",
               [&] { prompts.expectMessage("There is already a template named MINE. Replace it?", Answer::No); });
        EXPECT_EQ(saved("MINE").page.size, shipped.page.size);
        saveAs("mine", [&] { prompts.expectMessage("Replace it?", Answer::Yes); });
        EXPECT_EQ(saved("MINE").page.size, QSizeF(595, 842));
        menu({"File", "Close"});
    });
}

TEST_F(Designer, SavingIntoAShippedTemplateAsksFirst)
{
    design([&] {
        pick("cboPaper", "A4");
        expectWindow("designer_shipped", [&] {
            screenshot("designer_shipped");
            click("cmdCancel");
        });
        press(Qt::Key_S, Qt::ControlModifier);
        // Cancelling the question must not count as a save.
        EXPECT_TRUE(isModified());

        // Save As from the question, on the way out.
        expectWindow("designer_changes", [&] { click("cmdOk"); });
        // Three windows follow one another from the single Close below: save the changes, save
        // them under another name, and the name itself. Each handler is registered before that
        // call.
        expectWindow("designer_shipped", [&] { click("cmdOk"); });
        expectWindow("designer_save_as", [&] {
            type("txtName", "Mine");
            click("cmdOk");
        });
        menu({"File", "Close"});
    });
    EXPECT_EQ(saved("MINE").page.size, QSizeF(595, 842));
}

TEST_F(Designer, PrintsTheTemplateAsLastSavedAfterOfferingToSave)
{
    allowChangingShippedTemplates(); // it saves over the shipped design
    design([&] {
        clickPage(middleOf(shipped, "The Birthday Herald"));
        type("edtText", "The Ellis Gazette");
        // Cancel prints nothing, cmdWithout prints the file as it stands, and cmdOk saves before
        // it prints. Three attempts therefore give two jobs.
        for (const char* answer : {"cmdCancel", "cmdWithout", "cmdOk"}) {
            expectWindow("designer_changes", [&] { click(answer); });
            // The comparison with a std::string compares the text, not the pointers. Only this
            // answer saves, so only here does the question about the shipped template come up.
            if (answer == std::string("cmdOk"))
                saveShippedTemplate([&] { menu({"File", "Print..."}); });
            else
                menu({"File", "Print..."});
        }
        menu({"File", "Print Setup..."});
        // By now the changes are saved, so the preview opens without a question before it.
        expectWindow("preview", [&] { press(Qt::Key_Escape); });
        menu({"File", "Print Preview"});
        menu({"File", "Close"});
    });
    ASSERT_EQ(printers.jobs.size(), 2);
    // The first job still has the old headline, since it was printed from the file without the
    // change.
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
                // The box starts ticked, so one click hides this bar; the other two must stay.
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
