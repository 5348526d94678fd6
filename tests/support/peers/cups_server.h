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
///
/// The printer's description offers Letter, Legal and A4, with the margins that a laser printer keeps, and takes A4
/// unless a job says otherwise, as most printers sold outside North America do.
class CupsServer {
public:
    static constexpr const char* printerName = "Keepsakes";

    /// The paper the printer takes unless told otherwise, as its description names it.
    enum class Paper { A4, Letter };

    explicit CupsServer(Paper paper = Paper::A4);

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
