/*
 * Reads the `cardhelp` table by screen key: helpText() fetches one row's text, and printHelp()
 * gathers the matching rows into a report for the printers.
 */
#include "core/shell/help.h"

#include "core/output/utility_reports.h"

namespace yp {

std::optional<QString> helpText(Store& store, const QString& screen)
{
    const std::optional<TextRow> row = store.table("cardhelp").seek(screen);
    return row ? std::optional((*row)["cardhelp"]) : std::nullopt;
}

void printHelp(const Session& session, const QString& screen)
{
    if (screen.isEmpty())
        return;
    // The screen's key is the prefix: "AB" prints the rows "ab" and "ABC", but not "A".
    std::vector<PageValues> rows;
    for (const TextRow& row : session.store.table("cardhelp").rows()) {
        if (row.key().startsWith(screen, Qt::CaseInsensitive))
            rows.push_back({{"screen", row.key()}, {"cardhelp", row["cardhelp"]}});
    }
    printPages(session.ports.printers, "Help", layOutUtilityReport(session, "help", rows));
}

} // namespace yp
