/*
 * Times the printing of certificates for 1,000 made-up recipients, as one spooled job and as a PDF
 * file for each, and checks the peak memory of a job of 10,000. Each benchmark builds a Batch,
 * which fills the store and picks the template, then hands measure a closure to time. The closures
 * either run printreport on a freshly built print list or draw pages that finishedPages made
 * before the timing began.
 */
#include "bench_session.h"
#include "core/catalogue/template_files.h"
#include "core/output/batch.h"
#include "core/output/page_maker.h"
#include "core/output/print_list.h"
#include "peak_memory.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

// The whole road from the print list to PDF, each against its floor: the same finished pages drawn with a bare
// QPainter. A run may take 1.5 times its floor.
namespace yp::bench {
namespace {

constexpr int recipientCount = 1'000;
constexpr auto fullestCertificate = "B-1";

/// Spools a job into a PDF file, as the system's printers do.
struct SpoolingPrinters : Printers {
    // Must be set before the first job starts; every job goes to this one path.
    QString path;

    std::unique_ptr<PageSink> startJob(const PrintJob& job) override
    {
        return std::make_unique<PdfFile>(path, job.title);
    }

    void pageSetup(QSizeF, const QString&) override {}
};

// Never cancels, so its status does not cut a run short of the page count that measure expects.
struct Unwatched : PrintStatus {
    void incpage() override {}
    bool wasCancelled() override { return false; }
};

std::unique_ptr<PrintStatus> unwatched(int /*pages*/)
{
    return std::make_unique<Unwatched>();
}

/// Marked recipients, no two with the same name or birth date.
class Batch : BenchSession {
public:
    explicit Batch(int count)
    {
        const QStringList firstNames{"Ada", "Benedict", "Chloé", "Dmitri", "Eleanor", "Finn", "Gwendolyn", "Hal"};
        const QStringList syllables{"al", "ber", "cot", "den", "ford", "ham", "ley", "mor", "ston", "wick"};
        store.transact([&] {
            // Each digit of i becomes a syllable, and no syllable begins another, so two numbers
            // never give the same last name. For i = 120 the digits give ber, cot and al, and 120
            // % 8 is 0: "Ada Macbercotal".
            for (int i = 0; i < count; ++i) {
                QString last = "Mac";
                for (const QChar digit : QString::number(i))
                    last += syllables[digit.digitValue()];
                const QString& first = firstNames[i % firstNames.size()];
                // 7,919 and 31,000 share no factor, so birth dates repeat only after 31,000
                // recipients. For i = 4, 31,676 % 31,000 puts the date 676 days after the start of
                // 1930.
                store.cust.add({.rcpt_name = first + ' ' + last,
                                .f_name = first,
                                .l_name = last,
                                .brth_date = QDate(1930, 1, 1).addDays(i * 7'919 % 31'000),
                                .picked = true});
            }
        });
        const TemplateEntry entry = store.scrntabl.byKey(fullestCertificate).value();
        state.current = {entry.scrnname, entry.report, entry.files_used};
        spooler_.path = jobFile();
        makeFolder(outputFolder());
    }

    QString outputFolder() const { return home / "output"; }
    QString jobFile() const { return QDir(outputFolder()).filePath("job.pdf"); }

    /// What the runs since the last call told at their end.
    QString takeAccounts() { return prompts.takeMessages(); }

    // Builds the print list anew on each call, so that work is part of the measured time.
    std::size_t printOneJob()
    {
        buildPrintList(spooling_);
        return printreport(spooling_, unwatched).size();
    }

    // The folder given as third argument is what asks for PDF files instead of a printer's job.
    std::size_t writePdfEach()
    {
        buildPrintList(session);
        return printreport(session, unwatched, {outputFolder()}).size();
    }

    // Makes the pages with PageMaker directly, past printreport, for the floors to draw. A page
    // without its chart would make the floor too cheap, so it throws instead.
    std::vector<Page> finishedPages()
    {
        buildPrintList(session);
        PageMaker maker(session, currentEntry(session).value());
        std::vector<Page> pages;
        for (const PageRecipient& recipient : state.temp) {
            pages.push_back(maker.pageFor(recipient));
            if (!state.page.graphprint())
                throw Error("No chart for " + recipient.name);
        }
        return pages;
    }

private:
    // Stands before spooling_, which is given it: members are built in the order of their
    // declaration.
    SpoolingPrinters spooler_;
    // Differs from the inherited session only in its printers; store and state are shared, so both
    // work on the same recipients and template.
    Session spooling_{session.gversion,
                      folder,
                      {prompts, clock, opener, spooler_, pdfPrinter, chartServer, mailer, vault},
                      store,
                      state};
};

void drawBare(std::span<const Page> pages, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins({});
    // Declared after the writer, so that painting ends before the writer goes.
    QPainter painter(&writer);
    // Lets the pages paint in points, 72 to the inch: at 1,200 dots to the inch, one point becomes
    // 16.67 dots.
    painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
    for (const Page& page : pages) {
        // The painter has already opened the first page, so only the later ones need a new page.
        if (&page != pages.data())
            writer.newPage();
        page.paint(painter);
    }
}

/// A run counts only when it made every page and told so, and nothing else, at its end; a floor tells nothing.
void measure(benchmark::State& run, Batch& batch, int pages, const std::function<std::size_t()>& work,
             const QString& account = {})
{
    // Drops what the setup told, so that the first run is judged by its own messages alone.
    batch.takeAccounts();
    for (auto _ : run) {
        const std::size_t made = work();
        const QString told = batch.takeAccounts();
        // The loop goes on after an error unless left.
        if (std::cmp_not_equal(made, pages)) {
            run.SkipWithError("The run stopped early.");
            break;
        }
        if (told != account) {
            run.SkipWithError(qPrintable("The run ended with \"" + told + "\", not \"" + account + "\"."));
            break;
        }
    }
    run.SetItemsProcessed(run.iterations() * pages);
}

// Must match the program's closing message letter for letter, or measure fails the run.
QString printed(const Batch& batch, int pages)
{
    return QString("%1 pages went to %2.").arg(pages).arg(QDir::toNativeSeparators(batch.jobFile()));
}

void batch_one_job(benchmark::State& run)
{
    Batch batch(recipientCount);
    measure(
        run, batch, recipientCount, [&] { return batch.printOneJob(); }, printed(batch, recipientCount));
}

void batch_one_job_floor(benchmark::State& run)
{
    Batch batch(recipientCount);
    // Made before the loop, so that the floor times only the drawing and writing.
    const std::vector<Page> pages = batch.finishedPages();
    measure(run, batch, recipientCount, [&] {
        drawBare(pages, batch.jobFile());
        return pages.size();
    });
}

void batch_pdf_each(benchmark::State& run)
{
    Batch batch(recipientCount);
    const QString saved = QString("%1 PDF files were saved in %2.")
                              .arg(recipientCount)
                              .arg(QDir::toNativeSeparators(batch.outputFolder()));
    measure(
        run, batch, recipientCount, [&] { return batch.writePdfEach(); }, saved);
}

void batch_pdf_each_floor(benchmark::State& run)
{
    Batch batch(recipientCount);
    const std::vector<Page> pages = batch.finishedPages();
    measure(run, batch, recipientCount, [&] {
        // Spans of one page give one file each, 0.pdf to 999.pdf.
        for (std::size_t i = 0; i < pages.size(); ++i)
            drawBare({&pages[i], 1}, batch.outputFolder() + QString("/%1.pdf").arg(i));
        return pages.size();
    });
}

void batch_peak_memory(benchmark::State& run)
{
    constexpr int pages = 10'000;
    // Over 10,000 pages this is some 15 KiB a page, with the process itself included.
    constexpr double mostMiB = 150;

    Batch batch(pages);
    // Comes after the Batch is built, so the peak of filling the store does not count, though what
    // is still held does.
    forgetPeakMemory();
    measure(
        run, batch, pages, [&] { return batch.printOneJob(); }, printed(batch, pages));
    run.counters["peak_MiB"] = peakMemoryMiB();
    if (peakMemoryMiB() >= mostMiB)
        run.SkipWithError(qPrintable(QString("The peak was %1 MiB.").arg(peakMemoryMiB())));
}

BENCHMARK(batch_peak_memory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(batch_one_job)->Unit(benchmark::kMillisecond);
BENCHMARK(batch_one_job_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(batch_pdf_each)->Unit(benchmark::kMillisecond);
BENCHMARK(batch_pdf_each_floor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace yp::bench
