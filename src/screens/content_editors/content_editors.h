#pragma once

#include <QString>

namespace yp {

class Desktop;

/// Opens the editor of the content category whose default heading begins with `whichdbf`, at the occasion date, or
/// says that there is no such category and gives false. The editor carries its own menu bar.
bool editCategory(Desktop& desktop, const QString& whichdbf, const QString& lcWhichYear = {});

/// The heading editor.
void scrn0301(Desktop& desktop);

} // namespace yp
