#pragma once

#include "base/dates.h"

#include <QStringList>

namespace yp {

// The names of the search values.
inline constexpr auto srchyr = "srchyr";
inline constexpr auto srchmo = "srchmo";
inline constexpr auto srchday = "srchday";

/// How the editor of one content table differs from the others.
struct EditorRules {
    /// What becomes of unsaved typing when the window becomes active.
    enum class Activation { KeepsTyping, ReloadsRow, ReloadsRowAndKey, SearchesAgain };

    QString table;
    QStringList key;            ///< the search values, in the order in which they form a key
    QStringList edited;         ///< the columns that SAVE writes
    bool trims = false;         ///< they are stored without blanks around them
    bool adds = false;          ///< SAVE appends a row under a key that has none
    bool printsAsTyped = false; ///< the one column edited is all that its blocks print of the row
    Activation activation = Activation::ReloadsRow;

    int leastYear = firstYear;
    bool limitsYear = false; ///< to the current one, or to the occasion's when that is later

    QString notFound = "Information not in database";
    bool notFoundAtOpening = true; ///< said when the occasion date has no row
    QString notFoundBySearch;      ///< empty where a search says nothing
    QString incompleteKey = "You must include a year in the top field.";
};

/// Throws for a table that has no editor.
EditorRules editorRules(const QString& table);

} // namespace yp
