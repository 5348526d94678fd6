#include "store/chart_settings.h"

#include "store/record_sql.h"

namespace yp {

Fields<ChartSettings> ChartSettings::fields()
{
    static constexpr Field<ChartSettings> all[] = {
        {"creport", &ChartSettings::creport}, {"ccolor", &ChartSettings::ccolor},
        {"cheader", &ChartSettings::cheader}, {"cmeasure", &ChartSettings::cmeasure},
        {"nograph", &ChartSettings::nograph},
    };
    return all;
}

std::vector<ChartSettings> ChartSettingsTable::all() const
{
    return selectRecords<ChartSettings>(database_, "ORDER BY upper(creport), rowid");
}

std::optional<ChartSettings> ChartSettingsTable::forTemplate(const QString& creport) const
{
    return selectRecord<ChartSettings>(database_, "WHERE upper(creport) = upper(?) ORDER BY rowid",
                                       {creport.trimmed()});
}

RowId ChartSettingsTable::add(const ChartSettings& settings)
{
    return insertRecord(database_, settings);
}

void ChartSettingsTable::update(const ChartSettings& settings)
{
    updateRecord(database_, settings);
}

} // namespace yp
