#include "platform/instance_lock.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QFile>

namespace yp::test {
namespace {

TEST(InstanceLock, OnlyALivingOwnerKeepsIt)
{
    // What a kill or a power cut leaves before the owner is written, and what a renamed computer finds.
    for (const char* leftBehind : {"", "1\nstartup\nanother-name\n"}) {
        const ScratchFolder folder;
        folder.write("running.lock", leftBehind);
        const InstanceLock first(folder.path());
        EXPECT_FALSE(first.IsRunning());
        EXPECT_TRUE(InstanceLock(folder.path()).IsRunning());
        EXPECT_TRUE(QFile::exists(folder / "running.lock"));
    }
}

} // namespace
} // namespace yp::test
