#pragma once

#include "report/template.h"

namespace yp {

/// Reads `<folder>/<name>.txt`, written as data/templates/README.md says. Throws, naming the line, at any mistake.
Template readDesign(const QString& folder, const QString& name);

} // namespace yp
