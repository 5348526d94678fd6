#include "screens/content_editors/content_editors.h"

namespace yp {

void editCategory(Desktop&, const QString&, const QString&) {}
void scrn0301(Desktop&) {}

} // namespace yp
