#pragma once

#include <QString>

namespace yp {

class Desktop;

/// Opens the designer on a template file, maximised and with the bar `rpt`, and returns when the user has closed it.
/// The page shows the report variables as they stand. Throws when the template cannot be read.
void designTemplate(Desktop& desktop, const QString& frxPath);

} // namespace yp
