#pragma once

#include "store/field.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace yp {

class Database;
struct TableDefinition;

/// A row of a table whose columns are all texts, the first being its key.
class TextRow {
public:
    /// A blank row that is not stored.
    explicit TextRow(const TableDefinition& table);

    RowId id() const { return id_; }
    const QString& key() const { return values_.first(); }

    /// In the table's order.
    QStringList columns() const;

    /// Both throw for a column that the table lacks.
    const QString& operator[](const QString& column) const { return values_[position(column)]; }
    void set(const QString& column, const QString& value) { values_[position(column)] = value; }

private:
    friend class TextTable;
    qsizetype position(const QString& column) const;

    const TableDefinition* table_;
    RowId id_ = 0;
    QStringList values_;
};

/// A content table, or another table of texts. Rows are in key order; equal keys in the order stored.
class TextTable {
public:
    /// Throws unless the schema has a table of that name.
    TextTable(Database& database, const QString& name);

    /// In lower case, as the schema has it.
    const QString& name() const;

    /// Another table of the same database.
    TextTable sibling(const QString& name) const { return {*database_, name}; }

    TextRow blankRow() const { return TextRow(*table_); }

    std::vector<TextRow> rows() const;
    std::vector<TextRow> rowsAsStored() const;

    /// The row with exactly this key.
    std::optional<TextRow> find(const QString& key) const;

    /// The first row whose key begins with the text.
    std::optional<TextRow> seek(const QString& prefix) const;

    /// The last row whose key is not greater than the text.
    std::optional<TextRow> lastUpTo(const QString& key) const;

    std::optional<TextRow> first() const;
    std::optional<TextRow> last() const;
    std::optional<TextRow> after(const TextRow& row) const;
    std::optional<TextRow> before(const TextRow& row) const;

    /// Writes a stored row back, or appends one that is not stored yet and gives it its id.
    void save(TextRow& row);

private:
    std::vector<TextRow> select(const QString& clause, const QVariantList& values = {}) const;
    std::optional<TextRow> selectOne(const QString& clause, const QVariantList& values = {}) const;

    Database* database_;
    const TableDefinition* table_;
};

} // namespace yp
