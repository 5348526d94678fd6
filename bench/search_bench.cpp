/*
 * Times the recipient searches on long lists against plain UPDATE statements. Each benchmark goes
 * through measureSearch or measureFloor, which wrap their work in a closure for measure. That
 * fills the store once, sets the marks back before each iteration with the timing paused, and at
 * the end reports how many recipients are listed, so a search can be compared with its floor.
 */
#include "bench_session.h"
#include "client_list.h"
#include "core/recipients/search.h"

// Each search has a `_floor` twin: the bare SQL that makes the same change.
namespace yp::bench {
namespace {

/// Every search starts from a full name list in which one recipient in ten is marked.
void measure(benchmark::State& run, const std::function<void(BenchSession&)>& search)
{
    BenchSession bench;
    bench.store.transact([&] {
        for (int number = 0; number < run.range(); ++number)
            bench.store.cust.add(client(number));
    });

    // Built after the filling, so that the peak of adding the rows does not count.
    const PeakMemory memory(run);
    for (auto _ : run) {
        run.PauseTiming();
        // iif takes any remainder but 0 as true, so rows 10, 20, 30 and so on are marked, and the
        // whole list is shown again.
        bench.store.database.execute("UPDATE cust SET chosen = 'X', picked = iif(rowid % 10, '', 'X')");
        run.ResumeTiming();
        search(bench);
    }
    run.counters["listed"] = bench.store.cust.count(RecipientSet::Listed);
}

void measureSearch(benchmark::State& run, const Search& search)
{
    measure(run, [&](BenchSession& bench) { searchRecipients(bench.session, search); });
}

void measureFloor(benchmark::State& run, const QString& condition)
{
    // One pass lists the rows that meet the condition, takes the others off the list and clears
    // every mark.
    const QString sql = QString("UPDATE cust SET chosen = iif(%1, 'X', ''), picked = ''").arg(condition);
    measure(run, [&](BenchSession& bench) { bench.store.database.execute(sql); });
}

void search_all(benchmark::State& run)
{
    measureSearch(run, {Criterion::All});
}

void search_all_floor(benchmark::State& run)
{
    measureFloor(run, "1");
}

void search_name(benchmark::State& run)
{
    measureSearch(run, {Criterion::Name, "ann"});
}

void search_name_floor(benchmark::State& run)
{
    // SQLite's LIKE ignores the case of ASCII letters, so this finds both "Ann" and "Joanne".
    measureFloor(run, "rcpt_name LIKE '%ann%'");
}

void search_duplicates(benchmark::State& run)
{
    measureSearch(run, {.finddupe = true});
}

void search_duplicates_floor(benchmark::State& run)
{
    // GROUP BY 1 groups by the selected name; a row counts when its full name or its last name
    // occurs more than once.
    measureFloor(run, "rcpt_name IN (SELECT rcpt_name FROM cust GROUP BY 1 HAVING count(*) > 1) OR "
                      "l_name IN (SELECT l_name FROM cust GROUP BY 1 HAVING count(*) > 1)");
}

void search_reminder(benchmark::State& run)
{
    measureSearch(run, {Criterion::Reminder});
}

/// The shipped 14 days from the fake clock's 15 June.
void search_reminder_floor(benchmark::State& run)
{
    // From the sixth character on, 1969-06-20 leaves 06-20, so the year plays no part. BETWEEN
    // includes both ends.
    measureFloor(run, "substr(brth_date, 6) BETWEEN '06-15' AND '06-29'");
}

BENCHMARK(search_all)->Apply(onLongLists);
BENCHMARK(search_all_floor)->Apply(onLongLists);
BENCHMARK(search_name)->Apply(onLongLists);
BENCHMARK(search_name_floor)->Apply(onLongLists);
BENCHMARK(search_duplicates)->Apply(onLongLists);
BENCHMARK(search_duplicates_floor)->Apply(onLongLists);
BENCHMARK(search_reminder)->Apply(onLongLists);
BENCHMARK(search_reminder_floor)->Apply(onLongLists);

} // namespace
} // namespace yp::bench
