#pragma once

#include <QString>

#include <memory>

namespace yp {

class Desktop;
class Form;

/// The content editor screen of a navigation name: "card_info_1" to "card_info_3" for a certificate, "card_info_11"
/// to "card_info_19" for the card layouts; null for any other name. It expects the print list built and the page
/// filled for the first recipient.
std::unique_ptr<Form> makeContentScreen(Desktop& desktop, const QString& m_doit);

/// The personal message dialog. True when the message was saved (`put_mssge`).
bool scrn0890(Desktop& desktop);

} // namespace yp
