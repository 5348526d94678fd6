#pragma once

#include "core/recipients/search_criteria.h"
#include "core/session.h"

#include <optional>

namespace yp {

/// One end of a date range as typed; 0 for a part that is left out.
struct RangeEnd {
    int month = 0;
    int day = 0;
    int year = 0;
};

/// The entries of the search window.
struct Search {
    Criterion srchradio = Criterion::Name;
    QString s_srchstr;
    RangeEnd srch1;
    RangeEnd srch2;
    bool malechk = false;
    bool femalechk = false;
    bool withEmailOnly = false;  ///< for a date range
    bool excludePrinted = false; ///< for the reminder
    bool finddupe = false;       ///< looks for duplicate names, whatever the other entries
    bool no_bdate = false;       ///< looks for those who lack the criterion's value
};

/// Makes those who are found the name list, with nobody marked, and gives `reccnt`: their number, in which a duplicate
/// of both full and last name counts twice. Entries that are refused give a message, no number and no change.
std::optional<int> searchRecipients(const Session& session, const Search& search);

} // namespace yp
