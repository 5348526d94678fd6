#pragma once

#include "core/output/batch.h"

namespace yp::test {

/// Stands in for the progress window. Its user cancels while the given page prints; never for 0.
inline OpenPrintStatus cancellingAt(int page = 0)
{
    struct Status : PrintStatus {
        explicit Status(int page) : cancelAt(page) {}

        void incpage() override { ++current; }
        bool wasCancelled() override { return current == cancelAt; }

        int cancelAt;
        int current = 1;
    };
    return [page](int) { return std::make_unique<Status>(page); };
}

} // namespace yp::test
