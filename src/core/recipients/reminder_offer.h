#pragma once

#include "core/session.h"

namespace yp {

/// The birthday reminder at the start of a run, if it is switched on: offers to fill the empty name list with those
/// whose birthday is near.
void offerBirthdayReminder(const Session& session);

} // namespace yp
