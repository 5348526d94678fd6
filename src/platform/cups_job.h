#pragma once

#include "base/whole_writes.h"
#include "report/page_painter.h"
#include "report/page_sink.h"

#include <QMap>
#include <QPdfWriter>
#include <QTemporaryFile>

class QPrinter;

namespace yp {

/// One job for the printer, and with the settings, that a QPrinter holds.
///
/// The pages gather in a PDF file that finish() hands to CUPS. Painting on the QPrinter itself would print an
/// abandoned job too, and would not tell of one that CUPS refuses.
class CupsJob : public PageSink {
public:
    /// Throws when the printer is gone or takes no jobs.
    explicit CupsJob(const QPrinter& printer);

    void add(const Page& page) override;
    bool keptLastPage() const override;
    void finish() override;
    QString destination() const override { return printerName_; }

private:
    [[noreturn]] void failToSpool() const;

    QString printerName_;
    QString title_;
    QMap<QString, QString> options_;
    WholeWrites<QTemporaryFile> spool_;
    QPdfWriter writer_;
    PagePainter painter_;
    int pageCount_ = 0;
};

} // namespace yp
