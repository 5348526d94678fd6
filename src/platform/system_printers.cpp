#include "platform/system_printers.h"

#include "platform/cups_job.h"
#include "report/pdf_file.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace yp {
namespace {

/// Passes on only the pages of a range; an empty range is all of them.
class PagesInRange : public PageSink {
public:
    PagesInRange(std::unique_ptr<PageSink> sink, QPageRanges range) : sink_(std::move(sink)), range_(std::move(range))
    {
    }

    void add(const Page& page) override
    {
        ++pageNumber_;
        if (isInRange())
            sink_->add(page);
    }

    bool keptLastPage() const override { return isInRange() && sink_->keptLastPage(); }

    void finish() override { sink_->finish(); }

private:
    bool isInRange() const { return range_.isEmpty() || range_.contains(pageNumber_); }

    std::unique_ptr<PageSink> sink_;
    QPageRanges range_;
    int pageNumber_ = 0;
};

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace

std::unique_ptr<PageSink> SystemPrinters::startJob(const QString& title, int pageCount)
{
    QPrinter printer;
    restoreChoice(printer);
    printer.setDocName(title);

    QPrintDialog dialog(&printer, frontWindow());
    dialog.setMinMax(1, qMax(1, pageCount));
    dialog.setFromTo(1, qMax(1, pageCount));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    rememberChoice(printer);

    std::unique_ptr<PageSink> sink;
    if (printer.outputFileName().isEmpty())
        sink = std::make_unique<CupsJob>(printer);
    else
        sink = std::make_unique<PdfFile>(printer.outputFileName(), title);
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    return std::make_unique<PagesInRange>(std::move(sink), ranged ? printer.pageRanges() : QPageRanges());
}

void SystemPrinters::pageSetup()
{
    QPrinter printer;
    restoreChoice(printer);
    if (QPageSetupDialog(&printer, frontWindow()).exec() == QDialog::Accepted)
        rememberChoice(printer);
}

void SystemPrinters::restoreChoice(QPrinter& printer) const
{
    if (!printerName_.isEmpty())
        printer.setPrinterName(printerName_);
    if (layout_)
        printer.setPageLayout(*layout_);
}

void SystemPrinters::rememberChoice(const QPrinter& printer)
{
    printerName_ = printer.printerName();
    layout_ = printer.pageLayout();
}

std::unique_ptr<PageSink> BuiltInPdfPrinter::startFile(const QString& path, const QString& title)
{
    return std::make_unique<PdfFile>(path, title);
}

} // namespace yp
