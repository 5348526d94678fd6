#pragma once

#include <QString>

namespace yp {

class Store;

/// Writes every template of the folder `templates` and its variants into `newdata`, with their rows in the catalogue
/// and the chart settings. The content categories must be stored already.
void makeTemplates(const QString& templates, const QString& newdata, Store& store);

} // namespace yp
