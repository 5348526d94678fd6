/*
 * Defines the template windows with empty bodies; both choosers return false.
 */
#include "screens/templates/template_windows.h"

namespace yp {

void new_rpts(Desktop&) {}
bool tab(Desktop&)
{
    return false;
}
bool svd_dsgn(Desktop&)
{
    return false;
}
void dfltrpts(Desktop&) {}

} // namespace yp
