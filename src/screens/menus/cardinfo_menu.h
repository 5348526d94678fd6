#pragma once

namespace yp {

class Desktop;

/// Installs the bar of the content editor screens, with a notice if the occasion's month has no events.
void installCardinfo(Desktop& desktop);

} // namespace yp
