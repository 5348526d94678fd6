#pragma once

#include "base/program_folder.h"
#include "support/scratch_folder.h"

namespace yp::test {

/// A home folder with a program folder in it.
struct Installation {
    enum class Stage {
        Unpacked,  ///< as installing leaves it, before the first start
        Installed, ///< as after a first run, with the reminder switched off
    };

    explicit Installation(Stage stage = Stage::Installed);

    ScratchFolder home;
    ProgramFolder folder{home / "program"};
};

} // namespace yp::test
