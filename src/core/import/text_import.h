#pragma once

#include "core/session.h"
#include "store/delimited_text.h"

#include <optional>

namespace yp {

/// The rows of a text file that waits to be imported. Only the file's text is held; rows are parsed when asked for.
class StagedFile {
public:
    /// Without rows.
    StagedFile() = default;

    /// Reads and checks the whole file. Throws an Error that names it when it is unreadable or damaged.
    explicit StagedFile(const QString& path);

    int rowCount() const { return rowCount_; }

    /// Counted from 0; without values when there is no such row.
    DelimitedRecord row(int number) const;

    /// Hands over the rows from `first` on, for as long as `visit` gives true.
    void visitRows(int first, const std::function<bool(const DelimitedRecord&)>& visit) const;

private:
    std::optional<DelimitedReader> start_;
    int rowCount_ = 0;
};

/// Adds a recipient, by the stored ColumnMap, for each row that has a name or a birth date. One transaction.
void importRows(const Session& session, const StagedFile& file, bool skipFirst);

} // namespace yp
