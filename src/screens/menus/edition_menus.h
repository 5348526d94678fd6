#pragma once

namespace yp {

class Desktop;

/// Installs the bar that `whichmenu` names: the edition's own or the alternative one. Any other value leaves the bar
/// that is in place.
void installEditionMenuBar(Desktop& desktop);

} // namespace yp
