/*
 * Fills the blocks of a card from the content tables, one slot of the current template at a time.
 * A slot takes either a numbered item from a list or the row for the page's date, and the text
 * goes into the slot's report variable with its heading beside it.
 */
#include "core/fill/block_text.h"
#include "core/fill/content_lookup.h"
#include "core/fill/fill.h"
#include "core/fill/slot_walk.h"

namespace yp {
namespace {

void fillFromList(const Session& session, const Slot& slot, const TextTable& list)
{
    const std::optional<TextRow> item = list.seek(slot.code.item);
    // Returns before either variable is set, so the block and its heading keep what they held.
    if (!item) {
        session.prompts().noticeAndWait("Information not found. Reload the software.");
        return;
    }
    ReportVariables& variables = session.state.page.variables;
    variables.set(headingVariableOf(slot.code.variable), " ");
    variables.set(slot.code.variable, plainText(list, *item));
}

void ldscrnks(const Session& session, const Slot& slot)
{
    const TextTable table = session.store.table(slot.category.dbfname);
    // Must come before the lookup by date, since these rows are found by item number.
    if (slot.category.isNumberedList()) {
        fillFromList(session, slot, table);
        return;
    }

    const QDate date = session.state.page.the_date;
    const std::optional<TextRow> row = rowForDate(table, date);
    ReportVariables& variables = session.state.page.variables;
    variables.set(headingVariableOf(slot.code.variable), slot.category.heading());
    if (!slot.category.isDescribed()) {
        variables.set(slot.code.variable, plainText(table, row.value_or(table.blankRow())));
        return;
    }

    const std::optional<QString> description = descriptionTemplate(session.store, slot.category, slot.code.item, date);
    // Called even without a description, because for the cost of living it also sets the
    // present-day variables. The block itself is then left unchanged.
    const QString text = describedText(table, row, description.value_or(QString()), variables);
    if (description)
        variables.set(slot.code.variable, text);
    else
        session.prompts().noticeAndWait("Description record not found. Reload Software.");
}

} // namespace

void lddfltks(const Session& session)
{
    const std::vector<Slot> slots = slotsOfCurrentTemplate(session);
    // Without a valid date no table is read; the slots are handed to blankpro instead.
    if (!session.state.page.the_date.isValid()) {
        blankpro(slots, session.state.page.variables);
        return;
    }
    for (const Slot& slot : slots)
        ldscrnks(session, slot);
}

} // namespace yp
