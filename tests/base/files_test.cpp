#include "base/files.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

namespace yp::test {

TEST(Files, NamesAreFoundInAnyCaseAndWithEitherSeparator)
{
    const ScratchFolder folder;
    const QString file = folder.write("Rpts/With.frx", "x");
    EXPECT_EQ(pathIn(folder / "Rpts", "WITH.FRX"), file);
    EXPECT_EQ(resolvePath(folder.path() + "\\RPTS\\with.FRX"), file);
    EXPECT_EQ(listFiles(folder / "Rpts", "*.FRX"), QStringList{"With.frx"});
}

TEST(Files, ANameCannotLeaveItsFolder)
{
    for (const char* name : {"..", "../x", "a/b", "a\\b", "/etc/passwd", "", "a\nb"})
        EXPECT_THROW(pathIn("/tmp", name), Error) << name;
}

TEST(Files, AFailedWriteIsReportedAndLeavesTheEarlierFileWhole)
{
    const ScratchFolder folder;
    const QString file = folder.write("list.txt", "earlier");
    const QString message = errorFrom([&] {
        const FullDisk full(4);
        writeFile(file, "a later, longer text");
    });
    EXPECT_THAT(message, HasText("list.txt"));
    EXPECT_EQ(readFile(file), "earlier");
    EXPECT_EQ(listFiles(folder.path()), QStringList{"list.txt"});
}

TEST(Files, AWriteKeepsTheFilesRightsAndReplacesNoFileThatMayNotBeWritten)
{
    const ScratchFolder folder;
    const QString file = folder.write("list.txt", "earlier");
    const auto rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile::setPermissions(file, rights);
    writeFile(file, "later");
    EXPECT_EQ(readFile(file), "later");
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(file) & ownerGroupOther, rights);
    EXPECT_EQ(listFiles(folder.path()), QStringList{"list.txt"});

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    if (!QFileInfo(file).isWritable()) { // whoever may write any file, may write this one too
        EXPECT_THAT(errorFrom([&] { writeFile(file, "latest"); }), HasText("list.txt"));
        EXPECT_EQ(readFile(file), "later");
    }
}

TEST(Files, OnlyWhatACutShortWriteLeavesCountsAsUnfinished)
{
    for (const char* name : {"cust.db.unfinished", "B-1.FRX.unfinished.AbCdEf"})
        EXPECT_TRUE(isUnfinishedWrite(name)) << name;
    for (const char* name : {"cust.db.backup", "notes.txt.AbCdEf", "B-1.FRX.unfinished.AbCd1f", ".unfinished"})
        EXPECT_FALSE(isUnfinishedWrite(name)) << name;
}

} // namespace yp::test
