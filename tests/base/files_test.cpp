/*
 * Checks file access against real scratch folders: looking names up, replacing files, and clearing
 * away unfinished writes. A write either replaces the whole file or leaves the earlier one as it
 * was, with nothing extra beside it. Folder listings include hidden entries where leftovers
 * matter, since an ordinary listing could miss them.
 */
#include "base/files.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QDir>

namespace yp::test {
namespace {

/// Hidden ones too.
QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Matters where the file system tells capitals apart: the path returned must carry the name as it
// is on disk, not as it was asked for.
TEST(Files, NamesAreFoundInAnyCaseAndWithEitherSeparator)
{
    const ScratchFolder folder;
    const QString file = folder.write("Rpts/With.frx", "x");
    EXPECT_EQ(pathIn(folder / "Rpts", "WITH.FRX"), file);
    EXPECT_EQ(resolvePath(folder.path() + "\\RPTS\\with.FRX"), file);
    EXPECT_EQ(listFiles(folder / "Rpts", "*.FRX"), QStringList{"With.frx"});
}

// A name must be one plain component, so separators of either kind, the parent folder, empty text
// and line breaks all throw.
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
        // The shortage lasts only as long as this object, so the write after the checks can
        // succeed.
        const FullDisk full(4);
        writeFile(file, "a later, longer text");
    });
    EXPECT_THAT(message, HasText("list.txt"));
    EXPECT_EQ(readFile(file), "earlier");
    EXPECT_EQ(everythingIn(folder.path()), QStringList{"list.txt"});
    writeFile(file, "later");
    EXPECT_EQ(everythingIn(folder.path()), QStringList{"list.txt"});
}

TEST(Files, AWriteKeepsTheFilesRightsAndReplacesNoFileThatMayNotBeWritten)
{
    const ScratchFolder folder;
    const QString file = folder.write("list.txt", "earlier");
    const auto rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile::setPermissions(file, rights);
    writeFile(file, "later");
    EXPECT_EQ(readFile(file), "later");
    // Masks the owner, group and other digits. Qt also reports rights for the current user, in the
    // third digit from the right, which would upset the comparison.
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(file) & ownerGroupOther, rights);
    EXPECT_EQ(listFiles(folder.path()), QStringList{"list.txt"});

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    if (!QFileInfo(file).isWritable()) { // whoever may write any file, may write this one too
        EXPECT_THAT(errorFrom([&] { writeFile(file, "latest"); }), HasText("list.txt"));
        EXPECT_EQ(readFile(file), "later");
    }
}

TEST(Files, WhatWritesCutShortLeftIsRemovedAndNoFileOfTheUsers)
{
    const ScratchFolder folder;
    // Names that come close to those of unfinished writes but must survive. They stand in sorted
    // order, as they are compared with a sorted listing.
    const QStringList own{".unfinished",
                          "Backup.txt.1",
                          "cust.db.backup",
                          "draft.unfinished",
                          "letter.doc.unfinished.abcdef",
                          "notes.txt.unfinished.backup",
                          "notes.txt.unfinished.bak"};
    for (const QString& name : own)
        folder.write(name, name.toUtf8());
    // As a kill leaves them: one written whole but not yet moved, one cut short while being written.
    for (const char* name : {"cust.db", "Backup.txt.AbCdEf"})
        folder.write(QDir(unfinishedWritesIn(folder.path())).dirName() + '/' + name, "part");

    removeUnfinishedWrites(folder.path());
    EXPECT_EQ(everythingIn(folder.path()), own);
    for (const QString& name : own)
        EXPECT_EQ(readFile(folder / name), name.toUtf8());

    // Nor does a file of the user's stand in the way of a write beside it.
    writeFile(folder / "cust.db.backup", "later");
    EXPECT_EQ(readFile(folder / "cust.db.backup"), "later");
    EXPECT_EQ(everythingIn(folder.path()), own);
}

} // namespace yp::test
