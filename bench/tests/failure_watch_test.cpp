/*
 * Checks that FailureWatch keeps the failures and still passes every result on. The test registers
 * one benchmark that succeeds and one that fails, then runs them by name pattern through watched,
 * which collects the JSON output in a string.
 */
#include "failure_watch.h"

#include <gmock/gmock.h>

#include <sstream>

namespace yp::bench {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The results as the program would have shown them, and the failures the watch kept.
std::pair<std::string, std::vector<std::string>> watched(const std::string& benchmarks)
{
    std::ostringstream shown;
    benchmark::JSONReporter json;
    json.SetOutputStream(&shown);
    json.SetErrorStream(&shown);
    FailureWatch watch(json);
    benchmark::RunSpecifiedBenchmarks(&watch, benchmarks);
    return {shown.str(), watch.failed()};
}

TEST(FailureWatch, KeepsEachBenchmarkThatFailedAndShowsEveryResult)
{
    benchmark::RegisterBenchmark("watch_fine", [](benchmark::State& run) {
        for (auto _ : run)
            benchmark::DoNotOptimize(run.iterations());
    })->Iterations(1);
    // Needs no break after the error, as the single iteration ends the loop anyway.
    benchmark::RegisterBenchmark("watch_refused", [](benchmark::State& run) {
        for (auto _ : run)
            run.SkipWithError("The run ended with \"2 pages\", not \"3 pages\".");
    })->Iterations(1);

    // Fixed iterations become part of the name, hence the slash in the pattern and the
    // "/iterations:1" below.
    const auto [fine, none] = watched("^watch_fine/");
    EXPECT_THAT(fine, HasSubstr("\"name\": \"watch_fine/iterations:1\""));
    EXPECT_TRUE(none.empty());

    // This pattern takes in both benchmarks, yet only the refused one may be kept.
    const auto [both, failed] = watched("^watch_");
    EXPECT_THAT(both, HasSubstr("\"name\": \"watch_fine/iterations:1\""));
    EXPECT_THAT(both, HasSubstr("\"error_occurred\": true"));
    EXPECT_THAT(failed, ElementsAre("watch_refused/iterations:1: The run ended with \"2 pages\", not \"3 pages\"."));
}

} // namespace
} // namespace yp::bench
