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
    QString destination() const override { return sink_->destination(); }

private:
    bool isInRange() const { return range_.isEmpty() || range_.contains(pageNumber_); }

    std::unique_ptr<PageSink> sink_;
    QPageRanges range_;
    int pageNumber_ = 0;
};

/// The paper of the pages, as a printer takes it: a size that stands upright, and a way to turn it.
QPageLayout layoutFor(QSizeF pages)
{
    const bool landscape = pages.width() > pages.height();
    return {QPageSize(landscape ? pages.transposed() : pages, QPageSize::Point),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace

std::unique_ptr<PageSink> SystemPrinters::startJob(const QString& title, int pageCount, QSizeF paper)
{
    QPrinter printer;
    restoreChoice(printer, paper);
    printer.setDocName(title);

    QPrintDialog dialog(&printer, frontWindow());
    dialog.setMinMax(1, qMax(1, pageCount));
    dialog.setFromTo(1, qMax(1, pageCount));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    rememberChoice(printer, paper);

    std::unique_ptr<PageSink> sink;
    if (printer.outputFileName().isEmpty())
        sink = std::make_unique<CupsJob>(printer);
    else
        sink = std::make_unique<PdfFile>(printer.outputFileName(), title);
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    return std::make_unique<PagesInRange>(std::move(sink), ranged ? printer.pageRanges() : QPageRanges());
}

void SystemPrinters::pageSetup(QSizeF paper)
{
    QPrinter printer;
    restoreChoice(printer, paper);
    if (QPageSetupDialog(&printer, frontWindow()).exec() == QDialog::Accepted)
        rememberChoice(printer, paper);
}

void SystemPrinters::restoreChoice(QPrinter& printer, QSizeF paper) const
{
    if (!printerName_.isEmpty())
        printer.setPrinterName(printerName_);
    // The printer's own paper would cut or shift a page that was laid out for another.
    printer.setPageLayout(paper_ && paper_->pages == paper ? paper_->layout : layoutFor(paper));
}

void SystemPrinters::rememberChoice(const QPrinter& printer, QSizeF paper)
{
    printerName_ = printer.printerName();
    paper_ = PaperChoice{paper, printer.pageLayout()};
}

std::unique_ptr<PageSink> BuiltInPdfPrinter::startFile(const QString& path, const QString& title)
{
    return std::make_unique<PdfFile>(path, title);
}

} // namespace yp
