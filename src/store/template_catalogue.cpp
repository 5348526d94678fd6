/*
 * Reads and writes the rows of print templates as TemplateEntry records. fields() ties each column
 * to its member, and the record helpers use that list to build their statements and move the
 * values. Both look-ups by name go through find(), which shares with all() the way of leaving out
 * deleted rows.
 */
#include "store/template_catalogue.h"

#include "store/record_sql.h"

namespace yp {

Fields<TemplateEntry> TemplateEntry::fields()
{
    static constexpr Field<TemplateEntry> all[] = {
        {"scrnname", &TemplateEntry::scrnname},
        {"report", &TemplateEntry::report},
        {"rptdesc", &TemplateEntry::rptdesc},
        {"formname", &TemplateEntry::formname},
        {"imgname", &TemplateEntry::imgname},
        {"cardtype", &TemplateEntry::cardtype},
        {"userrpt", MarkColumn<TemplateEntry>{&TemplateEntry::userrpt}},
        {"category", &TemplateEntry::category},
        {"orderon", &TemplateEntry::orderon},
        {"files_used", &TemplateEntry::files_used},
        {"nograph", MarkColumn<TemplateEntry>{&TemplateEntry::nograph}},
        {"default01", &TemplateEntry::default01},
        {"default02", &TemplateEntry::default02},
        {"default03", &TemplateEntry::default03},
        {"default04", &TemplateEntry::default04},
        {"default05", &TemplateEntry::default05},
        {"default06", &TemplateEntry::default06},
        {"default07", &TemplateEntry::default07},
        {"default08", &TemplateEntry::default08},
        {"default09", &TemplateEntry::default09},
        {"deleted", &TemplateEntry::deleted},
    };
    return all;
}

std::vector<TemplateEntry> TemplateCatalogue::all(Rows rows) const
{
    // The comparison is bound as 0 or 1, so one statement text serves both cases: `deleted <= 0`
    // lets only live rows through, `deleted <= 1` also the marked ones.
    return selectRecords<TemplateEntry>(database_, "WHERE deleted <= ? ORDER BY orderon, rowid",
                                        {rows == Rows::WithDeleted});
}

std::optional<TemplateEntry> TemplateCatalogue::byKey(const QString& scrnname, Rows rows) const
{
    return find("scrnname", scrnname, rows);
}

std::optional<TemplateEntry> TemplateCatalogue::byReport(const QString& report, Rows rows) const
{
    return find("report", report, rows);
}

RowId TemplateCatalogue::add(const TemplateEntry& entry)
{
    return insertRecord(database_, entry);
}

void TemplateCatalogue::update(const TemplateEntry& entry)
{
    updateRecord(database_, entry);
}

void TemplateCatalogue::remove(const TemplateEntry& entry)
{
    // Only the id counts here. A row that is already gone is no error, as the number of deleted
    // rows is not looked at.
    Query(database_, QString("DELETE FROM %1 WHERE rowid = ?").arg(TemplateEntry::table), {entry.id}).run();
}

std::optional<TemplateEntry> TemplateCatalogue::find(const QString& column, const QString& name, Rows rows) const
{
    // The column's name becomes part of the statement, so it must come from the code, as in
    // byKey() and byReport(); the name sought is bound. Ordering by `deleted` puts 0 before 1, and
    // the row id settles what is left.
    return selectRecord<TemplateEntry>(
        database_, QString("WHERE upper(%1) = upper(?) AND deleted <= ? ORDER BY deleted, rowid").arg(column),
        {name.trimmed(), rows == Rows::WithDeleted});
}

} // namespace yp
