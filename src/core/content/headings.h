#pragma once

#include "store/store.h"

namespace yp {

inline constexpr int longestHeading = 25;

/// The categories whose heading the user may change, by default heading.
std::vector<Category> categoriesWithHeadings(Store& store);

/// Stores all of them or none.
void saveHeadings(Store& store, const std::vector<Category>& categories);

} // namespace yp
