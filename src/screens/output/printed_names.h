#pragma once

#include "core/occasion.h"

#include <vector>

namespace yp {

class Desktop;

/// Lists the recipients whose page was made and that still exist. Those left ticked are dated and unmarked.
void MarkBirthPrint(Desktop& desktop, std::vector<PageRecipient> printed);

} // namespace yp
