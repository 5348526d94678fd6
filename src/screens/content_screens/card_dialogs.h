#pragma once

#include "core/fill/data_bank.h"

namespace yp {

class Desktop;

/// The picker of a numbered list: `scrn0892` for the greetings, `scrn0893` for the poems. Gives nothing when it is
/// closed, or when no item shows.
std::optional<PickedItem> pickItem(Desktop& desktop, const TextTable& list);

/// Asks whether to keep a changed design. Gives its name, or nothing when it is not to be kept.
std::optional<QString> rptname(Desktop& desktop);

} // namespace yp
