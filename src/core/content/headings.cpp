/*
 * Loads the categories whose heading can be changed, and writes a list of them back in a single
 * transaction.
 */
#include "core/content/headings.h"

namespace yp {

std::vector<Category> categoriesWithHeadings(Store& store)
{
    std::vector<Category> categories = store.dbfs.all();
    std::erase_if(categories,
                  [](const Category& each) { return each.isNumberedList() || each.dbf_type.trimmed() == "0"; });
    return categories;
}

void saveHeadings(Store& store, const std::vector<Category>& categories)
{
    // One failed update must leave no heading changed.
    store.transact([&] {
        for (const Category& category : categories)
            store.dbfs.update(category);
    });
}

} // namespace yp
