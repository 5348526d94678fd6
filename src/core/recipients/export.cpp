/*
 * Asks for an export file and writes the marked recipients to it as delimited text. The whole text
 * is gathered first and written in one go at the end.
 */
#include "core/recipients/export.h"

#include "base/dates.h"
#include "core/recipients/list_order.h"
#include "store/delimited_text.h"

namespace yp {
namespace {

QString dateText(QDate date)
{
    // A missing date keeps the slashes of an empty date field.
    return date.isValid() ? formatDate(date) : "  /  /    ";
}

} // namespace

QString askExportFile(const Session& session)
{
    return session.prompts().saveFile("Delimited file:", "export.txt", "Text files (*.txt)");
}

void exportMarked(Store& store, const QString& out_file, LastPrinted lastPrinted)
{
    DelimitedWriter cust_exp;
    store.cust.forEach(RecipientSet::Marked, nameListOrder(store.sysinfo.read()), [&](const Recipient& row) {
        // Nineteen values go out as text, dates included; the last print date follows as the
        // twentieth.
        for (const QString& text :
             {row.gender, row.rcpt_name, row.f_name, row.l_name, dateText(row.brth_date), dateText(row.anniv_date),
              row.usr_def_de, dateText(row.othr_date), row.addr1, row.addr2, row.addr3, row.city, row.state, row.zip,
              row.country, row.w_phone, row.w_ext, row.h_phone, row.fax})
            cust_exp.addText(text);
        // An invalid date still takes its place, so lines have the same number of values either
        // way.
        cust_exp.addDate(lastPrinted == LastPrinted::Written ? row.lastprint : QDate());
        cust_exp.endRecord();
    });
    writeFile(out_file, cust_exp.contents());
}

} // namespace yp
