#pragma once

#include "core/session.h"

// The rules for the recipient who is typed into the Recipient window.
namespace yp {

/// Takes the ten positions of the birth date box. Month and day alone stand in the current year, and what is no
/// calendar date is no date. False, after a notice, when the month or the day is incomplete or it is no calendar date.
bool takeBirthDate(const Session& session, const QString& positions);

/// What the birth date box shows for a date that was taken earlier.
QString birthDateText(const TypedRecipient& typed);

/// Takes an anniversary, which may lie ahead, or an own date, which may not. False, after a notice, when it is out of
/// range.
bool takeOccasionDate(const Session& session, Occasion occasion, QDate date);

/// Stores the typed-in recipient, unmarked in the name list, and empties the entry. False, after a message, without a
/// name or a date; a birth date counts only if it was typed in full.
bool saveTypedRecipient(const Session& session, bool birthDateInFull);

} // namespace yp
