/*
 * Turns a template's slot codes into pairs of code and category, and blanks those slots for a page
 * without a date. A code is dropped if it is blank, if its number has no category, or if the
 * category's table is unknown or has no key.
 */
#include "core/fill/slot_walk.h"

#include "base/text.h"
#include "store/schema.h"

namespace yp {

std::vector<Slot> slotsOfCurrentTemplate(const Session& session)
{
    return slotsOf(session, session.store.scrntabl.byKey(session.state.current.m_scrnname).value_or(TemplateEntry{}));
}

std::vector<Slot> slotsOf(const Session& session, const TemplateEntry& entry)
{
    std::vector<Slot> slots;
    for (const auto column : TemplateEntry::slotCodes) {
        if (isBlank(entry.*column))
            continue;
        // txt612_117004 splits into variable txt612_1, category 17 and item 004.
        const SlotCode code = SlotCode::parse(entry.*column);
        const std::optional<Category> category = session.store.dbfs.byNumber(code.db_num);
        const TableDefinition* table = category ? findTable(category->dbfname) : nullptr;
        if (table && !table->key.isEmpty())
            slots.push_back({code, *category});
    }
    return slots;
}

void blankpro(const std::vector<Slot>& slots, ReportVariables& variables)
{
    for (const Slot& slot : slots) {
        variables.set(slot.code.variable, " ");
        variables.set(headingVariableOf(slot.code.variable), " ");
    }
    variables.txt204_2 = " ";
}

} // namespace yp
