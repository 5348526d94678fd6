/*
 * Gives tests short ways to put recipients, content rows and templates in place through the store,
 * and to read names back.
 */
#include "support/session_test.h"

#include "base/text.h"

namespace yp::test {

RowId InstalledTest::addRecipient(const QString& name, QDate born, const std::function<void(Recipient&)>& adjust)
{
    const NameParts parts = splitName(name);
    Recipient recipient{.rcpt_name = name, .f_name = parts.first, .l_name = parts.last, .brth_date = born};
    recipient.chosen = recipient.picked = true;
    // Runs after the defaults are set and before the recipient is stored, so it can override any
    // field, the marks included.
    if (adjust)
        adjust(recipient);
    return store.cust.add(recipient);
}

QStringList InstalledTest::names(RecipientSet set) const
{
    QStringList found;
    store.cust.forEach(set, RecipientOrder::Stored, [&](const Recipient& recipient) { found << recipient.rcpt_name; });
    return found;
}

void InstalledTest::setContent(const QString& table, const QString& key, const QString& column, const QString& text)
{
    TextTable content = store.table(table);
    // Starting from the row found keeps its other columns; a blank row is used only when the key
    // has none.
    TextRow row = content.find(key).value_or(content.blankRow());
    row.set(row.columns().first(), key);
    row.set(column, text);
    content.save(row);
}

void InstalledTest::useTemplate(const QString& key)
{
    const TemplateEntry entry = store.scrntabl.byKey(key).value();
    // The choice is held both in the running state and in the stored settings. Changing one alone
    // would leave them naming different templates.
    state.current = {entry.scrnname, entry.report, entry.files_used};
    store.sysinfo.change([&](Settings& settings) {
        settings.formtype = entry.scrnname;
        settings.rptbirth = entry.report;
        settings.cardtype = entry.cardtype;
    });
}

} // namespace yp::test
