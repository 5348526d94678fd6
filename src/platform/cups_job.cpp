/*
 * Prints pages through CUPS by way of a spool file. The constructor turns the QPrinter's choices
 * into CUPS options, refuses a printer that takes no jobs and opens the spool; add() draws each
 * page into it, and finish() completes the file and submits it. Nothing is submitted before
 * finish(), so an error while drawing leaves no half-printed job. The options serve both finish(),
 * which sends them, and keptLastPage(), which works out their effect.
 */
#include "platform/cups_job.h"

#include "base/error.h"

#include <QDir>
#include <QPrintEngine>
#include <QPrinter>
#include <QScopeGuard>

#include <cups/cups.h>

namespace yp {
namespace {

/// Where the printer dialog leaves the choices that QPrinter has no words for, as name, value, name, value.
constexpr auto cupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

QString sidesOf(QPrinter::DuplexMode mode, QPageLayout::Orientation orientation)
{
    if (mode == QPrinter::DuplexNone)
        return "one-sided";
    // Automatic duplex turns on the short edge for landscape and on the long edge for portrait.
    const bool shortEdge =
        mode == QPrinter::DuplexShortSide || (mode == QPrinter::DuplexAuto && orientation == QPageLayout::Landscape);
    return shortEdge ? "two-sided-short-edge" : "two-sided-long-edge";
}

QMap<QString, QString> optionsOf(const QPrinter& printer)
{
    QMap<QString, QString> options{
        {"media", printer.pageLayout().pageSize().key()},
        {"print-scaling", "none"},
        {"copies", QString::number(printer.copyCount())},
        {"Collate", printer.collateCopies() ? "True" : "False"},
        {"sides", sidesOf(printer.duplex(), printer.pageLayout().orientation())},
    };
    if (printer.colorMode() == QPrinter::GrayScale)
        options["print-color-mode"] = "monochrome";
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        options["outputorder"] = "reverse";

    const QStringList chosen = printer.printEngine()->property(cupsOptionsKey).toStringList();
    // The dialog's choices come after the defaults and so replace them; a last name without a
    // value is ignored. The page range is removed after this merge, as the dialog may have
    // supplied one: of a range 3-4 the job holds just two pages, and CUPS would look for a third
    // and fourth among them.
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options[chosen[i]] = chosen[i + 1];
    // Pages outside the range never reach the job.
    options.remove("page-ranges");
    return options;
}

bool takesJobs(const QString& printerName)
{
    // A printer name may carry an instance after a slash; the queue is the part before it.
    const QByteArray queue = printerName.section('/', 0, 0).toUtf8();
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!destination)
        return false;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    // qstrcmp() accepts null, so a queue that does not report this attribute is taken to accept
    // jobs. The answer is worked out before the destination is freed, because `accepting` points
    // into it.
    const bool refuses = qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, destination);
    return !refuses;
}

// The default argument is evaluated at the call, so the error records where it was thrown and not
// this helper.
Error printerError(const QString& printerName, const QString& reason,
                   std::source_location where = std::source_location::current())
{
    return Error(QString("Cannot print on %1: %2").arg(printerName, reason), Error::Kind::PrinterDriver, where);
}

} // namespace

CupsJob::CupsJob(const QPrinter& printer)
    : printerName_(printer.printerName()), title_(printer.docName()), options_(optionsOf(printer)), writer_(&spool_),
      painter_(writer_, PagePainter::Paper::OfDevice)
{
    // Asked before the spool is opened, so a refusing printer costs no file.
    if (!takesJobs(printerName_))
        throw printerError(printerName_, "the printer is not accepting jobs.");
    if (!spool_.open())
        failToSpool();
    writer_.setTitle(title_);
    writer_.setPageSize(printer.pageLayout().pageSize());
}

void CupsJob::add(const Page& page)
{
    ++pageCount_;
    // The spool's own error state is checked too, for a write that failed without the painter
    // reporting it.
    if (!painter_.add(page) || spool_.error() != QFileDevice::NoError)
        failToSpool();
}

bool CupsJob::keptLastPage() const
{
    // CUPS picks the odd or even ones after it has put several pages on a side.
    const int side = (pageCount_ - 1) / std::max(1, options_.value("number-up").toInt()) + 1;
    return options_.value("page-set") != (side % 2 == 0 ? "odd" : "even");
}

void CupsJob::finish()
{
    if (!painter_.isActive())
        return;
    // CUPS reads the file by its name, so everything must have left the buffers before it is
    // submitted.
    if (!painter_.finish() || spool_.error() != QFileDevice::NoError || !spool_.flush())
        failToSpool();

    int count = 0;
    cups_option_t* options = nullptr;
    // The guard holds references, because cupsAddOption() changes both the count and the array as
    // options are added.
    const auto freeOptions = qScopeGuard([&] { cupsFreeOptions(count, options); });
    for (const auto [name, value] : options_.asKeyValueRange())
        count = cupsAddOption(qUtf8Printable(name), qUtf8Printable(value), count, &options);

    const int job =
        cupsPrintFile(qUtf8Printable(printerName_.section('/', 0, 0)), QFile::encodeName(spool_.fileName()).constData(),
                      qUtf8Printable(title_), count, options);
    // Job number 0 is how CUPS reports a failure.
    if (job == 0)
        throw printerError(printerName_, QString::fromUtf8(cupsLastErrorString()));
}

// Does not return, and its callers rely on that.
void CupsJob::failToSpool() const
{
    throw Error(QString("Cannot write the print job to %1: %2").arg(QDir::tempPath(), spool_.errorString()));
}

} // namespace yp
