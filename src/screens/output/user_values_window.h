#pragma once

namespace yp {

class Desktop;

/// Build-A-Graph: the user's own value for every year, and what those values measure.
void usergraph(Desktop& desktop);

} // namespace yp
