#pragma once

namespace yp {

class Desktop;

/// The splash window, which closes by itself after three seconds.
void scrn0101(Desktop& desktop);

/// About.
void scrn0102(Desktop& desktop);

/// The accessories notice.
void scrn0202(Desktop& desktop);

/// The Welcome window, with the way to the user guide.
void manual(Desktop& desktop);

/// The delete confirmation. True for OK (`del_rec`), false for Cancel (`keep_rec`). `what` names what would go, and
/// `warning` says why that would be for good.
bool scrn9901(Desktop& desktop, const QString& what = {}, const QString& warning = {});

/// Rebuilds every index, in a window that shows how far it is.
void reindexWithWindow(Desktop& desktop);

/// Opens the user guide in the folder `Help`, as F1 does.
void openHelpFile(Desktop& desktop);

} // namespace yp
