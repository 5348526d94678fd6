#include "bench_session.h"
#include "core/recipients/backup.h"
#include "peak_memory.h"

#include <QFile>

#include <benchmark/benchmark.h>

// A Backup.txt that is far too large for a name list is refused before it is read whole, however its lines break.
namespace yp::bench {
namespace {

constexpr qint64 fileBytes = 200LL * 1024 * 1024;
constexpr double mostMiB = 150;

/// One line of a backup whose first value opens a quote and goes on for the rest of the file, in lines of `line`.
void writeOneLongValue(const QString& path, const QByteArray& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.write("\""))
        throw Error("The benchmark's file cannot be written.");
    const QByteArray chunk = line.repeated(std::max<qsizetype>(1, 1024 * 1024 / line.size()));
    for (qint64 written = 0; written < fileBytes; written += chunk.size()) {
        if (file.write(chunk) != chunk.size())
            throw Error("The benchmark's file cannot be written.");
    }
    file.write("\",\"Ann\"\r\n");
}

/// Good lines of recipients for the whole file, and a last line that no backup has.
void writeGoodLinesThenABadOne(const QString& path, const QByteArray&)
{
    QFile file(path);
    const QByteArray line =
        "\"Ann Lee\",\"Ann\",\"Lee\",\"Female\",19500704,,\"\",,\"ann@example.com\",\"1 Main "
        "Street\",\"\",\"Springfield\",\"IL\",\"62701\",\"USA\",\"\",\"\",\"\",\"\",,\"\",\"\",\r\n";
    const QByteArray chunk = line.repeated(1024 * 1024 / line.size());
    if (!file.open(QIODevice::WriteOnly))
        throw Error("The benchmark's file cannot be written.");
    for (qint64 written = 0; written < fileBytes; written += chunk.size()) {
        if (file.write(chunk) != chunk.size())
            throw Error("The benchmark's file cannot be written.");
    }
    file.write("\"Ann\",\"F\"\r\n");
}

void measure(benchmark::State& run, const QByteArray& line,
             void (*write)(const QString&, const QByteArray&) = writeOneLongValue)
{
    BenchSession bench;
    const QString file = bench.folder.backupFile();
    write(file, line);
    forgetPeakMemory();
    bool refused = false;
    for (auto _ : run) {
        try {
            restore_cust(bench.store, file);
        } catch (const Error&) {
            refused = true;
        }
    }
    run.counters["peak_MiB"] = peakMemoryMiB();
    if (!refused)
        run.SkipWithError("The file was restored.");
    else if (peakMemoryMiB() >= mostMiB)
        run.SkipWithError(qPrintable(QString("The peak was %1 MiB.").arg(peakMemoryMiB())));
}

/// The value breaks its lines every few characters, as a text pasted into one cell of a spreadsheet may.
void restore_refused_value_over_many_lines(benchmark::State& run)
{
    measure(run, "many short lines\r\n");
}

/// The same value on one line.
void restore_refused_value_on_one_line(benchmark::State& run)
{
    measure(run, "one line ");
}

/// Nothing but good lines until the last, which is refused.
void restore_refused_at_the_last_line(benchmark::State& run)
{
    measure(run, {}, writeGoodLinesThenABadOne);
}

BENCHMARK(restore_refused_value_over_many_lines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(restore_refused_value_on_one_line)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(restore_refused_at_the_last_line)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace yp::bench
