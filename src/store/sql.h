#pragma once

#include "base/error.h"
#include "store/database.h"
#include "store/field.h"

#include <QHash>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <any>
#include <optional>
#include <unordered_map>

// How the store's own files talk to SQLite. No other layer includes this.
namespace yp {

struct Database::Connection {
    SQLite::Database handle;
    QString name; ///< what messages call it
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> idleStatements;

    struct Remembered {
        int changes = 0; ///< the connection's count of changed rows when these were read
        std::unordered_map<QString, std::any> results;
    };
    std::optional<Remembered> remembered; ///< while a ReadMemory lives

    Error errorFor(const SQLite::Exception& failure,
                   std::source_location where = std::source_location::current()) const;
};

/// A statement with its "?" bound to values. Statements are prepared once and kept by the connection.
class Query {
public:
    Query(const Database& database, QString sql, const QVariantList& values = {});
    ~Query();
    Q_DISABLE_COPY_MOVE(Query)

    /// Starts the statement over with other values.
    void rebind(const QVariantList& values);

    /// Steps to the next row; false when there is none.
    bool next();

    /// Runs a change and gives the number of rows that it touched.
    int run();

    /// The first column of the first row, as counts are asked for; 0 without a row.
    qint64 scalar();

    RowId insertedId() const;

    QString text(int column) const;
    qint64 number(int column) const;
    QDate date(int column) const;
    QVariant value(int column, ColumnType type) const;

private:
    void bind(int position, const QVariant& value);

    Database::Connection& connection_;
    QString sql_;
    std::unique_ptr<SQLite::Statement> statement_;
};

/// Where the result of a look-up is kept; null unless a ReadMemory lives.
std::any* placeInMemory(const Database& database, QAnyStringView table, const QString& clause,
                        const QVariantList& values);

/// What `read` gives, or gave for the same table, clause and values while a ReadMemory lives.
template <typename Read>
auto remembered(const Database& database, QAnyStringView table, const QString& clause, const QVariantList& values,
                Read read)
{
    std::any* place = placeInMemory(database, table, clause, values);
    if (!place)
        return read();
    const auto* known = std::any_cast<decltype(read())>(place);
    return known ? *known : place->emplace<decltype(read())>(read());
}

/// A name from the schema, fit to stand in a statement.
QString quoted(const QString& name);

QString insertStatement(const QString& table, const QStringList& columns);

/// Takes the columns' values and then the row's id.
QString updateStatement(const QString& table, const QStringList& columns);

/// Gives the row's id and then the columns.
QString selectStatement(const QString& table, const QStringList& columns);

} // namespace yp
