/*
 * Opens a page of the publisher's site over https through the Opener.
 */
#include "core/shell/maker.h"

#include "core/ports/opener.h"

namespace yp {

void openurl(Opener& opener, const QString& page)
{
    opener.openUrl(QUrl(QString("https://") + webAddress + page));
}

} // namespace yp
