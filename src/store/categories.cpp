#include "store/categories.h"

#include "store/record_sql.h"

namespace yp {

Fields<Category> Category::fields()
{
    static constexpr Field<Category> all[] = {
        {"db_num", &Category::db_num},   {"dbfname", &Category::dbfname},   {"defaultdbf", &Category::defaultdbf},
        {"newdbf", &Category::newdbf},   {"dbf_type", &Category::dbf_type}, {"index01", &Category::index01},
        {"index02", &Category::index02},
    };
    return all;
}

std::vector<Category> CategoryCatalogue::all() const
{
    return selectRecords<Category>(database_, "ORDER BY defaultdbf, rowid");
}

std::optional<Category> CategoryCatalogue::byNumber(const QString& db_num) const
{
    return selectRecord<Category>(database_, "WHERE db_num = ? ORDER BY rowid", {db_num.trimmed()});
}

std::optional<Category> CategoryCatalogue::byHeading(const QString& whichdbf) const
{
    return selectRecord<Category>(database_, "WHERE instr(defaultdbf, ?) = 1 ORDER BY defaultdbf, rowid", {whichdbf});
}

void CategoryCatalogue::update(const Category& category)
{
    updateRecord(database_, category);
}

} // namespace yp
