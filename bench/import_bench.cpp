#include "base/dates.h"
#include "bench_session.h"
#include "client_list.h"
#include "core/import/column_map.h"
#include "core/import/text_import.h"

namespace yp::bench {
namespace {

const QStringList fileColumns{"rcpt_name", "f_name", "l_name", "gender", "brth_date", "anniv_date",
                              "addr1",     "addr2",  "city",   "state",  "zip",       "h_phone"};

QString clientFile(const BenchSession& bench, qint64 lines)
{
    DelimitedWriter writer;
    for (int number = 0; number < lines; ++number) {
        const Recipient row = client(number);
        for (const QString& text :
             {row.rcpt_name, row.f_name, row.l_name, row.gender, formatDate(row.brth_date), formatDate(row.anniv_date),
              row.addr1, row.addr2, row.city, row.state, row.zip, row.h_phone})
            writer.addText(text);
        writer.endRecord();
    }
    return bench.home.write("clients.txt", writer.contents());
}

/// Every import goes into an empty table, and counts only when it ends by telling just that; a floor tells nothing.
void measure(benchmark::State& run, BenchSession& bench, const std::function<void()>& import,
             const QString& account = {})
{
    const PeakMemory memory(run);
    for (auto _ : run) {
        run.PauseTiming();
        bench.store.database.execute("DELETE FROM cust");
        bench.prompts.notices.clear();
        run.ResumeTiming();
        import();
        // The loop goes on after an error unless left, and may no longer pause its timing then.
        if (const QString told = bench.prompts.takeMessages(); told != account) {
            run.SkipWithError(qPrintable("The import ended with \"" + told + "\", not \"" + account + "\"."));
            break;
        }
    }
    run.counters["added"] = bench.store.cust.count(RecipientSet::All);
    run.counters["notices"] = static_cast<double>(bench.prompts.notices.size());
}

/// From reading the file to the commit.
void import_text(benchmark::State& run)
{
    BenchSession bench;
    ColumnMap map(bench.store);
    for (int column = 1; const QString& field : fileColumns)
        map.pair(field, column++);
    const QString path = clientFile(bench, run.range());
    measure(
        run, bench, [&] { importRows(bench.session, StagedFile(path), false); },
        QString("%1 recipients were imported.").arg(run.range()));
}

/// One statement that copies the same rows from a table in memory.
void import_text_floor(benchmark::State& run)
{
    BenchSession bench;
    bench.store.transact([&] {
        for (int number = 0; number < run.range(); ++number)
            bench.store.cust.add(client(number));
    });
    const QString columns = fileColumns.join(", ");
    Database& database = bench.store.database;
    database.execute("PRAGMA temp_store = MEMORY; CREATE TEMP TABLE lines AS SELECT " + columns + " FROM cust");
    measure(run, bench, [&] { database.execute(QString("INSERT INTO cust (%1) SELECT * FROM lines").arg(columns)); });
}

BENCHMARK(import_text)->Apply(onLongLists);
BENCHMARK(import_text_floor)->Apply(onLongLists);

} // namespace
} // namespace yp::bench
