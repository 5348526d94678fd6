#pragma once

struct sqlite3;

namespace yp {

/// Gives a connection `contains_text(value, text)` and `begins_with_text(value, text)`, which ignore the case of every
/// letter, where SQLite's own functions know only A to Z. For queries alone: an index or a view that used them would
/// keep other tools from opening the file.
void addTextFunctions(sqlite3* connection);

} // namespace yp
