#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace yp {

struct DbfColumn {
    /// What the column's values hold. An empty text is "", an empty date is no date, an empty number 0.
    enum class Type {
        Text,    ///< QString, without trailing blanks
        Memo,    ///< QString, with LF line breaks
        Date,    ///< QDate
        Number,  ///< qlonglong, or double in a column with decimals
        Logical, ///< bool
    };

    QString name; ///< in lower case
    Type type = Type::Text;
};

struct DbfRow {
    QVariantList values; ///< one a column
    bool deleted = false;
};

/// A table of an earlier version, in its own order and with its deleted rows.
struct DbfTable {
    std::vector<DbfColumn> columns;
    std::vector<DbfRow> rows;

    /// The position of the column with this lower-case name, or -1.
    int columnIndex(QStringView name) const;

    /// A row's value in a named column; an invalid QVariant when the table lacks the column.
    QVariant value(const DbfRow& row, QStringView name) const;
};

/// Reads a dBASE III or type 0x30 table with its memo file. Columns of pictures and other binary data are left out.
/// Nothing is written. A missing, truncated or garbled file throws an Error that names it; a damaged one is
/// `Recognised`, since it is the user's file to replace.
DbfTable readDbf(const QString& path);

} // namespace yp
