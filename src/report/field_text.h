#pragma once

#include "report/page_values.h"
#include "report/template.h"

#include <QStringList>

namespace yp {

/// The text that a label or field prints, its lines joined by line feeds. Values are never searched for names.
QString printedText(const ReportObject& object, const PageValues& values);

/// The names of the values in a field's text, in lower case.
QStringList namesIn(const QString& fieldText);

} // namespace yp
