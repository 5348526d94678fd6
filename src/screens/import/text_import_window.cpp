#include "screens/import/import_windows.h"

namespace yp {

void importTextFile(Desktop&) {}
void frstscrn(Desktop&) {}
void imp_data(Desktop&) {}
void imp_rpts(Desktop&) {}

} // namespace yp
