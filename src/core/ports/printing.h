#pragma once

#include "report/page_sink.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace yp {

/// A job as the printer dialog offers it.
struct PrintJob {
    QString title; ///< the document's, as print queues and readers show it
    int pageCount = 1;
    /// That of the pages, in points, wider than high for landscape. The dialog offers it, unless the user chose other
    /// paper for pages of that size before.
    QSizeF paper;
    QString fileName = {}; ///< offered for a print to a file, without a folder; empty: one after the title
};

class Printers {
public:
    virtual ~Printers() = default;

    /// Shows the printer dialog and starts one job there; null when the user cancels. The job prints only the
    /// pages of the range chosen in the dialog. Throws Error::Kind::PrinterDriver when the printer cannot be used.
    virtual std::unique_ptr<PageSink> startJob(const PrintJob& job) = 0;

    /// Shows the page setup dialog on the paper that jobs for pages of that size would take; they then take what
    /// the user chose there. The dialog is titled as the menu entry that opened it.
    virtual void pageSetup(QSizeF paper, const QString& title) = 0;
};

class PdfPrinter {
public:
    virtual ~PdfPrinter() = default;

    virtual bool isInstalled() const = 0;
    /// The title is that of the document, as readers show it.
    virtual std::unique_ptr<PageSink> startFile(const QString& path, const QString& title) = 0;
};

class ChartServer {
public:
    virtual ~ChartServer() = default;

    /// The report writer draws charts itself, so it is always there.
    virtual bool isInstalled() const { return true; }
};

} // namespace yp
