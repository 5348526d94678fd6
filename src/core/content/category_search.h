#pragma once

#include "core/session.h"

namespace yp {

/// The category whose default heading begins with `whichdbf`. When there is none, a notice says so.
inline std::optional<Category> seekCategory(const Session& session, const QString& whichdbf)
{
    std::optional<Category> category = session.store.dbfs.byHeading(whichdbf);
    if (!category)
        session.prompts().noticeAndWait("Cannot find '" + whichdbf + "' in DBFS.DBF file");
    return category;
}

} // namespace yp
