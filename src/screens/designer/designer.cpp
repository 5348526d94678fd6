#include "screens/designer/designer.h"

namespace yp {

void designTemplate(Desktop&, const QString&) {}

} // namespace yp
