#pragma once

#include "store/field.h"

#include <optional>
#include <vector>

namespace yp {

class Database;

/// A row of `dbfs`: a category of content, or another table that is re-indexed with them.
struct Category {
    RowId id = 0;

    QString db_num;     ///< two digits, as slot codes name it
    QString dbfname;    ///< its table
    QString defaultdbf; ///< shipped heading, by which it is found
    QString newdbf;     ///< the user's heading; blank for the shipped one
    QString dbf_type;   ///< "1" described, "2" numbered list, "0" no heading to edit, else plain
    QString index01;    ///< the index by which its rows are found
    QString index02;

    /// The heading that prints.
    QString heading() const { return newdbf.trimmed().isEmpty() ? defaultdbf : newdbf; }

    bool isDescribed() const { return dbf_type.trimmed() == "1"; }
    bool isNumberedList() const { return dbf_type.trimmed() == "2"; }

    static constexpr auto table = "dbfs";
    static Fields<Category> fields();
};

class CategoryCatalogue {
public:
    explicit CategoryCatalogue(Database& database) : database_(database) {}

    /// By default heading.
    std::vector<Category> all() const;

    std::optional<Category> byNumber(const QString& db_num) const;

    /// The first whose default heading begins with the key.
    std::optional<Category> byHeading(const QString& whichdbf) const;

    void update(const Category& category);

private:
    Database& database_;
};

} // namespace yp
