/*
 * Puts the program into each situation that the user's own files or disk can cause, and checks
 * that the message is plain and names the file concerned. A table pairs each situation with a step
 * that creates it and sets the prompts it will raise. All steps run one after another in a single
 * program, so each one also shows that the program went on after the one before. The last test
 * covers a damaged name list, which stops the program from starting at all.
 */
#include "screens/import/import_windows.h"
#include "store/database.h"
#include "support/window_test.h"

namespace yp::test {
namespace {

/// Every condition of the user's own files, disk and machine that the program recognises, as the user meets it.
class UserConditions : public WindowTest {
protected:
    void expectPlainMessageNaming(const QString& file)
    {
        // Leaves this check at once when there is no message, as back() needs one.
        ASSERT_FALSE(prompts.messages.empty());
        const Message& shown = prompts.messages.back();
        EXPECT_THAT(shown.text, HasText(file));
        EXPECT_THAT(shown.text, testing::Not(HasText("unexpected")));
        EXPECT_THAT(shown.text, testing::Not(HasText("Method:")));
        EXPECT_EQ(shown.title, "") << "the edition's own";
        EXPECT_EQ(shown.icon, Message::Icon::Exclamation) << shown.text.toStdString();
    }

    // The prompts come in this order: the caution is agreed to, the file is read, and the second
    // message tells why it cannot be used.
    void restoreFrom(const QByteArray& contents)
    {
        writeFile(folder.backupFile(), contents);
        prompts.expectMessage("CAUTION", Answer::Yes);
        prompts.expectMessage("Backup.txt");
        menu({"Edit", "Restore Name and Birth Date information"});
    }

    // After the message about the file the import window still runs. Nothing was read, so it has
    // to say that there are no records.
    void importFrom(const QString& file)
    {
        prompts.expectChooser("Import This File:", file);
        prompts.expectMessage(QFileInfo(file).fileName());
        prompts.allowNotices("Setting up import function");
        prompts.expectWaitingNotice("There are no records to import.");
        expectWindow("imprt_it", [this] { click("cmdDo_it"); });
        importTextFile(desktop());
    }
};

TEST_F(UserConditions, EachIsToldPlainlyWithItsFileAndNeverAsAnUnexpectedError)
{
    // The steps are only stored here and run in the loop below. That is why they may refer to a
    // program and a screen that start() has yet to create.
    const struct {
        const char* condition;
        QString file;
        std::function<void()> meet;
    } conditions[] = {
        {"a backup of another kind", "Backup.txt", [this] { restoreFrom("\"Ann\",\"F\",\"\",\"\",\"May 4\"\r\n"); }},
        {"a backup that is not text", "Backup.txt", [this] { restoreFrom(QByteArray("\"Ann\",\0\1\2", 9)); }},
        {"a backup with an unclosed quote", "Backup.txt", [this] { restoreFrom("\"Ann,\r\n"); }},
        {"an import with an unclosed quote", "cut.txt",
         [this] { importFrom(home.write("cut.txt", "Al Young\n\"Mary Hol")); }},
        {"an import that is not text", "photo.txt",
         [this] { importFrom(home.write("photo.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))); }},
        {"a template that does not read", "B-1.FRX",
         [this] {
             const QString file = pathIn(folder.rpts(), "B-1.FRX");
             const QByteArray shipped = readFile(file);
             // Cuts the template off in the middle. The shipped contents are written back at the
             // end of the step, because the later ones use the same program folder.
             writeFile(file, "{\"format\": 3");
             type("txtPerson", "Ada Byron");
             type("txtBrth_date", "12101965");
             prompts.expectMessage("B-1.FRX");
             click("cmdS1001prvw");
             writeFile(file, shipped);
         }},
        {"a full disk for the backup", "Backup.txt",
         [this] {
             // The disk counts as full only until the end of this step, so the next one can write
             // again.
             const FullDisk disk(16);
             prompts.expectMessage(folder.dbfs(), Answer::Yes);
             prompts.expectMessage("Backup.txt");
             menu({"Edit", "Backup Name and Birth Date information"});
         }},
        {"a full disk for the export", "export.txt",
         [this] {
             // Marking changes the name list and has to happen before the disk is full; otherwise
             // it would fail in place of the export.
             click("cmdMrk");
             const FullDisk disk(16);
             prompts.expectChooser("Delimited file:", home / "export.txt");
             prompts.expectMessage("export.txt");
             click("cmdExport");
         }},
        {"a full disk for a change of the name list", "dbfs",
         [this] {
             // Taking the marks away has to write to the name list, which is what fails here.
             const FullDisk disk(16);
             prompts.expectMessage("The disk is full. Nothing that was stored before is lost.");
             click("cmdUnmrk");
             // The database's own wording must not reach the user.
             EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("database or disk is full")));
             EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("Cannot use")));
         }},
        {"a workbook for the import", "clients.xlsx",
         [this] {
             // The length is given because the bytes contain zeros, at which a plain string would
             // end.
             importFrom(home.write("clients.xlsx", QByteArray("PK\x03\x04\x14\0\6\0", 8) + "[Content_Types].xml"));
             EXPECT_THAT(prompts.messages.back().text, HasText("is a spreadsheet file, not text"));
             EXPECT_THAT(prompts.messages.back().text, HasText("save it as CSV"));
         }},
    };
    start();
    addRecipient("Ann Kept", {1950, 7, 4});
    desktop().screen()->activate(); // for the name list to show it
    settle();
    for (const auto& each : conditions) {
        SCOPED_TRACE(each.condition);
        each.meet();
        expectPlainMessageNaming(each.file);
        // The distance from the start of the array is the row number, so each picture gets its own
        // name. This needs the loop variable to be a reference.
        screenshotLastMessage(QString("user_condition_%1").arg(&each - conditions));
    }
    // None of the failed restores, imports and writes may have changed the list.
    EXPECT_EQ(names(), QStringList{"Ann Kept"});
}

TEST_F(UserConditions, ANameListThatWasNotRepairedIsNamedWithWhatToDo)
{
    const QString file = pathIn(folder.dbfs(), recipientsFileName);
    const QByteArray damaged(9000, 'x');
    // The damaged file has to be in place before the program is made. start() of the fixture is
    // not used, as this start is meant to return false.
    writeFile(file, damaged);
    // Repair is declined, so the program gives up and names the file with its full path.
    prompts.expectMessage("Proceed with repair ?", Answer::No);
    prompts.expectMessage("cust.db");
    program = std::make_unique<Program>(Edition::Professional, folder, home.path(), ports(), state);
    EXPECT_FALSE(program->start());
    expectPlainMessageNaming(QDir::toNativeSeparators(file));
    EXPECT_THAT(prompts.messages.back().text, HasText("answer Yes"));
    // Declining must leave every byte as it was. Comparing inside EXPECT_TRUE keeps the 9000 bytes
    // out of the report if it fails.
    EXPECT_TRUE(readFile(file) == damaged);
}

} // namespace
} // namespace yp::test
