#pragma once

#include "core/session.h"

// What a request for pages covers, and whether it can be served.
namespace yp {

enum class Refusal { NoTemplate, MilestoneNotReached, NameWithoutDate, NobodyChosen };

/// The first reason to refuse the request, if there is one. A milestone that the typed-in recipient has not reached
/// is reset.
std::optional<Refusal> chk_data(const Session& session);

/// Builds `state.temp` from the marked recipients. Gives those that it leaves out: they have no date for the
/// occasion, or their milestone is today or still to come.
std::vector<Recipient> buildPrintList(const Session& session);

} // namespace yp
