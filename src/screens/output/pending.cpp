/*
 * Empty bodies: a call returns at once and shows no window.
 */
#include "screens/output/output_windows.h"

namespace yp {

void frmPrintOptions(Desktop&) {}
void birthdaydetails(Desktop&) {}
void setgraph(Desktop&, const QString&) {}
void EmailSetting(Desktop&) {}
void NoExcel(Desktop&) {}

} // namespace yp
