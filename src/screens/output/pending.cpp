#include "core/recipients/export.h"
#include "screens/output/output_windows.h"
#include "screens/output/preview.h"

namespace yp {

bool loadtabl(Desktop&)
{
    return true;
}
void milestn(Desktop&, Occasion) {}
void futuredate(Desktop&) {}
void frmPrintOptions(Desktop&) {}
void birthdaydetails(Desktop&) {}
void setgraph(Desktop&, const QString&) {}
void EmailSetting(Desktop&) {}
void NoExcel(Desktop&) {}
bool pre_view(Desktop&, Destination)
{
    return false;
}
void previewPages(Desktop&, const QString&, std::vector<Page>) {}
QString askExportFile(const Session&)
{
    return {};
}
void exportMarked(Store&, const QString&) {}

} // namespace yp
