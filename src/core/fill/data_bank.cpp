/*
 * Gives one slot of a card a topic, by recording the category in the design and setting the slot's
 * text and heading in the page's report variables. A numbered list takes its text from the user's
 * pick and gets a blank heading. Other topics find their row by the page's date and print it
 * plainly or through a description template.
 */
#include "core/fill/data_bank.h"

#include "core/content/category_search.h"
#include "core/fill/block_text.h"
#include "core/fill/content_lookup.h"

namespace yp {
namespace {

std::optional<QString> textForDate(const Session& session, const Category& category, const TextTable& table)
{
    PageState& page = session.state.page;
    const std::optional<TextRow> row = rowForDate(table, page.the_date);
    if (!row)
        return {};
    if (!category.isDescribed())
        return plainText(table, *row);
    const std::optional<QString> description = descriptionTemplate(session.store, category, "001", page.the_date);
    return describedText(table, row, description.value_or(QString()), page.variables);
}

} // namespace

SlotSize slotSizeOf(const QString& variable)
{
    // txt612_1 gives 612, so Large. Characters that are no number give 0, which is below the
    // smallest size.
    return SlotSize(variable.mid(3, 3).toInt());
}

void applyTopic(const Session& session, DesignCopy& design, const QString& location, const Topic& topic,
                const ItemPicker& pick)
{
    const std::optional<Category> category = seekCategory(session, topic.key);
    if (!category)
        return;

    const TextTable table = session.store.table(category->dbfname);
    ReportVariables& variables = session.state.page.variables;
    const QString loctitle = headingVariableOf(location);
    if (category->isNumberedList()) {
        if (const std::optional<PickedItem> item = pick(table)) {
            design.rplc_rec(location, *category, item->number);
            variables.set(loctitle, " ");
            variables.set(location, item->the_text);
        }
        return;
    }

    // Design and heading change before the text is looked up, so they stay changed when the date
    // has no content.
    design.rplc_rec(location, *category);
    variables.set(loctitle, category->heading());
    if (const std::optional<QString> text = textForDate(session, *category, table))
        variables.set(location, *text);
    else
        session.prompts().noticeAndWait("Cannot find data with this date");
}

std::vector<TextRow> itemsOfKind(const TextTable& list, const QString& column, const QString& kind)
{
    std::vector<TextRow> items = list.rowsAsStored();
    // An empty kind keeps all items. The sort after this must be stable, or items of one kind
    // could lose their stored order.
    std::erase_if(items, [&](const TextRow& item) { return !item[column].startsWith(kind); });
    std::ranges::stable_sort(items, {}, [&](const TextRow& item) { return item[column]; });
    return items;
}

} // namespace yp
