/*
 * Writes the recipients to the backup file, restores them, and checks that a restore gives back
 * the same people or changes nothing. backup_cust and restore_cust do the work on the store and
 * throw when they fail; askAndBackUp and askAndRestore put the questions and notices around them.
 * Many tests add someone after the backup: that recipient must be gone after a good restore and
 * still be there after a refused one. Damaged files are made from the bytes of a good backup.
 */
#include "core/recipients/backup.h"
#include "store/database.h"
#include "support/session_test.h"
#include "support/spreadsheet.h"

namespace yp::test {

using Backup = SessionTest;

TEST_F(Backup, WritesTheFormThatEarlierBackupsHave)
{
    addRecipient("Jo \"JJ\" Müller ", {1950, 7, 4}, [](Recipient& r) { r.comments = "not carried"; });
    prompts.expectMessage("Continue?", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    askAndBackUp(session, backupQuestion(folder));

    // Quotes inside a value are doubled, the blank after the name is dropped, dates are bare
    // digits and an empty date is nothing between commas. The comments are left out. The line end
    // stands outside the raw string, where its escapes would not be read.
    EXPECT_EQ(QString(readFile(folder.backupFile())),
              R"("Jo ""JJ"" Müller","Jo ""JJ""","Müller","",19500704,,"",,"","","","","","","","","","","",,"X","X",)"
              "\r\n");
}

TEST_F(Backup, ARestoreReplacesEveryoneNamelessRecipientsToo)
{
    // With no file there is nothing to restore, so the caution is not asked.
    prompts.expectMessage("Backup.txt File is not Found in DBFS Folder.");
    EXPECT_FALSE(askAndRestore(session));

    addRecipient("Ann Kept", {1950, 7, 4});
    addRecipient("", {1951, 7, 4});
    backup_cust(store, folder.backupFile());
    addRecipient("Bob Later", {1952, 7, 4});

    prompts.expectMessage("CAUTION", Answer::Yes);
    prompts.expectNotice("Data successfully restored.");
    EXPECT_TRUE(askAndRestore(session));
    // Bob came after the backup and is gone; the recipient without a name was in it and is back.
    EXPECT_EQ(names(), (QStringList{"", "Ann Kept"}));
}

TEST_F(Backup, ARestoreGivesBackEveryFieldButTheComments)
{
    Recipient recipient;
    // Gives each field a value of its own, so that two columns changing places would show. The
    // texts carry a quote, a comma, a line break and a letter beyond ASCII; the dates start on a
    // leap day and go up by one.
    for (int day = 0; const Field<Recipient>& field : Recipient::fields()) {
        if (field.type() == ColumnType::Date)
            field.set(recipient, QDate(1904, 2, 29).addDays(day++));
        else
            field.set(recipient, QString("Zoë \"%1\",\nsecond line").arg(field.name));
    }
    recipient.id = store.cust.add(recipient);
    backup_cust(store, folder.backupFile());
    restore_cust(store, folder.backupFile());

    // Comments are not in the backup, so they come back empty and are cleared here before the
    // whole records are compared.
    recipient.comments.clear();
    EXPECT_EQ(store.cust.find(recipient.id), recipient);
}

TEST_F(Backup, ALongListComesBackFieldForFieldAfterASpreadsheetSavedItAgain)
{
    constexpr int listed = 5000;
    store.transact([this] {
        // The different divisors mix filled and empty fields in many combinations. Some values are
        // ones that a spreadsheet may alter: zip codes with a leading zero, such as 01, and
        // addresses with a line break.
        for (int number = 0; number < listed; ++number) {
            const bool named = number % 13 != 0;
            store.cust.add({.rcpt_name = named ? QString("Zoë \"%1\" Müller, Jr.").arg(number) : QString(),
                            .f_name = named ? QString("Zoë \"%1\"").arg(number) : QString(),
                            .l_name = named ? "Müller, Jr." : "",
                            .gender = number % 3 ? "Female" : "",
                            .brth_date = QDate(1900, 1, 1).addDays(number * 7 % 45000),
                            .anniv_date = number % 4 ? QDate() : QDate(1950, 6, 1).addDays(number),
                            .addr2 = number % 5 ? "" : QString("Flat %1,\n18 Orchard Lane").arg(number),
                            .city = number % 7 ? "" : "Dayton, OH",
                            .zip = number % 2 ? QString("0%1").arg(number) : "",
                            .lastprint = number % 11 ? QDate() : QDate(2025, 2, 20)});
        }
    });
    const QString recipients = pathIn(folder.dbfs(), recipientsFileName);
    // The rows are compared as they stand in the database file, before and after the round trip.
    const QString before = recipientRows(recipients);
    backup_cust(store, folder.backupFile());
    saveAgainAsASpreadsheetDoes(folder.backupFile());
    restore_cust(store, folder.backupFile());

    EXPECT_EQ(store.cust.count(RecipientSet::All), listed);
    EXPECT_EQ(recipientRows(recipients), before);
}

TEST_F(Backup, AFileThatIsNoBackupChangesNothing)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
    const QByteArray good = readFile(folder.backupFile());
    addRecipient("Bob Later", {1952, 7, 4});

    for (const QByteArray& bad : {good.left(30), QByteArray(good).replace("19500704", "19501304"), QByteArray("a,b")}) {
        writeFile(folder.backupFile(), good + bad);
        prompts.expectMessage("CAUTION", Answer::Yes);
        EXPECT_THAT(errorFrom([this] { askAndRestore(session); }), HasText("line 2"));
        EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Later"}));
    }

    // An empty file is refused too, as restoring it would remove everyone.
    writeFile(folder.backupFile(), {});
    EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }), HasText("holds no names"));
    EXPECT_EQ(names().size(), 2);
}

TEST_F(Backup, LinesThatAllLackTheSameLastValuesRestoreWithThoseEmpty)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    addRecipient("Bob Kept", {1952, 7, 4}, [](Recipient& r) { r.city = "Dayton"; });
    backup_cust(store, folder.backupFile());
    const QByteArray saved = readFile(folder.backupFile());
    addRecipient("Cy Later", {1953, 7, 4});

    // As a spreadsheet leaves out the columns that no line fills: here the marks and all after them.
    const auto lacking = [&](int values) {
        QByteArray lines;
        for (const QByteArray& line : saved.split('\n')) {
            if (!line.isEmpty())
                lines += line.split(',').mid(0, values).join(',') + "\r\n";
        }
        return lines;
    };
    // The birth date is the 5th value, the city the 12th and the mark the 21st. With 12 values Bob
    // keeps Dayton but loses his mark; with 5 the city goes too; with 1 only the name is left.
    for (const int values : {22, 20, 12, 5, 1}) {
        writeFile(folder.backupFile(), lacking(values));
        restore_cust(store, folder.backupFile());
        EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Kept"})) << values;
        EXPECT_EQ(store.cust.find(2)->city, values > 11 ? "Dayton" : "");
        EXPECT_EQ(store.cust.find(2)->chosen, values > 20);
        EXPECT_EQ(store.cust.find(1)->brth_date, values >= 5 ? QDate(1950, 7, 4) : QDate());
    }

    writeFile(folder.backupFile(), lacking(20) + lacking(21));
    EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }),
                HasText("line 3 has 21 values, not 20"));
    // More values than the 23 of a backup are refused even when all lines agree.
    writeFile(folder.backupFile(), QByteArray(saved).replace("\r\n", ",\"x\"\r\n"));
    EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }),
                HasText("line 1 has 24 values, not 23"));
    EXPECT_EQ(names().size(), 2);
}

TEST_F(Backup, AValueFarTooLongForARecipientIsRefusedAndNeverWritten)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
    const QByteArray good = readFile(folder.backupFile());
    // The first value with its quotes and comma. The third case uses its opening quote, puts 2541
    // letters after it and goes on from the closing quote, so only the name is wrong, by one
    // character.
    const QByteArray line = good.left(good.indexOf(',') + 1);

    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(200'000, 'x') + "\r\n" + good, "line 1 cannot be read: it is longer than"},
        {QByteArray("\"") + QByteArray(200'000, 'x') + good, "line 1 cannot be read: value 1 is longer than 2540"},
        {good + line.left(1) + QByteArray(2541, 'x') + good.mid(line.size() - 2),
         "line 2 cannot be read: value 1 is longer than 2540"},
        {good + '"' + QByteArray(3000, '\n') + good.mid(1),
         "line 2 cannot be read: value 1 is longer than 2540 characters"},
    };
    addRecipient("Bob Later", {1952, 7, 4});
    for (const auto& [contents, refusal] : cases) {
        writeFile(folder.backupFile(), contents);
        EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }), HasText(refusal));
        EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Later"}));
    }

    // The last case left a bad file behind. A good one is put back to show that a refused backup
    // leaves it untouched.
    writeFile(folder.backupFile(), good);
    addRecipient("Cy Long", {1953, 7, 4}, [](Recipient& r) { r.addr2 = QString(2541, 'y'); });
    EXPECT_THAT(errorFrom([this] { backup_cust(store, folder.backupFile()); }),
                HasText("the Address Line 1 of Cy Long is longer"));
    EXPECT_EQ(readFile(folder.backupFile()), good);
}

TEST_F(Backup, ARestoreOfAShorterListGivesTheRoomBack)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
    // The comments alone come to about 4 million characters, so a file that kept its size after
    // the restore could not pass the check for a tenth.
    store.transact([this] {
        for (int number = 0; number < 2000; ++number)
            store.cust.add({.rcpt_name = QString("Later %1").arg(number), .comments = QString(2000, 'c')});
    });
    const QString file = pathIn(folder.dbfs(), recipientsFileName);
    const qint64 before = QFileInfo(file).size();
    restore_cust(store, folder.backupFile());
    EXPECT_LT(QFileInfo(file).size() * 10, before);
    EXPECT_EQ(names(), QStringList{"Ann Kept"});
}

TEST_F(Backup, OnAFullDiskNothingIsAnnouncedAndNothingLost)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
    const QByteArray earlier = readFile(folder.backupFile());
    addRecipient("Bob Later", {1952, 7, 4});

    prompts.expectMessage("Continue?", Answer::Yes);
    prompts.expectMessage("CAUTION", Answer::Yes);
    // Both attempts run inside a lambda called at once, so the disk has room again before the
    // checks below. The array's elements are evaluated in order, which matches the order of the
    // two queued questions.
    const auto [backingUp, restoring] = [this] {
        const FullDisk full(16);
        return std::array{errorFrom([this] { askAndBackUp(session, backupQuestion(folder)); }),
                          errorFrom([this] { askAndRestore(session); })};
    }();
    EXPECT_THAT(backingUp, HasText("Backup.txt"));
    // The earlier backup can still be read, so the restore gets as far as saving and fails there;
    // the list must then be as it was.
    EXPECT_THAT(restoring, HasText("Cannot save"));
    EXPECT_EQ(readFile(folder.backupFile()), earlier);
    EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Later"}));
}

} // namespace yp::test
