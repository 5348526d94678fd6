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

} // namespace yp::test
