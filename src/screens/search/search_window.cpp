#include "screens/search/search_windows.h"

namespace yp {

int scrn1002(Desktop&)
{
    return 0;
}

void scrn1101(Desktop&) {}

} // namespace yp
