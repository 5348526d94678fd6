#pragma once

#include <QString>

namespace yp {

class Desktop;

/// What every Help button does. Without a text, "Help not found" waits for a key if `waits`.
void requestHelp(Desktop& desktop, const QString& screen, bool waits = true);

/// Shows a help text. Print prints the help of `lcscreen`, and nothing when that is empty.
void helpscrn(Desktop& desktop, const QString& help_instr, const QString& lcscreen);

} // namespace yp
