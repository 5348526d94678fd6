#pragma once

#include "base/program_folder.h"
#include "core/edition.h"
#include "core/ports/ports.h"
#include "core/state.h"
#include "store/store.h"

namespace yp {

/// One run of the program, once its data is open. A procedure that needs less than most of this takes only that.
struct Session {
    const Edition gversion;
    const ProgramFolder folder;
    const Ports ports;
    Store& store;
    State& state;

    Prompts& prompts() const { return ports.prompts; }
    QDate today() const { return ports.clock.today(); }
    Settings settings() const { return store.sysinfo.read(); }

    /// Where the templates of the catalogue lie.
    QString reportFolder() const { return resolvePath(settings().rptpath); }
};

} // namespace yp
