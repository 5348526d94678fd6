#pragma once

#include "core/ports/printing.h"

#include <QPageLayout>

#include <optional>

class QPrinter;

namespace yp {

/// The printers that CUPS knows, behind Qt's printer and page setup dialogs.
class SystemPrinters : public Printers {
public:
    std::unique_ptr<PageSink> startJob(const QString& title, int pageCount) override;
    void pageSetup() override;

private:
    void restoreChoice(QPrinter& printer) const;
    void rememberChoice(const QPrinter& printer);

    // Printer and paper carry over to the next job; copies, range and file name do not.
    QString printerName_;
    std::optional<QPageLayout> layout_;
};

/// The report writer makes PDF files itself, so this printer is always there.
class BuiltInPdfPrinter : public PdfPrinter {
public:
    bool isInstalled() const override { return true; }
    std::unique_ptr<PageSink> startFile(const QString& path, const QString& title) override;
};

} // namespace yp
