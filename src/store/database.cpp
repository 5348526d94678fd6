#include "store/database.h"

#include "base/files.h"
#include "store/sql.h"
#include "store/text_functions.h"

#include <sqlite3.h>

namespace yp {
namespace {

constexpr int busyTimeoutMs = 2000;
constexpr int recipientsCacheKiB = 48 * 1024;

int openFlags(Database::Access access)
{
    switch (access) {
    case Database::Access::ReadOnly:
        return SQLite::OPEN_READONLY;
    case Database::Access::ReadWrite:
        return SQLite::OPEN_READWRITE;
    case Database::Access::Create:
        break;
    }
    return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
}

Error::Kind kindOf(const SQLite::Exception& failure)
{
    const int code = failure.getErrorCode();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_READONLY || code == SQLITE_PERM)
        return Error::Kind::FileAccess;
    const bool full = code == SQLITE_FULL || failure.getExtendedErrorCode() == SQLITE_IOERR_WRITE; // as over a quota
    return full ? Error::Kind::DiskFull : Error::Kind::General;
}

Error databaseError(const QString& name, const SQLite::Exception& failure,
                    std::source_location where = std::source_location::current())
{
    const Error::Kind kind = kindOf(failure);
    // "database or disk is full" would read as damaged data; the advice that follows names the disk.
    if (kind == Error::Kind::DiskFull)
        return Error(QString("Cannot save %1.").arg(name), kind, where);
    return Error(QString("Cannot use %1: %2").arg(name, failure.what()), kind, where);
}

} // namespace

Error Database::Connection::errorFor(const SQLite::Exception& failure, std::source_location where) const
{
    return databaseError(name, failure, where);
}

Database::Database(const QString& file, Access access)
{
    try {
        SQLite::Database handle(file.toStdString(), openFlags(access) | SQLite::OPEN_NOMUTEX, busyTimeoutMs);
        addTextFunctions(handle.getHandle());
        connection_ = std::make_unique<Connection>(Connection{std::move(handle), file, {}});
    } catch (const SQLite::Exception& failure) {
        throw databaseError(file, failure);
    }
}

Database Database::inFolder(const QString& folder, Access access)
{
    Database database(pathIn(folder, databaseFileName), access);
    database.execute("PRAGMA schema_version"); // the first read, which names this file if it is no database

    const QString recipients = pathIn(folder, recipientsFileName);
    database.connection_->name = recipients;
    Query(database, "ATTACH DATABASE ? AS recipients", {recipients}).run();
    // Room for the indexes of a long list, which an import or a search would otherwise read and write many times over.
    database.execute(QString("PRAGMA recipients.cache_size = -%1").arg(recipientsCacheKiB));
    database.connection_->name = "the data in " + folder;
    return database;
}

Database::Database(Database&&) noexcept = default;
Database::~Database() = default;

void Database::transact(const std::function<void()>& work)
{
    sqlite3* handle = connection_->handle.getHandle();
    const bool outermost = sqlite3_get_autocommit(handle) != 0;
    execute("SAVEPOINT work");
    try {
        work();
        execute("RELEASE work");
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, so this may fail without harm.
        connection_->handle.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        throw;
    }
}

void Database::execute(const QString& sql)
{
    try {
        connection_->handle.exec(sql.toStdString());
    } catch (const SQLite::Exception& failure) {
        throw connection_->errorFor(failure);
    }
}

} // namespace yp
