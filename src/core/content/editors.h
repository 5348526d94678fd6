#pragma once

#include "core/content/content_editor.h"

#include <memory>

namespace yp {

// The presidents' editor holds a term's start in three values.
inline constexpr auto startyear = "startyear";
inline constexpr auto startmo = "startmo";
inline constexpr auto startday = "startday";

/// The weekday editor's choice, 1 for Sunday to 7 for Saturday. Leaving it goes to that weekday's row.
inline constexpr auto daypick = "daypick";

/// Sunday first.
QStringList weekdayNames();

/// Throws for a table that has no editor.
std::unique_ptr<ContentEditor> makeContentEditor(const Session& session, const QString& table);

} // namespace yp
