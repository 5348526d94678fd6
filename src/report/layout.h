#pragma once

#include "report/page.h"
#include "report/page_values.h"
#include "report/template.h"
#include "report/typesetter.h"

#include <vector>

// From a template and its values to finished pages. Besides the values given, a page knows {pageno} and {pagecount}.
namespace yp {

/// The one page of a certificate or card.
Page layOut(const Template& design, const PageValues& values, Typesetter& typesetter);

/// A list or label sheet: one detail band a row, on as many pages as that takes, and one page at least. A row sees
/// the page's values too; an empty row leaves its label blank.
std::vector<Page> layOut(const Template& design, const PageValues& values, const std::vector<PageValues>& rows,
                         Typesetter& typesetter);

/// The corner from which the frames of a band's objects count; for the detail band, that of a page's first row.
QPointF bandCorner(const Template& design, Band::Kind kind);

/// A page that holds only this object, at its frame, whatever its print condition says.
Page layOutObject(const Template& design, const ReportObject& object, const PageValues& values, Typesetter& typesetter);

} // namespace yp
