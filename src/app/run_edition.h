#pragma once

#include "base/program_folder.h"
#include "core/edition.h"

#include <functional>

namespace yp {

/// Runs the program in the folder of its executable and gives the exit code.
int runEdition(int& argc, char** argv, const std::function<Edition(const ProgramFolder&)>& editionOf);

} // namespace yp
