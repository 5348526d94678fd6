#pragma once

#include "store/categories.h"
#include "store/chart_settings.h"
#include "store/database.h"
#include "store/recipients.h"
#include "store/settings.h"
#include "store/template_catalogue.h"
#include "store/text_table.h"

namespace yp {

/// The tables of a data folder, under their own names. Nothing is buffered: a change is on disk when its call, or
/// the transaction around it, returns.
class Store {
public:
    explicit Store(const QString& folder, Database::Access access = Database::Access::ReadWrite)
        : database(Database::inFolder(folder, access))
    {
    }

    Q_DISABLE_COPY_MOVE(Store)

    void transact(const std::function<void()>& work) { database.transact(work); }

    /// A content table or another table of texts.
    TextTable table(const QString& name) { return {database, name}; }

    Database database;
    SettingsTable sysinfo{database};
    RecipientTable cust{database};
    TemplateCatalogue scrntabl{database};
    CategoryCatalogue dbfs{database};
    ChartSettingsTable graphdetails{database};
};

} // namespace yp
