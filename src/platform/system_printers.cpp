#include "platform/system_printers.h"

#include "platform/cups_job.h"
#include "report/pdf_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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

/// Puts the paper on the printer with the printer's own margins. A whole layout would be refused, and the printer's
/// default paper kept, wherever its margins are narrower than the printer's description allows; the pages are
/// painted from the paper's corner, so margins change nothing on them.
void putPaper(QPrinter& printer, const QPageLayout& paper)
{
    printer.setPageOrientation(paper.orientation());
    printer.setPageSize(paper.pageSize());
}

/// The paper list of Qt's page setup, told by what its entries hold.
QComboBox* paperList(const QWidget& dialog)
{
    for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemData(i).metaType() == QMetaType::fromType<QPageSize>())
                return list;
        }
    }
    return nullptr;
}

/// Qt's page setup opens on the paper that the printer's description names as its default, whatever the printer was
/// set to; this selects the printer's paper there instead.
void offerPaper(const QWidget& dialog, const QPageSize& paper)
{
    QComboBox* list = paperList(dialog);
    for (int i = 0; list && i < list->count(); ++i) {
        if (list->itemData(i).value<QPageSize>().isEquivalentTo(paper)) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

/// Puts the paper that a page setup shows on the printer. Without the printer's description at hand, Qt's page setup
/// asks for it without margins, which such a printer refuses.
void takePaper(QPrinter& printer, const QWidget& setup)
{
    const QComboBox* list = paperList(setup);
    const QPageSize chosen = list ? list->currentData().value<QPageSize>() : QPageSize();
    if (chosen.isValid())
        printer.setPageSize(chosen);
}

/// The print dialog makes its printer properties, with their page setup, when the user opens them, or else when the
/// user prints, and then puts the paper they show on the printer. This offers the job's paper in them when they open,
/// and knows whether the user saw them.
class PropertiesWatch : public QObject {
public:
    PropertiesWatch(QPrintDialog& dialog, QPageSize paper) : paper_(std::move(paper))
    {
        dialog.installEventFilter(this);
    }

    /// Unseen, the properties put the printer's default paper on it, and the job's goes back.
    void putChosenPaper(QPrinter& printer, const QPageLayout& offered) const
    {
        if (properties_)
            takePaper(printer, *properties_);
        else
            putPaper(printer, offered);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A dialog is polished once, as it first shows, and only then complete.
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (child && paperList(*child)) {
                properties_ = child;
                offerPaper(*child, paper_);
            }
        }
        return false;
    }

    QPageSize paper_;
    QPointer<QDialog> properties_; ///< gone when the user chose another printer since
};

/// Qt's print dialog opens on a printer even when the printer was set to a file. After a job to a file this chooses
/// the dialog's file entry again as it shows, the last of its list of printers, so that a run of files asks each
/// recipient only to confirm a name.
class FileChoice : public QObject {
public:
    explicit FileChoice(QPrintDialog& dialog) { dialog.installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const QStringList printers = QPrinterInfo::availablePrinterNames();
            for (QComboBox* list : static_cast<QWidget*>(watched)->findChildren<QComboBox*>()) {
                const bool listsPrinters = !printers.isEmpty() && list->findText(printers.front()) >= 0;
                if (listsPrinters && !printers.contains(list->itemText(list->count() - 1)))
                    list->setCurrentIndex(list->count() - 1);
            }
        }
        return false;
    }
};

QWidget* frontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace

std::unique_ptr<PageSink> SystemPrinters::startJob(const PrintJob& job)
{
    QPrinter printer;
    const QPageLayout offered = restoreChoice(printer, job.paper);
    // Once the user has printed to a file, the dialog offers the next file in that folder; Qt's dialog proposes one
    // named after the document.
    const QString fileName = job.fileName.isEmpty() ? job.title + ".pdf" : job.fileName;
    if (!fileFolder_.isEmpty())
        printer.setOutputFileName(QDir(fileFolder_).filePath(fileName));
    printer.setDocName(fileName);

    QPrintDialog dialog(&printer, frontWindow());
    dialog.setMinMax(1, qMax(1, job.pageCount));
    dialog.setFromTo(1, qMax(1, job.pageCount));
    const PropertiesWatch properties(dialog, offered.pageSize());
    std::optional<FileChoice> toFile;
    if (!fileFolder_.isEmpty())
        toFile.emplace(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    printer.setDocName(job.title);
    properties.putChosenPaper(printer, offered);
    rememberChoice(printer, job.paper);

    std::unique_ptr<PageSink> sink;
    const QString file = printer.outputFileName();
    fileFolder_ = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    if (file.isEmpty())
        sink = std::make_unique<CupsJob>(printer);
    else
        sink = std::make_unique<PdfFile>(file, job.title);
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    return std::make_unique<PagesInRange>(std::move(sink), ranged ? printer.pageRanges() : QPageRanges());
}

void SystemPrinters::pageSetup(QSizeF paper, const QString& title)
{
    QPrinter printer;
    const QPageLayout offered = restoreChoice(printer, paper);
    QPageSetupDialog dialog(&printer, frontWindow());
    dialog.setWindowTitle(title);
    offerPaper(dialog, offered.pageSize());
    if (dialog.exec() != QDialog::Accepted)
        return;
    takePaper(printer, dialog);
    rememberChoice(printer, paper);
}

QPageLayout SystemPrinters::restoreChoice(QPrinter& printer, QSizeF paper) const
{
    if (!printerName_.isEmpty())
        printer.setPrinterName(printerName_);
    // The printer's own paper would cut or shift a page that was laid out for another.
    const QPageLayout chosen = paper_ && paper_->pages == paper ? paper_->layout : layoutFor(paper);
    putPaper(printer, chosen);
    return chosen;
}

void SystemPrinters::rememberChoice(const QPrinter& printer, QSizeF paper)
{
    if (printer.outputFormat() == QPrinter::NativeFormat)
        printerName_ = printer.printerName();
    paper_ = PaperChoice{paper, printer.pageLayout()};
}

std::unique_ptr<PageSink> BuiltInPdfPrinter::startFile(const QString& path, const QString& title)
{
    return std::make_unique<PdfFile>(path, title);
}

} // namespace yp
