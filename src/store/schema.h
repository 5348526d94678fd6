#pragma once

#include "store/field.h"

#include <QStringList>

#include <vector>

namespace yp {

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    QVariant initial; ///< what a row holds until the column is set
};

struct Index {
    QString tag;
    QString expression;
};

struct TableDefinition {
    QString name;
    QString key; ///< the column by which rows are found and ordered; empty where there is none
    std::vector<Column> columns;
    std::vector<Index> indexes;

    QStringList columnNames() const;

    /// Null when the table has no column of that name, in any letter case.
    const Column* column(const QString& columnName) const;
};

/// Every table of the program.
const std::vector<TableDefinition>& schema();

/// The table of that name, in any letter case; null when there is none. Names that come from stored data reach
/// SQL only through here.
const TableDefinition* findTable(const QString& name);

/// As findTable(), but throws for an unknown name.
const TableDefinition& knownTable(const QString& name);

} // namespace yp
