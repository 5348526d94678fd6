#pragma once

#include <QString>

namespace yp {

/// The numbers are those of `gversion` and of edition.txt.
enum class Edition { Professional = 0, Basic = 1, Card = 2 };

/// Picks from a row of an edition table.
template <typename Value>
Value byEdition(Edition gversion, Value professional, Value basic, Value card)
{
    return gversion == Edition::Basic ? basic : gversion == Edition::Card ? card : professional;
}

/// The main window's caption.
inline QString editionName(Edition gversion)
{
    return byEdition(gversion, "Yesterpress Professional", "Cradlewick", "Falvoria");
}

/// The title of message boxes.
inline QString gctitle(Edition gversion)
{
    return byEdition(gversion, "Yesterpress", "Cradlewick", "Falvoria");
}

} // namespace yp
