#pragma once

#include "report/text/lines.h"

// Sharing lines out over columns. Lengths are ems.
namespace yp {

using Columns = std::vector<Lines>;

double heightOf(Lines lines);

/// How many of the lines fit into a height.
size_t linesFitting(Lines lines, double height);

/// How many of the lines begin a column of that height: as many as fit, but a heading never ends a column without at
/// least two lines of its text, or all of them where it has fewer. Where it cannot be helped, as many as fit.
size_t columnLength(Lines lines, double height);

/// Fills the columns one after the other. Lines that find no room are in none of them.
Columns fillColumns(Lines lines, int count, double height);

size_t lineCount(const Columns& columns);

struct BalancedColumns {
    Columns columns;
    double blemish = 0; ///< Grows with uneven columns, and with breaks inside a section or paragraph.
};

/// The best looking columns for lines that all find room.
BalancedColumns balanceColumns(Lines lines, int count, double height);

/// The lines with sections, paragraphs and then lines moved apart, within reason, toward filling a height.
std::vector<Line> spreadOver(Lines lines, double height);

} // namespace yp
