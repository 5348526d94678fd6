/*
 * Reads and changes the recipients in `cust`, one by one or as a set. A set becomes a WHERE clause
 * and an order an ORDER BY clause, and the methods paste these into their statements. Whole
 * records pass through the templates of record_sql.h, which take their columns from fields(); the
 * marks are changed by statements of their own, without loading a record. The two marks are stored
 * as "X" or an empty text, and the clauses compare with exactly those.
 */
#include "store/recipients.h"

#include "store/record_sql.h"

#include <map>
#include <string_view>

namespace yp {
namespace {

// Gives a WHERE for every set, even for all rows, and ends in a blank, so that a caller can append
// either an ORDER BY or a further AND.
QString where(RecipientSet set)
{
    switch (set) {
    case RecipientSet::Listed:
        return "WHERE chosen = 'X' ";
    case RecipientSet::Marked:
        return "WHERE picked = 'X' ";
    case RecipientSet::ListedAndMarked:
        return "WHERE picked = 'X' AND +chosen = 'X' "; // "+" steers SQLite to the index of the rarer mark
    case RecipientSet::All:
        break;
    }
    return "WHERE 1 ";
}

// The sort expressions are those of the indexes in schema.cpp, so that SQLite can read the rows in
// index order; change both together. The rowid settles equal keys. For birthdays, substr from the
// sixth character turns "1980-12-25" into "12-25", which leaves the year out of the order.
QString orderBy(RecipientOrder order)
{
    switch (order) {
    case RecipientOrder::FirstName:
        return "ORDER BY upper(f_name), rowid";
    case RecipientOrder::LastName:
        return "ORDER BY upper(l_name), rowid";
    case RecipientOrder::Birthday:
        return "ORDER BY substr(brth_date, 6), rowid";
    case RecipientOrder::Stored:
        break;
    }
    return "ORDER BY rowid";
}

QString markText(bool set)
{
    return set ? "X" : "";
}

} // namespace

// This list also defines the columns of the table, and reading and writing pair values with
// columns by its order. A member left out here would be neither stored nor loaded.
Fields<Recipient> Recipient::fields()
{
    static constexpr Field<Recipient> all[] = {
        {"rcpt_name", &Recipient::rcpt_name},
        {"f_name", &Recipient::f_name},
        {"l_name", &Recipient::l_name},
        {"gender", &Recipient::gender},
        {"brth_date", &Recipient::brth_date},
        {"anniv_date", &Recipient::anniv_date},
        {"usr_def_de", &Recipient::usr_def_de},
        {"othr_date", &Recipient::othr_date},
        {"addr1", &Recipient::addr1},
        {"addr2", &Recipient::addr2},
        {"addr3", &Recipient::addr3},
        {"city", &Recipient::city},
        {"state", &Recipient::state},
        {"zip", &Recipient::zip},
        {"country", &Recipient::country},
        {"w_phone", &Recipient::w_phone},
        {"w_ext", &Recipient::w_ext},
        {"h_phone", &Recipient::h_phone},
        {"fax", &Recipient::fax},
        {"lastprint", &Recipient::lastprint},
        {"chosen", MarkColumn<Recipient>{&Recipient::chosen}},
        {"picked", MarkColumn<Recipient>{&Recipient::picked}},
        {"temp_bdate", &Recipient::temp_bdate},
        {"comments", &Recipient::comments},
    };
    return all;
}

QString fieldCaption(const Field<Recipient>& field)
{
    static const std::map<std::string_view, QString> captions{
        {"rcpt_name", "Full Name"},
        {"f_name", "First Name"},
        {"l_name", "Last Name"},
        {"gender", "Gender"},
        {"brth_date", "Birth Date"},
        {"anniv_date", "Anniversary Date"},
        {"usr_def_de", "On This Day Description"},
        {"othr_date", "On This Day Date"},
        {"addr1", "Email"},
        {"addr2", "Address Line 1"},
        {"addr3", "Address Line 2"},
        {"city", "City"},
        {"state", "State"},
        {"zip", "Zip Code"},
        {"country", "Country"},
        {"w_phone", "Work Phone"},
        {"w_ext", "Work Extension"},
        {"h_phone", "Home Phone"},
        {"fax", "Fax"},
        {"lastprint", "Date Last Printed"},
        {"comments", "Comments"},
    };
    // A field without a caption, such as `chosen`, `picked` or `temp_bdate`, is shown under its
    // column name.
    const auto found = captions.find(field.name);
    return found != captions.end() ? found->second : QString(field.name);
}

int RecipientTable::count(RecipientSet set) const
{
    return static_cast<int>(Query(database_, "SELECT count(*) FROM cust " + where(set)).scalar());
}

std::optional<Recipient> RecipientTable::find(RowId id) const
{
    return selectRecord<Recipient>(database_, "WHERE rowid = ?", {id});
}

std::vector<RowId> RecipientTable::ids(RecipientSet set, RecipientOrder order) const
{
    std::vector<RowId> ids;
    for (Query query(database_, "SELECT rowid FROM cust " + where(set) + orderBy(order)); query.next();)
        ids.push_back(query.number(0));
    return ids;
}

// The query is still open while `visit` runs, unlike with ids(), which has finished reading before
// its caller sees the first row.
void RecipientTable::forEach(RecipientSet set, RecipientOrder order,
                             const std::function<void(const Recipient&)>& visit) const
{
    visitRecords<Recipient>(database_, where(set) + orderBy(order), {}, visit);
}

RowId RecipientTable::add(const Recipient& recipient)
{
    return insertRecord(database_, recipient);
}

// Writes every column, the marks included, so an old copy of a recipient also brings back its old
// marks. Throws when the row is gone, whereas remove() and setPicked() then do nothing.
void RecipientTable::update(const Recipient& recipient)
{
    updateRecord(database_, recipient);
}

void RecipientTable::remove(RowId id)
{
    Query(database_, "DELETE FROM cust WHERE rowid = ?", {id}).run();
}

void RecipientTable::remove(RecipientSet set)
{
    Query(database_, "DELETE FROM cust " + where(set)).run();
}

void RecipientTable::setPicked(RowId id, bool picked)
{
    Query(database_, "UPDATE cust SET picked = ? WHERE rowid = ?", {markText(picked), id}).run();
}

void RecipientTable::setPicked(RecipientSet set, bool picked)
{
    // ?1 binds one value in both places. The last test leaves rows alone that already have the
    // wanted mark: unmarking the set Marked writes '' to its rows, while marking it again writes
    // none.
    Query(database_, "UPDATE cust SET picked = ?1 " + where(set) + "AND picked <> ?1", {markText(picked)}).run();
}

void RecipientTable::clearMarks()
{
    Query(database_, "UPDATE cust SET chosen = '', picked = '' WHERE chosen > '' OR picked > ''").run();
}

void RecipientTable::giveBackRoom()
{
    // Unused pages only stay for later rows; a file of twice the list's size is not worth keeping.
    constexpr qint64 fewPages = 256;
    const qint64 pages = Query(database_, "PRAGMA recipients.page_count").scalar();
    const qint64 unused = Query(database_, "PRAGMA recipients.freelist_count").scalar();
    // Of 1000 pages, 600 unused ones lead to a VACUUM, since 1200 > 1000, but 400 do not. A file
    // with 256 unused pages or fewer is left as it is, whatever their share.
    if (unused > fewPages && unused * 2 > pages)
        database_.execute("VACUUM recipients");
}

} // namespace yp
