#pragma once

#include <QtGlobal>

#include <memory>

namespace yp {

class Database;
class Query;

/// While it lives, a row that is looked up again comes from memory. Any change made through this database starts the
/// memory over, and other connections cannot write: it is for one piece of work, such as a print run.
class ReadMemory {
public:
    explicit ReadMemory(Database& database);
    ~ReadMemory();
    Q_DISABLE_COPY_MOVE(ReadMemory)

private:
    Database& database_;
    std::unique_ptr<Query> openRead_; ///< keeps the file locked, which each look-up would otherwise do for itself
};

} // namespace yp
