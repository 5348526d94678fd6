/*
 * Works the editors of the content tables as a user would and checks the result in three places:
 * the boxes on the form, the rows in the store and the text of a printed page. Nearly everything
 * runs through edit, which sets the date, registers a script for the form, opens it and closes it
 * with Escape. Notices, questions and windows have to be announced before the step that brings
 * them up. Failed writes are produced by SQL triggers on the table concerned, and restarts show
 * what was really stored.
 */
#include "core/catalogue/template_files.h"
#include "core/content/editor_rules.h"
#include "core/content/headings.h"
#include "core/fill/content_lookup.h"
#include "core/output/page_maker.h"
#include "core/shell/installation.h"
#include "screens/content_editors/content_editors.h"
#include "screens/shell/dialog_prompts.h"
#include "screens/widgets/option_group.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <map>

namespace yp::test {
namespace {

// Ties one editor together: the heading that opens it, the object names of its form and main text
// box, and the table it saves to. The tests use the table name to single out editors that behave
// differently.
struct Editor {
    QString heading;
    QString form;
    QString table;
    QString box;
    QString printsOn; ///< a template that prints what the box holds
};

// The order matters. TheEditMenuOpensEachEditorUnderItsHeading pairs these rows with the menu
// entries by position, and another test takes editors[2] to be Science.
const Editor editors[] = {
    {"Events of the Month", "scrn0311", "event", "edtMod_info", "CARD01"},
    {"Sports", "scrn0310", "sports", "edtMod_info", "CARD09"},
    {"Science", "scrn0310", "science", "edtMod_info", "CARD01"},
    {"Entertainment", "scrn0310", "entrtain", "edtMod_info", "CARD01"},
    {"Movies", "scrn0314", "movies", "txtBstmovie", "CARD03"},
    {"Songs", "scrn0315", "songs", "txtSong1", "CARD08"},
    {"Cost of Living", "scrn0316", "costlive", "txtMilk", "CARD02"},
    {"Birthdays", "scrn0313", "birthday", "txtPerson1", "CARD07"},
    {"Events of the Day", "scrn0312", "evntday", "edtMod_info", "CARD02"},
    {"Birthstone", "scrn0319", "stone", "txtstone", "CARD08"},
    {"Zodiac", "scrn0318", "zodiac", "edtsgn_desc", "CARD04"},
    {"President/Vice President", "scrn0321", "presvp", "edtod_memo", "CARD05"},
    {"Week Day", "scrn0317", "day", "edtMod_info", "CARD07"},
    {"Chinese Zodiac", "scrn0320", "chzodiac", "edtod_info", "CARD06"},
};

// Tests look rows up under keys that follow from this date: "1950" for sports, "0704" for
// birthday, and "Tuesday" for the weekday.
const QDate occasion(1950, 7, 4);

} // namespace

class ContentEditors : public WindowTest {
protected:
    void SetUp() override { start(); }

    /// The script need not close the editor.
    void edit(const QString& heading, const QString& form, const std::function<void()>& script, QDate date = occasion,
              const QString& year = {})
    {
        // Has to be set before the form opens, because the editor starts at the row for this date.
        state.page.the_date = date;
        expectWindow(form, [&] {
            script();
            // Also sent when the script has already closed the form itself. If unsaved text is
            // left after a failed write, this key brings up the question, so the script must have
            // announced an answer to it.
            press(Qt::Key_Escape);
        });
        editCategory(desktop(), heading, year);
    }

    void save(const Editor& editor, const QString& text, QDate date = occasion)
    {
        // The editors differ in how they confirm: day and chzodiac put up a notice that waits, the
        // others a passing one. The presvp form also has its own name for the save button.
        const auto script = [&] {
            type(editor.box, text);
            if (editor.table == "day" || editor.table == "chzodiac")
                prompts.expectWaitingNotice("Record saved");
            else
                prompts.expectNotice("Record saved");
            click(editor.table == "presvp" ? "cmgSve" : "cmdSve");
        };
        edit(editor.heading, editor.form, script, date);
    }

    // Fills a page for one recipient without printing it. The template stays in use afterwards,
    // which matters to whatever the test does next, since a save looks at the template in use.
    QString pageText(const QString& key, QDate date = occasion)
    {
        useTemplate(key);
        return PageMaker(session(), currentEntry(session()).value()).pageFor({.name = "Ann", .date = date}).text();
    }
};

TEST_F(ContentEditors, ACorrectionPrintsAndOutlivesARestartAndWhereMergedAnUpgrade)
{
    for (const Editor& editor : editors) {
        // The table name makes each text unique, so a page that printed another table's text would
        // not pass.
        save(editor, "Mended" + editor.table);
        EXPECT_THAT(pageText(editor.printsOn), HasText("Mended" + editor.table));
    }
    // After this the texts can only come from the store, not from anything the first run of the
    // program held in memory.
    restart();
    for (const Editor& editor : editors)
        edit(editor.heading, editor.form, [&] { EXPECT_EQ(text(editor.box), "Mended" + editor.table); });

    // The program is shut down and destroyed before the upgrade works on the same folder, and a
    // new one is started on the result.
    desktop().cleanup();
    program->shutDown();
    program.reset();
    checkupgrade(folder, home.path(), QDateTime::currentDateTime(), [](const QString&) {});
    start();
    for (const Editor& editor : editors) {
        // The upgrade replaces these two tables as a whole, so their corrections are gone
        // afterwards. In the other tables it merges, and the corrections must still print.
        const bool replacedWhole = editor.table == "movies" || editor.table == "costlive";
        EXPECT_EQ(pageText(editor.printsOn).contains("Mended" + editor.table), !replacedWhole) << editor.table;
    }
}

TEST_F(ContentEditors, TheEditMenuOpensEachEditorUnderItsHeading)
{
    // The wording of the menu differs from the headings in places, such as "Zodiac Sign" for
    // "Zodiac", so the position is what links an entry to its editor. Both lists need the same
    // length and order.
    const QStringList entries{"Events of the Month", "Sports",        "Science",
                              "Entertainment",       "Movies",        "Songs",
                              "Cost of Living",      "Birthdays",     "Event of the Day",
                              "Birthstone",          "Zodiac Sign",   "President/Vice Pres.",
                              "Day of the Week",     "Chinese Zodiac"};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        expectWindow(editors[i].form, [&] {
            // The heading is not checked on the costlive form, and evntday shows it in a box of
            // another name.
            if (editors[i].table != "costlive") {
                EXPECT_THAT(text(editors[i].table == "evntday" ? "txtDbfdisp6" : "txtDbfdisp"),
                            HasText(editors[i].heading));
            }
            // An empty box would mean that the form opened without finding the row for the date.
            EXPECT_NE(text(editors[i].box), "");
            press(Qt::Key_Escape);
        });
        menu({"Edit", entries[i]});
    }
}

TEST_F(ContentEditors, AnAddedRowPrintsAndOutlivesARestart)
{
    const QDate ahead(2031, 7, 4);
    // Birthdays are stored by month and day without a year, so moving to 2031 would still find the
    // row for 0704. It is deleted to make the save add one.
    store.database.execute("DELETE FROM birthday WHERE month_day = '0704'");
    std::vector<Editor> adding;
    std::ranges::copy_if(editors, std::back_inserter(adding), [](auto& each) { return editorRules(each.table).adds; });
    // Guards the loop below: were the rules to report fewer tables that can add rows, the test
    // would otherwise pass while checking less.
    ASSERT_EQ(adding.size(), 8u);

    for (const Editor& editor : adding) {
        // For songs no such notice is announced. For the others it has to be queued before save,
        // because it appears on the way to the missing row.
        if (editor.table != "songs")
            prompts.expectWaitingNotice("not in database");
        save(editor, "Added" + editor.table, ahead);
        EXPECT_THAT(pageText(editor.printsOn, ahead), HasText("Added" + editor.table));
    }
    restart();
    for (const Editor& editor : adding)
        EXPECT_THAT(pageText(editor.printsOn, ahead), HasText("Added" + editor.table));
}

TEST_F(ContentEditors, EveryBoxShowsTheLongestShippedTextWhole)
{
    // Boxes that are not named after their column.
    const std::map<QString, QString> columnOf{{"txtstone", "stone"},           {"txtzod_sign", "sign"},
                                              {"txtstart_date", "start_date"}, {"txtend_date", "end_date"},
                                              {"txtod_info", "presveep"},      {"txtanimal", "animal"},
                                              {"txtclose", "close"},           {"edtsgn_desc", "sign_desc"},
                                              {"edtod_memo", "memo"},          {"edtod_info", "message"}};
    for (const Editor& editor : editors) {
        edit(editor.heading, editor.form, [&] {
            const QStringList edited = editorRules(editor.table).edited;
            // Finds the column behind a box. edtMod_info stands for the first edited column,
            // whichever table is open; exceptions come from the map; otherwise the three-letter
            // prefix is dropped, so "txtMilk" gives "milk".
            const auto columnFor = [&](const QString& box) {
                if (box == "edtMod_info")
                    return edited.first();
                return columnOf.contains(box) ? columnOf.at(box) : box.sliced(3).toLower();
            };
            int checked = 0;
            const std::vector<TextRow> rows = store.table(editor.table).rows();
            for (auto* line : window(editor.form)->findChildren<QLineEdit*>()) {
                const QString column = columnFor(line->objectName());
                // Boxes that do not belong to an edited column, such as a search box, are passed
                // over and not counted.
                if (!edited.contains(column))
                    continue;
                ++checked;
                // Measured in pixels with the font of the box, since the text with the most
                // letters need not be the widest.
                const auto longest = std::ranges::max(rows, {}, [&](const TextRow& row) {
                    return line->fontMetrics().horizontalAdvance(row[column]);
                })[column];
                ASSERT_LT(line->fontMetrics().horizontalAdvance(longest), line->width() - 16) << longest.toStdString();
                // Put in for the screenshot, with the cursor at the start so that the beginning of
                // the text is in view.
                line->setText(longest);
                line->setCursorPosition(0);
            }
            for (auto* memo : window(editor.form)->findChildren<QPlainTextEdit*>()) {
                const QString column = columnFor(memo->objectName());
                ASSERT_TRUE(edited.contains(column)) << memo->objectName().toStdString();
                ++checked;
                // Measures by really setting the text, so that it wraps at the width of the box.
                // Each call therefore replaces what the memo shows.
                const auto heightOf = [&](const QString& text) {
                    memo->setPlainText(text);
                    const QTextDocument& document = *memo->document();
                    double height = 0;
                    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                        height += document.documentLayout()->blockBoundingRect(block).height();
                    return height;
                };
                const auto tallest =
                    std::ranges::max(rows, {}, [&](const TextRow& row) { return heightOf(row[column]); })[column];
                // Besides measuring, this last call puts the tallest text back into the memo,
                // where the search had left some other row. The screenshot depends on it.
                ASSERT_LT(heightOf(tallest), memo->viewport()->height()) << tallest.toStdString();
            }
            // Catches a column whose box was never found. The date column is taken off because no
            // single box holds it: with three edited columns, one of them yr_mo_day, two must have
            // been checked.
            EXPECT_EQ(checked, edited.size() - edited.contains("yr_mo_day"))
                << editor.form.toStdString(); // typed in parts
            screenshot(editor.form + "_longest");
        });
    }
}

TEST_F(ContentEditors, ATextThatEvenTheLargestBlockCutsShortIsSavedWithAWord)
{
    const QString story =
        QString("Men walk on the Moon and bring home rocks for all the world to study. ").repeated(200);
    for (const Editor& editor : editors) {
        // Takes the editors whose one edited column bears the name of the table, because the row
        // is read back under that name below. The stone table is left out.
        if (editorRules(editor.table).edited != QStringList{editor.table} || editor.table == "stone")
            continue;
        edit(editor.heading, editor.form, [&] {
            type(editor.box, "Men");
            // Replaces the typed word with the whole story in one go instead of some thousands of
            // key presses.
            window(editor.form)->findChild<QPlainTextEdit*>(editor.box)->setPlainText(story);
            prompts.expectMessage("only its first part");
            click("cmdSve");
        });
        // The warning and the confirmation arrive in one message, so the user learns that the text
        // is cut in print but has been saved.
        EXPECT_THAT(prompts.messages.back().text, HasText("Record saved"));
        EXPECT_EQ(prompts.messages.back().icon, Message::Icon::Exclamation);
        // Only the printed page is shortened. The row keeps the full story.
        EXPECT_EQ(rowForDate(store.table(editor.table), occasion).value()[editor.table], story) << editor.table;
        EXPECT_TRUE(pageText(editor.printsOn).contains(u'…')) << editor.table;
    }
    // What fits, and the corrections of the other tests, pass without a word beyond the notice.
    save(editors[2], "Men walk on the Moon.");
}

TEST_F(ContentEditors, SavingWarnsWhenTheTemplateInUseCutsTheTextAndNamesIt)
{
    const QDate moonLanding(1969, 7, 20);
    // Read once before the loop, because every case overwrites this row. Building on the first
    // text keeps the lengths of the cases independent of each other.
    const QString stored = store.table("science").find("1969").value()["science"];
    const auto longer = [&](int sentences) {
        return stored + QString(" Divers and oceanographers mapped the floor of the deep sea.").repeated(sentences);
    };
    const std::tuple<QString, int, QString> cases[] = {
        {"B-1", 37, "“(B-1) Birthday”, the template in use, which shows only its first part"},
        {"B-1", 1, ""},
        {"CARD03", 37, ""}, // prints no science, and the largest block that does holds it whole
    };
    for (const auto& [key, sentences, warning] : cases) {
        useTemplate(key);
        edit(
            "Science", "scrn0310",
            [&] {
                type("edtMod_info", "Divers");
                control<QPlainTextEdit>("edtMod_info").setPlainText(longer(sentences));
                // An empty warning means that the plain notice is expected and no message box.
                if (warning.isEmpty())
                    prompts.expectNotice("Record saved");
                else
                    prompts.expectMessage(warning);
                click("cmdSve");
                if (!warning.isEmpty())
                    screenshotLastMessage("scrn0310_cut_by_the_template_in_use");
            },
            moonLanding);
        // The text is stored whole whether or not the user was warned.
        EXPECT_EQ(store.table("science").find("1969").value()["science"], longer(sentences));
        // Ties the warning to the paper: the page ends in an ellipsis exactly when the user was
        // told so.
        EXPECT_EQ(pageText(key, moonLanding).contains(u'…'), !warning.isEmpty()) << key.toStdString();
    }
}

TEST_F(ContentEditors, ATypedValueOutOfRangeHoldsTheFocusButOneFromTheTableDoesNot)
{
    edit("Events of the Month", "scrn0311", [this] {
        EXPECT_EQ(focus(), "txtSrchmo");
        // Allowed rather than expected, since the range notice may come up again each time the box
        // is left with 13 in it.
        prompts.allowNotices("Range: 1 to 12");
        type("txtSrchmo", "13");
        // Even the cancel button must not take the focus while the value is out of range.
        click("cmdCancl");
        EXPECT_EQ(focus(), "txtSrchmo");
        type("txtSrchmo", "5");
        press(Qt::Key_Tab);
        // Leaving the box pads the month to two digits, and the row for "195005" is then shown.
        EXPECT_EQ(text("txtSrchmo"), "05");
        EXPECT_EQ(text("edtMod_info"), store.table("event").find("195005").value()["event"]);
    });

    // Opened for 1880, the form shows 1877, the year of the row that covers that date. Nobody
    // typed this value, so stepping into the box and out again must let the focus go.
    const auto leaveYear = [this] {
        EXPECT_EQ(text("txtSrchyr"), "1877");
        click("txtSrchyr");
        click("txtod_info");
        EXPECT_EQ(focus(), "txtod_info");
    };
    edit("President", "scrn0321", leaveYear, {1880, 1, 1});
}

/// With the program's own notices and message boxes, as the user sees them.
class ContentEditorsOnScreen : public ContentEditors {
protected:
    // Does not call the SetUp of the base class, which would start the program with the scripted
    // prompts. The settings are changed before the start, and the main window is activated because
    // these tests read the real focus.
    void SetUp() override
    {
        state.window.show_strt = false;
        const Ports onScreen{dialogs, clock, opener, printers, pdfPrinter, chartServer, mailer, vault};
        program = std::make_unique<Program>(Edition::Professional, folder, home.path(), onScreen, state);
        ASSERT_TRUE(program->start());
        program->mainWindow().showNormal();
        program->mainWindow().activateWindow();
        settle();
    }

    // The program uses dialogs, which belongs to this class and is destroyed before the members of
    // the base classes. Ending the program here keeps it from outliving them.
    ~ContentEditorsOnScreen() override { program.reset(); }

    /// The text of the notice on the screen; empty when there is none.
    static QString noticeShown()
    {
        // Searches the top-level windows by object name. A notice that still exists but is hidden
        // counts as none.
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto notice = std::ranges::find(windows, "notice", &QObject::objectName);
        return notice != windows.end() && (*notice)->isVisible() ? (*notice)->findChild<QLabel*>()->text() : QString();
    }

    DialogPrompts dialogs{"Yesterpress Professional"};
};

TEST_F(ContentEditorsOnScreen, ADayThatTheEventsLackIsSaidOnceTheBoxIsLeftAndWaitsForAKey)
{
    // Asked again for every key, because the focus moves while the keys are being sent.
    const auto focused = [] { return QApplication::focusWidget(); };
    // Three days that no calendar has, each left in a different way: by Tab, by Return and by a
    // click into the text. The form opens on 20 February, a real day, so there is a text to clear.
    const std::tuple<QString, QString, std::function<void()>> cases[] = {
        {"02", "31", [&] { QTest::keyClick(focused(), Qt::Key_Tab); }},
        {"02", "30", [&] { QTest::keyClick(focused(), Qt::Key_Return); }},
        {"04", "31", [this] { QTest::mouseClick(control<QPlainTextEdit>("edtMod_info").viewport(), Qt::LeftButton); }},
    };
    for (const auto& [month, day, leave] : cases) {
        edit("Events of the Day", "scrn0312",
             [&] {
                 type("txtSrchmo", month);
                 click("txtSrchday");
                 QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(focused(), Qt::Key_Backspace);
                 for (const QChar digit : day)
                     QTest::keyClick(focused(), digit.toLatin1());
                 // What the user sees once the box has been left, while the program has had time to answer.
                 QString seen;
                 // Deferred so that the steps run inside the event loop, as a user's would. The
                 // results go into a local variable, so the timers must have fired before this
                 // script returns.
                 QTimer::singleShot(0, [&] {
                     leave();
                     // Queued only after the box has been left, so the program gets a turn of the
                     // event loop to put up its notice before the test looks.
                     QTimer::singleShot(0, [&] {
                         seen = noticeShown();
                         if (!seen.isEmpty()) {
                             screenshot("scrn0312_no_such_day");
                             // The notice stays until a key is pressed. The next line checks that
                             // one key is enough.
                             QTest::keyClick(focused(), Qt::Key_Space);
                             EXPECT_EQ(noticeShown(), "");
                         }
                     });
                 });
                 settle();
                 EXPECT_EQ(seen, "Information not in database") << (month + day).toStdString();
                 EXPECT_EQ(text("txtSrchmo") + text("txtSrchday"), month + day);
                 EXPECT_EQ(text("edtMod_info"), ""); // no other day's events under this one
             },
             {1950, 2, 20});
    }
}

TEST_F(ContentEditors, AButtonPressedByItsKeyLeavesTheSearchBoxForGood)
{
    // December is the last row, so the first step already runs past the end. The second must not
    // bring the old month back into the box.
    const auto stepPastTheEnd = [this] {
        prompts.expectWaitingNotice("At the end");
        for (int step = 0; step < 2; ++step) {
            // QAbstractButton::click does not move the focus, which is just the situation of a
            // button pressed by its key: the search box is still focused when the step begins.
            control<QPushButton>("cmdNxt").click();
            settle();
            EXPECT_EQ(text("txtSrchmo"), "");
        }
    };
    edit("Birthstone", "scrn0319", stepPastTheEnd, {1950, 12, 1});
}

TEST_F(ContentEditors, TypingIntoASignsDatesReplacesThem)
{
    edit("Zodiac", "scrn0318", [this] {
        click("txtzod_sign");
        press(Qt::Key_Tab);
        // The digits have the same codes as their Qt keys. After four of them the typing has to
        // move on to the second date by itself, as no Tab is sent in between.
        for (const char digit : std::string("06220723"))
            press(Qt::Key(digit));
        prompts.expectNotice("Record saved");
        click("cmdSve");
    });
    EXPECT_EQ(store.table("zodiac").find("0622").value()["end_date"], "0723");
}

TEST_F(ContentEditors, AWriteThatFailsIsNotCalledSavedAndClosingThenAsks)
{
    const QString stored = store.table("sports").find("1950").value()["sports"];
    const auto failToSave = [this] {
        type("edtMod_info", "Kept for another try");
        prompts.expectMessage("disk full");
        click("cmdSve");
        EXPECT_EQ(text("edtMod_info"), "Kept for another try");
    };
    const QString question = "could not be saved, so they are only in this window";

    // Makes every update of the table fail with a text the test can recognise, while reading still
    // works.
    store.database.execute("CREATE TRIGGER full BEFORE UPDATE ON sports BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    edit("Sports", "scrn0310", [&] {
        failToSave();
        // Both ways out have to ask. Answering No leaves the form open with the typed text in it.
        const std::function<void()> closings[] = {[this] { click("cmdCancl"); }, [this] { press(Qt::Key_Escape); }};
        for (const auto& close : closings) {
            prompts.expectMessage(question, Answer::No);
            close();
            ASSERT_TRUE(window("scrn0310"));
            EXPECT_EQ(text("edtMod_info"), "Kept for another try");
        }
        screenshotLastMessage("scrn0310_failed_save");
        prompts.expectMessage(question, Answer::Yes); // for the closing that follows
    });

    // With Yes the form closes and the typed text is given up, so the row must be the old one
    // afterwards.
    edit("Sports", "scrn0310", [&] {
        failToSave();
        prompts.expectMessage(question, Answer::Yes);
        click("cmdCancl");
        ASSERT_FALSE(window("scrn0310"));
    });
    EXPECT_EQ(store.table("sports").find("1950").value()["sports"], stored);

    edit("Sports", "scrn0310", [&] {
        failToSave();
        // Once the table accepts writes again, the same form saves on a second click. No question
        // is announced for the closing, since nothing is unsaved any more.
        store.database.execute("DROP TRIGGER full");
        prompts.expectNotice("Record saved");
        click("cmdSve");
    });
    EXPECT_EQ(store.table("sports").find("1950").value()["sports"], "Kept for another try");

    // The same rules hold for the form of headings, which saves to dbfs.
    store.database.execute("CREATE TRIGGER full BEFORE UPDATE ON dbfs BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    expectWindow("scrn0301", [&] {
        type("txtDbfnew16", "Far and Wide");
        prompts.expectMessage("disk full");
        click("cmdOk");
        prompts.expectMessage(question, Answer::No);
        press(Qt::Key_Escape);
        ASSERT_TRUE(window("scrn0301"));
        // Saving works from here on, so Cancel closes the form without another question.
        store.database.execute("DROP TRIGGER full");
        click("cmdOk");
        click("cmdCancl");
    });
    menu({"Edit", "Heading"});
    EXPECT_EQ(categoriesWithHeadings(store).front().newdbf, "Far and Wide");
}

TEST_F(ContentEditors, AfterAFailedSaveEveryStepThatWouldLoseTheTypingAsksFirst)
{
    // Gives the form a help text, so that the help button has something to open.
    setContent("cardhelp", "scrn0310", "cardhelp", "Type the year.");
    store.database.execute("CREATE TRIGGER full BEFORE UPDATE ON sports BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    const QString question = "could not be saved, so they are only in this window.\n\nGo on all the same";
    // Each of these steps would read a row into the form and so overwrite the typing. Help belongs
    // here too, because coming back from it returns the editor to its date.
    const std::function<void()> steps[] = {
        [this] { click("cmdNxt"); },
        [this] { click("cmdPrev"); },
        [this] {
            type("txtSrchyr", "1951");
            press(Qt::Key_Tab);
        },
        [this] {
            expectWindow("helpscrn", [this] { click("cmdClose"); });
            click("cmdHlp");
        },
    };
    edit("Sports", "scrn0310", [&] {
        type("edtMod_info", "Kept for another try");
        prompts.expectMessage("disk full");
        click("cmdSve");
        for (const auto& step : steps) {
            prompts.expectMessage(question, Answer::No);
            step();
            // After No the year must be back at 1950 as well, or the text would stand beside a
            // year it does not belong to.
            EXPECT_EQ(text("txtSrchyr"), "1950");
            EXPECT_EQ(text("edtMod_info"), "Kept for another try");
        }
        screenshotLastMessage("scrn0310_failed_save_step");

        // Leaving the year that the text was saved under would find the same row, so it asks nothing.
        click("txtSrchyr");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("edtMod_info"), "Kept for another try");

        // Once the row has been read again, nothing is left to lose, and CLOSE asks nothing either.
        prompts.expectMessage(question, Answer::Yes);
        // With Yes the editor moves on and shows the stored text of 1951. The typing is lost, as
        // the user agreed.
        click("cmdNxt");
        EXPECT_EQ(text("txtSrchyr"), "1951");
        EXPECT_EQ(text("edtMod_info"), store.table("sports").find("1951").value()["sports"]);
        click("cmdPrev");
    });
}

TEST_F(ContentEditors, AWeekdayCanBeChosenAndHelpGoesBackToTheDate)
{
    setContent("cardhelp", "scrn0317", "cardhelp", "Pick a day.");
    edit("Week Day", "scrn0317", [this] {
        // The options count from Sunday as 1, so 6 is Friday. The date, 4 July 1950, was a
        // Tuesday, which is why help ends at 3.
        choose("opgDaypick", 6);
        EXPECT_EQ(text("edtMod_info"), store.table("day").find("Friday").value()["day_desc"]);
        expectWindow("helpscrn", [this] { click("cmdClose"); });
        click("cmdHlp");
        EXPECT_EQ(control<OptionGroup>("opgDaypick").value(), 3);
        EXPECT_EQ(text("edtMod_info"), store.table("day").find("Tuesday").value()["day_desc"]);
    });
}

TEST_F(ContentEditors, PricesOpenAtAGivenYearAndTheDowStaysBesideTheScreen)
{
    const auto showsThatYear = [this] {
        EXPECT_EQ(text("txtMilk"), store.table("costlive").find("2024").value()["milk"]);
    };
    // The year handed over wins over the date, which lies in 1950.
    edit("Cost of Living", "scrn0316", showsThatYear, occasion, "2024");

    prompts.expectWaitingNotice("Cannot find 'Weather' in DBFS.DBF file");
    editCategory(desktop(), "Weather");

    // Without its row for 2023 the form has to report the gap, and the save at the end has to add
    // a row.
    store.database.execute("DELETE FROM dow WHERE year = '2023'");
    // No window script is needed here: this form stays open beside the desktop after the call
    // returns, so the test works on it directly.
    editCategory(desktop(), "Dow");
    screenshot("scrn0322");
    prompts.expectWaitingNotice("There is no Dow Jones for this year.");
    type("txtSrchyr", "2023");
    // Typing into this box leaves the year, which brings up the announced notice. The price keeps
    // its comma in the store.
    type("txtclose", "37,689.54");
    prompts.expectNotice("Record saved");
    click("cmgSve");
    click("cmgCancl");
    EXPECT_EQ(store.table("dow").find("2023").value()["close"], "37,689.54");
}

TEST_F(ContentEditors, FindAndReplaceWorkOnUnsavedTextAndCtrlEDoesNotClose)
{
    edit("Sports", "scrn0310", [this] {
        type("edtMod_info", "Red sox, red hats, red flags");
        press(Qt::Key_F, Qt::ControlModifier);
        type("txtLookFor", "red");
        type("txtReplaceWith", "blue");
        click("cmdFindNext");
        click("cmdFindClose");
        // The shortcuts below must reach the editor, not the window of the search.
        window("scrn0310")->activateWindow();
        settle();

        // Find Next had stopped at "Red", as case is ignored. Ctrl+G goes on to the second match
        // and Ctrl+E replaces it, which leaves the first word as it was.
        press(Qt::Key_G, Qt::ControlModifier);
        press(Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(text("edtMod_info"), "Red sox, blue hats, red flags");
        menu({"Edit", "Replace All"});
        EXPECT_EQ(text("edtMod_info"), "blue sox, blue hats, blue flags");
        // After Replace All no "red" is left, so searching again can only report that.
        prompts.expectNotice("not found");
        menu({"Edit", "Find Again"});
        // One Undo takes back the whole Replace All but not the single replacement before it.
        // Ctrl+R then restores it, as the saved text shows.
        menu({"Edit", "Undo"});
        EXPECT_EQ(text("edtMod_info"), "Red sox, blue hats, red flags");
        press(Qt::Key_R, Qt::ControlModifier);
        prompts.expectNotice("Record saved");
        click("cmdSve");
    });
    EXPECT_EQ(store.table("sports").find("1950").value()["sports"], "blue sox, blue hats, blue flags");
}

TEST_F(ContentEditors, ASavedHeadingPrintsAndAnEmptiedOneIsTheDefaultAgain)
{
    // The order counts: the empty heading of the second round removes the one stored in the first.
    for (const QString heading : {"In the Stars", ""}) {
        expectWindow("scrn0301", [&] {
            EXPECT_EQ(focus(), "txtDbfnew16");
            EXPECT_EQ(text("txtDbfdflt131"), "Zodiac");
            type("txtDbfnew1432", heading);
            if (!heading.isEmpty())
                screenshot("scrn0301");
            click("cmdOk");
            // Typed after the heading has been saved, so Cancel must drop it. The text overfills
            // the box, and the focus still has to stay there.
            type("txtDbfnew16", "Never saved, and far too long for its box");
            EXPECT_EQ(focus(), "txtDbfnew16");
            type("txtDbfnew1432", "Never saved");
            click("cmdCancl");
        });
        menu({"Edit", "Heading"});
        // Heading and page are read by a fresh start, which shows that they came from the store.
        restart();

        const QString expected = heading.isEmpty() ? "Zodiac" : heading;
        EXPECT_THAT(pageText("CARD04"), HasText(expected));
        edit("Zodiac", "scrn0318", [&] { EXPECT_EQ(text("txtDbfdisp"), expected); });
    }
}

} // namespace yp::test
