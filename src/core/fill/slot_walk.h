#pragma once

#include "core/fill/slot_code.h"
#include "core/session.h"

namespace yp {

struct Slot {
    SlotCode code;
    Category category;
};

/// A template's slots, in order, without those that are blank or name no category of content.
std::vector<Slot> slotsOf(const Session& session, const TemplateEntry& entry);

/// The current template's.
std::vector<Slot> slotsOfCurrentTemplate(const Session& session);

/// What both fills do for a blank date: empties the slots and their headings.
void blankpro(const std::vector<Slot>& slots, ReportVariables& variables);

} // namespace yp
