/*
 * Reads and writes tables of texts as TextRow objects, whose values stand in the order of the
 * schema's columns. The look-ups differ only in clause and order; they all end in select(), which
 * builds the statement, fills the rows and answers from memory while a ReadMemory lives. save()
 * tells a new row from a stored one by its id.
 */
#include "store/text_table.h"

#include "store/schema.h"
#include "store/sql.h"

// In what selectStatement() gives, column 1 is the row's id and column 2 its key; "%1" in a clause is the key's name.
namespace yp {
namespace {

// The row id breaks ties between equal keys, which gives after() and before() one fixed order to
// walk along.
const QString ascending = "ORDER BY 2, 1";
const QString descending = "ORDER BY 2 DESC, 1 DESC";

} // namespace

TextRow::TextRow(const TableDefinition& table)
    : table_(&table), values_(static_cast<qsizetype>(table.columns.size()), QString())
{
}

QStringList TextRow::columns() const
{
    return table_->columnNames();
}

qsizetype TextRow::position(const QString& column) const
{
    const Column* found = table_->column(column);
    if (!found)
        throw Error(QString("The table \"%1\" has no column \"%2\".").arg(table_->name, column));
    // The column found lies inside the table's own array, so the distance from its start is the
    // index into values_.
    return found - table_->columns.data();
}

TextTable::TextTable(Database& database, const QString& name) : database_(&database), table_(&knownTable(name)) {}

const QString& TextTable::name() const
{
    return table_->name;
}

std::vector<TextRow> TextTable::rows() const
{
    return select(ascending);
}

std::vector<TextRow> TextTable::rowsAsStored() const
{
    return select("ORDER BY 1");
}

std::optional<TextRow> TextTable::find(const QString& key) const
{
    return selectOne("WHERE %1 = ? " + ascending, {key});
}

std::optional<TextRow> TextTable::seek(const QString& prefix) const
{
    // Keys with a common beginning stand together, so the first key not below the prefix is the
    // only candidate. With keys "0101" and "0214", "02" finds "0214"; "015" also lands on "0214",
    // which does not begin with it, so the result is empty.
    std::optional<TextRow> row = selectOne("WHERE %1 >= ? " + ascending, {prefix});
    return row && row->key().startsWith(prefix) ? row : std::nullopt;
}

std::optional<TextRow> TextTable::lastUpTo(const QString& key) const
{
    return selectOne("WHERE %1 <= ? " + descending, {key});
}

std::optional<TextRow> TextTable::first() const
{
    return selectOne(ascending);
}

std::optional<TextRow> TextTable::last() const
{
    return selectOne(descending);
}

std::optional<TextRow> TextTable::after(const TextRow& row) const
{
    // Comparing key and id as a pair keeps equal keys from being skipped: of two rows "0101" with
    // ids 3 and 7, the one after 3 is 7. The given row itself need not be stored any more.
    return selectOne("WHERE (%1, rowid) > (?, ?) " + ascending, {row.key(), row.id()});
}

std::optional<TextRow> TextTable::before(const TextRow& row) const
{
    return selectOne("WHERE (%1, rowid) < (?, ?) " + descending, {row.key(), row.id()});
}

void TextTable::save(TextRow& row)
{
    QVariantList values(row.values_.begin(), row.values_.end());
    if (row.id_ == 0) {
        Query insert(*database_, insertStatement(name(), row.columns()), values);
        insert.run();
        row.id_ = insert.insertedId();
    } else if (Query(*database_, updateStatement(name(), row.columns()), values << row.id_).run() == 0) {
        throw Error("The record is no longer there.");
    }
}

std::vector<TextRow> TextTable::select(const QString& clause, const QVariantList& values) const
{
    return remembered(*database_, name(), clause, values, [&] {
        // replace() leaves a clause without "%1" as it is, as when only an order is given.
        const QString sql =
            selectStatement(name(), table_->columnNames()) + QString(clause).replace("%1", quoted(table_->key));
        std::vector<TextRow> rows;
        for (Query query(*database_, sql, values); query.next();) {
            TextRow& row = rows.emplace_back(*table_);
            row.id_ = query.number(0);
            for (int i = 0; i < row.values_.size(); ++i)
                row.values_[i] = query.text(i + 1);
        }
        return rows;
    });
}

std::optional<TextRow> TextTable::selectOne(const QString& clause, const QVariantList& values) const
{
    // The limit is part of the clause, and so of what a ReadMemory goes by: a single row is never
    // taken for the full list. The rows are a copy, so moving one out leaves the memory whole.
    std::vector<TextRow> rows = select(clause + " LIMIT 1", values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

} // namespace yp
