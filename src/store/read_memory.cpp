/*
 * Switches a connection's memory of looked-up rows on for the lifetime of one object, and finds
 * the slot where the result of a look-up is kept.
 */
#include "store/read_memory.h"

#include "store/sql.h"

#include <sqlite3.h>

namespace yp {

ReadMemory::ReadMemory(Database& database)
    : database_(database), openRead_(std::make_unique<Query>(database, "SELECT 1 FROM sqlite_master"))
{
    // Stops at the first row, so that the unfinished SELECT goes on holding SQLite's shared lock.
    openRead_->next();
    database_.connection().remembered = Database::Connection::Remembered{};
}

ReadMemory::~ReadMemory()
{
    database_.connection().remembered.reset();
}

std::any* placeInMemory(const Database& database, QAnyStringView table, const QString& clause,
                        const QVariantList& values)
{
    Database::Connection& connection = database.connection();
    // What is read inside a transaction may yet be rolled back.
    if (!connection.remembered || sqlite3_get_autocommit(connection.handle.getHandle()) == 0)
        return nullptr;

    auto& [changes, results] = *connection.remembered;
    // The total moves with the rows this connection changes, so an unchanged total lets the
    // results stand.
    if (std::exchange(changes, connection.handle.getTotalChanges()) != connection.handle.getTotalChanges())
        results.clear();
    // Null characters keep the parts apart: the values "a", "bc" and "ab", "c" give different
    // keys.
    QString key = table.toString() + QChar::Null + clause;
    for (const QVariant& value : values)
        key.append(QChar::Null).append(value.toString());
    return &results[key];
}

} // namespace yp
