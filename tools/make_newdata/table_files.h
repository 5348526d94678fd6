#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace yp {

class Store;

/// A row as data/README.md says it is written.
struct WrittenRow {
    QString key;
    QMap<QString, QString> fields;
    QString place; ///< file and line, for messages
};

/// Throws, naming the line, at anything that is no comment, key, field or line of a field.
std::vector<WrittenRow> parseTableFile(const QString& text, const QString& fileName);

/// The rows of `<folder>/<table>.txt` and of the files in `<folder>/<table>`.
std::vector<WrittenRow> readTableFiles(const QString& folder, const QString& table);

/// Throws at a field that the table lacks, or a value that does not suit its column.
void storeRows(Store& store, const QString& table, const std::vector<WrittenRow>& rows);

} // namespace yp
