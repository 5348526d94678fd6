#pragma once

#include "store/field.h"

#include <optional>
#include <vector>

namespace yp {

class Database;

/// A row of `graphdetails`: how a template draws its chart.
struct ChartSettings {
    RowId id = 0;

    QString creport; ///< the template's key
    QString ccolor;  ///< nine colours joined by "~", each red + 256 green + 65536 blue
    QString cheader;
    QString cmeasure;
    int nograph = 0; ///< 1: the shared birthdays print in the chart's place

    bool operator==(const ChartSettings&) const = default;

    static constexpr auto table = "graphdetails";
    static Fields<ChartSettings> fields();
};

class ChartSettingsTable {
public:
    explicit ChartSettingsTable(Database& database) : database_(database) {}

    /// By template key.
    std::vector<ChartSettings> all() const;

    /// The key is compared trimmed and without regard to case.
    std::optional<ChartSettings> forTemplate(const QString& creport) const;

    RowId add(const ChartSettings& settings);
    void update(const ChartSettings& settings);

private:
    Database& database_;
};

} // namespace yp
