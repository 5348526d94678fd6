#include "core/recipients/backup.h"
#include "support/session_test.h"

namespace yp::test {

using Backup = SessionTest;

TEST_F(Backup, WritesTheFormThatEarlierBackupsHave)
{
    addRecipient("Jo \"JJ\" Müller ", {1950, 7, 4}, [](Recipient& r) { r.comments = "not carried"; });
    prompts.expectMessage("Continue?", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    askAndBackUp(session, backupQuestion("VYestPro"));

    EXPECT_EQ(QString(readFile(folder.backupFile())),
              R"("Jo ""JJ"" Müller","Jo ""JJ""","Müller","",19500704,,"",,"","","","","","","","","","","",,"X","X",)"
              "\r\n");
}

TEST_F(Backup, ARestoreReplacesEveryoneAndDropsTheNameless)
{
    prompts.expectMessage("Backup.txt File is not Found in DBFS Folder.");
    EXPECT_FALSE(askAndRestore(session));

    addRecipient("Ann Kept", {1950, 7, 4});
    addRecipient("", {1951, 7, 4});
    backup_cust(store, folder.backupFile());
    addRecipient("Bob Later", {1952, 7, 4});

    prompts.expectMessage("CAUTION", Answer::Yes);
    prompts.expectNotice("Data successfully restored.");
    EXPECT_TRUE(askAndRestore(session));
    EXPECT_EQ(names(), QStringList{"Ann Kept"});
}

TEST_F(Backup, ARestoreGivesBackEveryFieldButTheComments)
{
    Recipient recipient;
    for (int day = 0; const Field<Recipient>& field : Recipient::fields()) {
        if (field.type() == ColumnType::Date)
            field.set(recipient, QDate(1904, 2, 29).addDays(day++));
        else
            field.set(recipient, QString("Zoë \"%1\",\nsecond line").arg(field.name));
    }
    recipient.id = store.cust.add(recipient);
    backup_cust(store, folder.backupFile());
    restore_cust(store, folder.backupFile());

    recipient.comments.clear();
    EXPECT_EQ(store.cust.find(recipient.id), recipient);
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

    writeFile(folder.backupFile(), {});
    EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }), HasText("holds no names"));
    EXPECT_EQ(names().size(), 2);
}

TEST_F(Backup, ABackupSavedAgainByASpreadsheetWithoutItsEmptyLastValueRestores)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    addRecipient("Bob Kept", {1952, 7, 4});
    backup_cust(store, folder.backupFile());
    const QByteArray saved = readFile(folder.backupFile());
    addRecipient("Cy Later", {1953, 7, 4});

    writeFile(folder.backupFile(), QByteArray(saved).replace(",\r\n", "\r\n"));
    restore_cust(store, folder.backupFile());
    EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Kept"}));

    writeFile(folder.backupFile(), QByteArray(saved).replace(",\"X\",\r\n", "\r\n"));
    EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }), HasText("has 21 values, not 23"));
    EXPECT_EQ(names().size(), 2);
}

TEST_F(Backup, AValueFarTooLongForARecipientIsRefusedAndNeverWritten)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
    const QByteArray good = readFile(folder.backupFile());
    const QByteArray line = good.left(good.indexOf(',') + 1);

    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray("\"") + QByteArray(200'000, 'x') + good, "line 1 cannot be read: it is longer than"},
        {good + line.left(1) + QByteArray(2541, 'x') + good.mid(line.size() - 2), "line 2 holds more than 2540"},
        {good + '"' + QByteArray(3000, '\n') + good.mid(1), "line 2 holds more than 2540 characters as value 1"},
    };
    addRecipient("Bob Later", {1952, 7, 4});
    for (const auto& [contents, refusal] : cases) {
        writeFile(folder.backupFile(), contents);
        EXPECT_THAT(errorFrom([this] { restore_cust(store, folder.backupFile()); }), HasText(refusal));
        EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Later"}));
    }

    writeFile(folder.backupFile(), good);
    addRecipient("Cy Long", {1953, 7, 4}, [](Recipient& r) { r.addr2 = QString(2541, 'y'); });
    EXPECT_THAT(errorFrom([this] { backup_cust(store, folder.backupFile()); }), HasText("record of Cy Long"));
    EXPECT_EQ(readFile(folder.backupFile()), good);
}

TEST_F(Backup, ARestoreOfAShorterListGivesTheRoomBack)
{
    addRecipient("Ann Kept", {1950, 7, 4});
    backup_cust(store, folder.backupFile());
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
    const auto [backingUp, restoring] = [this] {
        const FullDisk full(16);
        return std::array{errorFrom([this] { askAndBackUp(session, backupQuestion("VYestPro")); }),
                          errorFrom([this] { askAndRestore(session); })};
    }();
    EXPECT_THAT(backingUp, HasText("Backup.txt"));
    EXPECT_THAT(restoring, HasText("Cannot use"));
    EXPECT_EQ(readFile(folder.backupFile()), earlier);
    EXPECT_EQ(names(), (QStringList{"Ann Kept", "Bob Later"}));
}

} // namespace yp::test
