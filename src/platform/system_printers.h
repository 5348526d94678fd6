#pragma once

#include "core/ports/printing.h"

#include <QPageLayout>

#include <optional>

class QPrinter;

namespace yp {

/// The printers that CUPS knows, behind Qt's printer and page setup dialogs.
class SystemPrinters : public Printers {
public:
    std::unique_ptr<PageSink> startJob(const PrintJob& job) override;
    void pageSetup(QSizeF paper, const QString& title) override;

private:
    /// Gives the paper it put on the printer.
    QPageLayout restoreChoice(QPrinter& printer, QSizeF paper) const;
    void rememberChoice(const QPrinter& printer, QSizeF paper);

    // The printer or folder carries over to the next job, and the paper chosen to the next for pages of the same size;
    // copies, range and file name do not.
    QString printerName_;
    QString fileFolder_; ///< empty when the last job went to a printer
    struct PaperChoice {
        QSizeF pages;
        QPageLayout layout;
    };
    std::optional<PaperChoice> paper_;
};

/// The report writer makes PDF files itself, so this printer is always there.
class BuiltInPdfPrinter : public PdfPrinter {
public:
    bool isInstalled() const override { return true; }
    std::unique_ptr<PageSink> startFile(const QString& path, const QString& title) override;
};

} // namespace yp
