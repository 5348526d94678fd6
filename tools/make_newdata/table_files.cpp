/*
 * Reads tables written as text and appends them to the database. parseTableFile turns one text
 * into rows of named strings, readTableFiles joins the rows of all files of a table, and storeRows
 * matches them to the columns of the schema. Values stay plain text until storeRows, so a wrong
 * type or an unknown field shows only there, with the place noted during parsing.
 */
#include "make_newdata/table_files.h"

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/transfer.h"

#include <QDir>
#include <QRegularExpression>

namespace yp {
namespace {

QVariant valueFor(const Column& column, const QString& text, const WrittenRow& row)
{
    const bool suits = (column.type != ColumnType::Number || isDigits(text)) &&
                       (column.type != ColumnType::Logical || text == "true" || text == "false");
    if (!suits)
        throw Error(QString("%1: \"%2\" does not suit %3.").arg(row.place, text, column.name));
    // One leading tilde is dropped, so "~~x" is stored as "~x". The check above has seen the text
    // with its tilde.
    return text.startsWith('~') ? text.sliced(1) : text;
}

} // namespace

std::vector<WrittenRow> parseTableFile(const QString& text, const QString& fileName)
{
    // A colon must be followed by a space or by the end of the line; "name:text" is refused.
    static const QRegularExpression fieldLine(R"(^(\w+):(?: (.*))?$)");

    std::vector<WrittenRow> rows;
    QString field;
    int lineNumber = 0;
    for (const QString& line : text.split('\n')) {
        const QString place = QString("%1:%2").arg(fileName).arg(++lineNumber);
        // Skipped lines do not end a field, so its text may go on after them. An indented "  # x"
        // is text, not a comment.
        if (isBlank(line) || line.startsWith('#'))
            continue;

        if (line.startsWith('[') && line.endsWith(']')) {
            rows.push_back({line.sliced(1, line.size() - 2), {}, place});
            // Without this, an indented line right after a key would be taken for more of the
            // previous row's field.
            field.clear();
        } else if (line.startsWith("  ") && !field.isEmpty()) {
            QString& value = rows.back().fields[field];
            // The break is added only once there is text, so "note:" followed by "  one", "  ."
            // and "  two" gives "one\n\ntwo"; the lone dot stands for an empty line.
            if (!value.isEmpty())
                value += '\n';
            if (line != "  .")
                value += line.sliced(2);
        } else if (const auto match = fieldLine.match(line); match.hasMatch() && !rows.empty()) {
            field = match.captured(1);
            if (rows.back().fields.contains(field))
                throw Error(QString("%1: %2 is given twice.").arg(place, field));
            // "name:" alone stores an empty value. The field then counts as given, and storeRows
            // does not use the column's initial value.
            rows.back().fields[field] = match.captured(2);
        } else {
            throw Error(place + ": this is neither a key, a field nor a line of one.");
        }
    }
    return rows;
}

std::vector<WrittenRow> readTableFiles(const QString& folder, const QString& table)
{
    // A table may have both a file and a folder; the file's rows come first. With neither, the
    // result is empty and no error is raised.
    const QDir tables(folder);
    QStringList files;
    if (tables.exists(table + ".txt"))
        files << table + ".txt";
    if (tables.exists(table)) {
        for (const QString& name : listFiles(tables.filePath(table), "*.txt"))
            files << table + '/' + name;
    }

    std::vector<WrittenRow> rows;
    for (const QString& file : files) {
        const QString path = tables.filePath(file);
        std::ranges::move(parseTableFile(QString::fromUtf8(readFile(path)), path), std::back_inserter(rows));
    }
    return rows;
}

void storeRows(Store& store, const QString& table, const std::vector<WrittenRow>& rows)
{
    const TableDefinition& definition = knownTable(table);
    DbfTable source;
    for (const Column& column : definition.columns)
        source.columns.push_back({column.name});

    for (const WrittenRow& row : rows) {
        QMap<QString, QString> fields = row.fields;
        // The key in brackets replaces a field written under the key column's name.
        if (!definition.key.isEmpty())
            fields[definition.key] = row.key;

        QVariantList& values = source.rows.emplace_back().values;
        // take() removes each field as its column uses it, so whatever is left over belongs to no
        // column.
        for (const Column& column : definition.columns)
            values << (fields.contains(column.name) ? valueFor(column, fields.take(column.name), row) : column.initial);
        if (!fields.isEmpty())
            throw Error(QString("%1: %2 has no field %3.").arg(row.place, table, fields.firstKey()));
    }
    // Reached only when all rows have passed, so one bad row keeps the whole table from being
    // appended.
    appendRows(store.database, table, source);
}

} // namespace yp
