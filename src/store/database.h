#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace yp {

inline constexpr auto databaseFileName = "falvoria.db";

/// The recipients have a file of their own, so that they are copied, found damaged and repaired alone.
inline constexpr auto recipientsFileName = "cust.db";

/// A connection to SQLite. Every failure is thrown as an Error.
class Database {
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    /// Opens one file alone.
    Database(const QString& file, Access access);

    /// Opens the database of a data folder, with its recipients attached.
    static Database inFolder(const QString& folder, Access access = Access::ReadWrite);

    Database(Database&&) noexcept;
    ~Database();

    /// Stores all of the work or, when it throws, none of it. May be nested.
    void transact(const std::function<void()>& work);

    /// Runs statements that take no values. Only for the store's own files.
    void execute(const QString& sql);

    struct Connection;
    Connection& connection() const { return *connection_; }

private:
    std::unique_ptr<Connection> connection_;
};

} // namespace yp
