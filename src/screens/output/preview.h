#pragma once

#include "report/page.h"

namespace yp {

class Desktop;

enum class Destination { Screen, Printer };

/// Shows or prints one page of the current template with the values as they stand. False when the template is not in
/// the catalogue, or the user cancels the printer dialog.
bool pre_view(Desktop& desktop, Destination destination = Destination::Screen);

/// Shows a template file with the values as they stand, without offering to print it.
void PrevReport(Desktop& desktop, const QString& frxPath);

/// Shows at least one page, until the user closes the window. Print makes them one job of that title.
void previewPages(Desktop& desktop, const QString& title, std::vector<Page> pages);

} // namespace yp
