#pragma once

#include "support/peers/programs.h"
#include "support/scratch_folder.h"

#include <QMap>

#include <vector>

namespace yp::test {

struct SpooledJob {
    QByteArray pdf;
    QMap<QString, QString> attributes; ///< "job-name", "copies", "media", ...

    QStringList pageTexts() const { return pdfPageTexts(pdf); }
};

/// A private cupsd with one printer, the default. While it lives, this process prints there.
class CupsServer {
public:
    static constexpr const char* printerName = "Keepsakes";

    CupsServer();

    /// In the order of their arrival.
    std::vector<SpooledJob> jobs() const;

    void rejectJobs() const;
    void stop() { process_.stop(); }

private:
    QString socket() const { return folder_ / "cups.sock"; }

    ScratchFolder folder_;
    ServerProcess process_;
};

} // namespace yp::test
