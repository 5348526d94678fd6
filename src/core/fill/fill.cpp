/*
 * Sets the report variables for the current template: a card gets the card fill, and a
 * certificate, or a name that the catalogue lacks, gets the certificate fill.
 */
#include "core/fill/fill.h"

namespace yp {

void fillReportVariables(const Session& session)
{
    const std::optional<TemplateEntry> entry = session.store.scrntabl.byKey(session.state.current.m_scrnname);
    ReportVariables& variables = session.state.page.variables;
    if (entry && !entry->isCertificate()) {
        variables.txt102_2 = storedMessage(session.store);
        lddfltks(session);
    } else {
        variables.txt340_4 = storedMessage(session.store);
        loaddflt(session);
    }
}

QString storedMessage(Store& store)
{
    const std::optional<TextRow> row = store.table("message").first();
    return row ? row->key() : QString();
}

void storeMessage(Store& store, const QString& text)
{
    TextTable table = store.table("message");
    // The table serves as a single record: its first row is overwritten, and a blank row is used
    // only when there is none.
    TextRow row = table.first().value_or(table.blankRow());
    row.set("message", text);
    table.save(row);
}

} // namespace yp
