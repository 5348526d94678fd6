/*
 * Damages the recipients file between two calls of autobackup and checks what becomes of it. A
 * start with a sound file leaves a copy in the autobackup folder; a start with a damaged or
 * missing one asks, and on Yes restores from that copy.
 */
#include "core/shell/autobackup.h"
#include "core/shell/upkeep.h"
#include "support/session_test.h"

namespace yp::test {

class AutoBackup : public testing::Test, protected FakePorts, protected Installation {
protected:
    // The store lasts for this one call, so none is left open when a test rewrites the file's
    // bytes.
    void add(const QString& name) { Store(folder.dbfs()).cust.add({.rcpt_name = name}); }
    int recipients() { return Store(folder.dbfs()).cust.count(RecipientSet::All); }
    void start() { autobackup(folder, prompts, clock); }

    const QString file = pathIn(folder.dbfs(), recipientsFileName);
};

TEST_F(AutoBackup, EveryKindOfDamageIsRepairedFromTheLastStartAndKeptAside)
{
    add("Ann");
    start();
    const QByteArray good = readFile(file);

    QByteArray scribbled = good;
    // The first 4096 bytes stay as they were, so a look at the start of the file cannot reveal
    // this damage.
    scribbled.replace(4096, 200, QByteArray(200, '\x55'));
    for (const QByteArray& damaged : {QByteArray(), good.left(good.size() / 2), QByteArray(9000, 'x'), scribbled}) {
        writeFile(file, damaged);
        prompts.expectMessage("Proceed with repair ?", Answer::No);
        start();
        EXPECT_TRUE(readFile(file) == damaged);

        clock.date = clock.date.addDays(1);
        prompts.expectMessage("Proceed with repair ?", Answer::Yes);
        start();
        EXPECT_EQ(recipients(), 1);
    }
    // One file was set aside for each of the four repairs agreed to, none for the answers No.
    EXPECT_EQ(listFiles(folder.dbfs(), "cust.db.damaged-*").size(), 4);
}

TEST_F(AutoBackup, AnEmptiedFileIsNotMadeToLookSound)
{
    writeFile(file, {});
    Store store(folder.dbfs());
    // An empty file opens as a database without tables. Adding the tables would hide the loss, so
    // the check has to throw.
    EXPECT_THAT(errorFrom([&] { checkStructure(store); }), HasText("damaged"));
}

TEST_F(AutoBackup, WithoutACopyTheRepairSaysThatTheListIsEmpty)
{
    removeFile(file);
    prompts.expectMessage("Proceed with repair ?", Answer::Yes);
    prompts.expectMessage("no automatic backup");
    start();
    EXPECT_EQ(recipients(), 0);
}

TEST_F(AutoBackup, ACopyThatCannotBeWrittenLeavesTheEarlierOne)
{
    add("Ann");
    start();
    const QByteArray earlier = readFile(file);
    add("Bob");
    EXPECT_NE(errorFrom([this] {
                  const FullDisk full(5000);
                  start();
              }),
              "");
    // The failed start must not have touched the earlier copy, the one thing a later repair could
    // use.
    EXPECT_TRUE(readFile(pathIn(folder.autobackup(), recipientsFileName)) == earlier);
}

} // namespace yp::test
