#pragma once

#include "core/session.h"
#include "support/fake_ports.h"
#include "support/installation.h"

namespace yp::bench {

/// The shipped data in a folder of its own, with fakes at every port.
struct BenchSession : test::FakePorts, test::Installation {
    Store store{folder.dbfs()};
    State state{.graphexist = true};
    Session session{Edition::Professional, folder, ports(), store, state};
};

} // namespace yp::bench
