/*
 * Writes files into a temporary folder, and imitates a full disk through the process's own file
 * size limit.
 */
#include "support/scratch_folder.h"

#include "base/files.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <csignal>

namespace yp::test {
namespace {

rlim_t exchangeFileSizeLimit(rlim_t size)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one stays, so the earlier limit can be restored
    // without special rights.
    std::swap(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return size;
}

} // namespace

QString ScratchFolder::write(const QString& name, const QByteArray& contents) const
{
    const QString file = *this / name;
    makeFolder(QFileInfo(file).path());
    writeFile(file, contents);
    return file;
}

FullDisk::FullDisk(qint64 largestFile) : earlierLimit_(exchangeFileSizeLimit(static_cast<rlim_t>(largestFile)))
{
    // Writing past the limit raises this signal, which would end the process; ignored, it leaves
    // the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    exchangeFileSizeLimit(earlierLimit_);
}

} // namespace yp::test
