#pragma once

#include "store/field.h"

#include <array>
#include <optional>
#include <vector>

namespace yp {

class Database;

/// A row of `scrntabl`: what the program knows about a print template.
struct TemplateEntry {
    RowId id = 0;

    QString scrnname;     ///< key
    QString report;       ///< base name of its two files
    QString rptdesc;      ///< name as shown
    QString formname;     ///< name in the template tree
    QString imgname;      ///< sample picture in `graphics`
    QString cardtype;     ///< "CERT" or "CARD"
    bool userrpt = false; ///< the user's own
    QString category;     ///< tree folder: "B001", "A001" or "G001"
    int orderon = 0;      ///< place in that folder
    QString files_used;   ///< the content that it prints, for the user to read
    bool nograph = false; ///< it cannot carry a chart
    QString default01, default02, default03, default04, default05, default06, default07, default08, default09;
    bool deleted = false; ///< hidden until its files come back

    bool isCertificate() const { return cardtype.startsWith("CERT"); }

    /// The nine slot codes, in order.
    static constexpr std::array slotCodes{
        &TemplateEntry::default01, &TemplateEntry::default02, &TemplateEntry::default03,
        &TemplateEntry::default04, &TemplateEntry::default05, &TemplateEntry::default06,
        &TemplateEntry::default07, &TemplateEntry::default08, &TemplateEntry::default09};

    bool operator==(const TemplateEntry&) const = default;

    static constexpr auto table = "scrntabl";
    static Fields<TemplateEntry> fields();
};

/// Keys and file names are compared whole, trimmed and without regard to case.
class TemplateCatalogue {
public:
    enum class Rows { Live, WithDeleted };

    explicit TemplateCatalogue(Database& database) : database_(database) {}

    /// By `orderon`, then as stored.
    std::vector<TemplateEntry> all(Rows rows = Rows::Live) const;

    /// A live row wins over a deleted one.
    std::optional<TemplateEntry> byKey(const QString& scrnname, Rows rows = Rows::Live) const;
    std::optional<TemplateEntry> byReport(const QString& report, Rows rows = Rows::Live) const;

    RowId add(const TemplateEntry& entry);
    void update(const TemplateEntry& entry);

    /// Only for a row that nothing is to bring back: otherwise a row is marked deleted.
    void remove(const TemplateEntry& entry);

private:
    std::optional<TemplateEntry> find(const QString& column, const QString& name, Rows rows) const;

    Database& database_;
};

} // namespace yp
