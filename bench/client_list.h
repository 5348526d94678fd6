#pragma once

#include "store/recipients.h"

#include <benchmark/benchmark.h>

namespace yp::bench {

/// The same made-up recipient for the same number. Names come in no order, and a few come twice.
Recipient client(int number);

/// Runs a benchmark on lists of 10,000 and 100,000, by the clock on the wall, since commits wait for the disk.
void onLongLists(benchmark::internal::Benchmark* benchmark);

/// Reports, as "peak_MiB", the most memory that the process holds while this lives.
class PeakMemory {
public:
    explicit PeakMemory(benchmark::State& run);
    ~PeakMemory();
    Q_DISABLE_COPY_MOVE(PeakMemory)

private:
    benchmark::State& run_;
};

} // namespace yp::bench
