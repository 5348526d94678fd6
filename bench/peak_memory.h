#pragma once

#include "base/error.h"

#include <QString>

#include <malloc.h>

#include <fstream>

namespace yp::bench {

/// Starts the peak over from what the process holds now, so that an earlier benchmark does not count.
inline void forgetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most resident memory that the process has held.
inline double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kiB = 0; word == "VmHWM:" && status >> kiB)
            return kiB / 1024;
    }
    throw Error("The system does not tell the peak memory.");
}

} // namespace yp::bench
