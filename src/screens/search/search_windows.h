#pragma once

namespace yp {

class Desktop;

/// The recipient search. Gives `reccnt`, the number found; 0 when it is closed without a search.
int scrn1002(Desktop& desktop);

/// The record editor, on the marked recipients or, when none is marked, on a new one.
void scrn1101(Desktop& desktop);

} // namespace yp
