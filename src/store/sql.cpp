/*
 * Runs SQL text through prepared statements that the connection keeps for reuse, and builds the
 * statement texts that callers pass in. A Query takes an idle statement of the same text or
 * prepares one, binds its values from the first "?" on, is stepped by next(), and gives the
 * statement back when it ends. SQLite's exceptions from preparing, binding and stepping leave here
 * as the store's own Error.
 */
#include "store/sql.h"

#include <QStringList>

namespace yp {
namespace {

// The list is taken by value, so the caller's names stay as they are. {"a", "b"} with " = ?" gives
// "[a] = ?, [b] = ?".
QString quotedList(QStringList names, const QString& suffix = {})
{
    for (QString& name : names)
        name = quoted(name) + suffix;
    return names.join(", ");
}

} // namespace

Query::Query(const Database& database, QString sql, const QVariantList& values)
    : connection_(database.connection()), sql_(std::move(sql))
{
    try {
        // Taking the statement out of the map keeps a second live Query of the same text from
        // stepping this one; it prepares its own.
        auto idle = connection_.idleStatements.extract(sql_);
        statement_ = idle ? std::move(idle.mapped())
                          : std::make_unique<SQLite::Statement>(connection_.handle, sql_.toStdString());
    } catch (const SQLite::Exception& failure) {
        throw connection_.errorFor(failure);
    }
    rebind(values);
}

Query::~Query()
{
    // A statement left half way through its rows would keep its read open while idle. If another
    // Query has already given back the same text, try_emplace() keeps that one and this statement
    // ends here.
    statement_->tryReset();
    connection_.idleStatements.try_emplace(std::move(sql_), std::move(statement_));
}

void Query::rebind(const QVariantList& values)
{
    try {
        // SQLite refuses new values for a statement that is still being stepped. A reset does not
        // clear old values, so the list must cover every "?".
        statement_->tryReset();
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values[i]);
    } catch (const SQLite::Exception& failure) {
        throw connection_.errorFor(failure);
    }
}

void Query::bind(int position, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        statement_->bind(position, static_cast<int64_t>(value.toLongLong()));
        break;
    // The literal outlives the statement and needs no copy; the UTF-8 buffer is gone after the
    // call, so bind() copies it.
    default:
        // A date becomes ISO text, and no date an empty text: no column holds NULL.
        if (const QString text = value.toString(); text.isEmpty())
            statement_->bindNoCopy(position, "");
        else
            statement_->bind(position, text.toUtf8().constData());
    }
}

bool Query::next()
{
    try {
        return statement_->executeStep();
    } catch (const SQLite::Exception& failure) {
        throw connection_.errorFor(failure);
    }
}

int Query::run()
{
    next();
    // The count belongs to the last change on the connection, so this is only for changes, not for
    // queries.
    return connection_.handle.getChanges();
}

qint64 Query::scalar()
{
    return next() ? number(0) : 0;
}

RowId Query::insertedId() const
{
    return connection_.handle.getLastInsertRowid();
}

QString Query::text(int column) const
{
    return QString::fromUtf8(statement_->getColumn(column).getText());
}

qint64 Query::number(int column) const
{
    return statement_->getColumn(column).getInt64();
}

QDate Query::date(int column) const
{
    return QDate::fromString(text(column), Qt::ISODate);
}

QVariant Query::value(int column, ColumnType type) const
{
    switch (type) {
    case ColumnType::Number:
        return static_cast<int>(number(column));
    case ColumnType::Logical:
        return number(column) != 0;
    case ColumnType::Date:
        return date(column);
    case ColumnType::Text:
        break;
    }
    return text(column);
}

QString quoted(const QString& name)
{
    // Brackets rather than quotes: SQLite reads a quoted name that it does not know as a text.
    return '[' + name + ']';
}

QString insertStatement(const QString& table, const QStringList& columns)
{
    const QString places = QStringList(columns.size(), "?").join(", ");
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), quotedList(columns), places);
}

QString updateStatement(const QString& table, const QStringList& columns)
{
    // The id's "?" comes after those of the columns, so callers append it last to the values.
    return QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(table), quotedList(columns, " = ?"));
}

QString selectStatement(const QString& table, const QStringList& columns)
{
    return QString("SELECT rowid, %1 FROM %2 ").arg(quotedList(columns), quoted(table));
}

} // namespace yp
