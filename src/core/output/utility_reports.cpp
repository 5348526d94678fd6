/*
 * Turns recipients into rows of text, lays them out with a report design and prints the pages. The
 * three steps are separate calls: rows from markedRows() or rowValues() go into
 * layOutUtilityReport(), and its pages go into printPages().
 */
#include "core/output/utility_reports.h"

#include "base/dates.h"
#include "core/ports/printing.h"
#include "core/recipients/list_order.h"
#include "report/layout.h"
#include "report/template_file.h"

namespace yp {

PageValues rowValues(const Recipient& recipient)
{
    PageValues values;
    for (const Field<Recipient>& field : Recipient::fields()) {
        const QVariant value = field.get(recipient);
        // Dates are formatted here because the row holds text only; other types use their plain
        // text form.
        values.setText(field.name, field.type() == ColumnType::Date ? formatDate(value.toDate()) : value.toString());
    }
    return values;
}

std::vector<PageValues> markedRows(Store& store)
{
    std::vector<PageValues> rows;
    store.cust.forEach(RecipientSet::Marked, nameListOrder(store.sysinfo.read()),
                       [&](const Recipient& recipient) { rows.push_back(rowValues(recipient)); });
    return rows;
}

std::vector<Page> layOutUtilityReport(const Session& session, const QString& name, const std::vector<PageValues>& rows)
{
    Typesetter typesetter;
    const Template design = loadTemplate(pathIn(session.folder.rpts(), name + ".FRX"));
    return layOut(design, {{"today", formatDate(session.today())}}, rows, typesetter);
}

bool printPages(Printers& printers, const QString& title, const std::vector<Page>& pages)
{
    // The first page's size stands for the whole job. Without pages, a default page supplies it.
    const QSizeF paper = pages.empty() ? Page().size() : pages.front().size();
    const std::unique_ptr<PageSink> job = printers.startJob({title, static_cast<int>(pages.size()), paper});
    // Cancelled in the dialog, so nothing has been added yet.
    if (!job)
        return false;
    for (const Page& page : pages)
        job->add(page);
    job->finish();
    return true;
}

} // namespace yp
