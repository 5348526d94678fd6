/*
 * Turns a navigation name into a new screen that the caller owns. Card layouts are tried first,
 * then the certificate pages, and an unknown name falls through both to null.
 */
#include "screens/content_screens/content_screens.h"

#include "screens/content_screens/card_screen.h"
#include "screens/content_screens/certificate_screen.h"
#include "screens/shell/desktop.h"

namespace yp {

std::unique_ptr<Form> makeCertificateScreen(Desktop& desktop, const QString& m_doit, const RecipientWalk& walk)
{
    if (m_doit == "card_info_1")
        return scrn0801(desktop, walk);
    if (m_doit == "card_info_2")
        return scrn0803(desktop, walk);
    if (m_doit == "card_info_3")
        return scrn0804(desktop, walk);
    return nullptr;
}

std::unique_ptr<Form> makeContentScreen(Desktop& desktop, const QString& m_doit)
{
    for (const CardLayout& layout : cardLayouts()) {
        if (m_doit == layout.m_doit)
            return std::make_unique<CardScreen>(desktop, layout);
    }
    // A screen opened by name starts a new walk from the session; page buttons call
    // makeCertificateScreen() directly to keep theirs.
    return makeCertificateScreen(desktop, m_doit, RecipientWalk(desktop.session()));
}

} // namespace yp
