/*
 * Opens the screen or window that belongs to a name, and does nothing for an unknown name or while
 * the desktop is closing.
 */
#include "screens/content_screens/content_screens.h"
#include "screens/recipient/recipient_window.h"
#include "screens/search/search_windows.h"
#include "screens/shell/desktop.h"

#include <QRegularExpression>

namespace yp {

void Desktop::runform(const QString& m_doit)
{
    // Matches card_info_1 to card_info_3 and card_info_11 to card_info_19. The \z also refuses a
    // trailing line break, which $ would let through.
    static const QRegularExpression contentScreen("^card_info_([1-3]|1[1-9])\\z");
    if (closing_)
        return;
    if (m_doit == "recipient")
        showScreen([this] { return makeRecipientWindow(*this); });
    else if (contentScreen.match(m_doit).hasMatch())
        showScreen([&] { return makeContentScreen(*this, m_doit); });
    else if (m_doit == "search")
        scrn1002(*this);
    else if (m_doit == "address")
        scrn1101(*this);
}

} // namespace yp
