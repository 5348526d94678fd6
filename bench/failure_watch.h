#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace yp::bench {

/// Passes every result on to the reporter that shows them, and keeps the names of the benchmarks that failed, so
/// that a failure ends the program with an error and not only as a line in its output.
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    explicit FailureWatch(benchmark::BenchmarkReporter& shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                failed_.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        shown_.ReportRuns(runs);
    }

    void Finalize() override { shown_.Finalize(); }

    /// Each as "name: what went wrong".
    const std::vector<std::string>& failed() const { return failed_; }

private:
    benchmark::BenchmarkReporter& shown_;
    std::vector<std::string> failed_;
};

} // namespace yp::bench
