#pragma once

#include "store/recipients.h"
#include "store/settings.h"

namespace yp {

/// The order that the user chose for the name list; by last name until one is chosen.
inline RecipientOrder nameListOrder(const Settings& settings)
{
    if (settings.nameordr == "F")
        return RecipientOrder::FirstName;
    return settings.nameordr == "B" ? RecipientOrder::Birthday : RecipientOrder::LastName;
}

} // namespace yp
