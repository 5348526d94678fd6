#pragma once

namespace yp {

class Desktop;

/// The program `import`: asks for a delimited text file and opens the window that maps and imports it.
void importTextFile(Desktop& desktop);

/// Describes the text format. No button leads here, since there is only the one format to choose.
void impttype(Desktop& desktop);

/// The first-run notice, which offers imp_data(). Either answer clears `frsttime`.
void frstscrn(Desktop& desktop);

/// Imports the recipients of an earlier version.
void imp_data(Desktop& desktop);

/// Imports the templates of an earlier version.
void imp_rpts(Desktop& desktop);

} // namespace yp
