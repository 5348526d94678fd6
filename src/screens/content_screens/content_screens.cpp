#include "screens/content_screens/content_screens.h"

#include "screens/shell/form.h"

namespace yp {

std::unique_ptr<Form> makeContentScreen(Desktop&, const QString&)
{
    return nullptr;
}

} // namespace yp
