#pragma once

#include "store/store.h"

#include <vector>

namespace yp {

/// How many of a line's values can be mapped.
inline constexpr int importColumns = 100;

/// A row of `custdesc`: a recipient field that a text file can fill.
struct ImportableField {
    QString field_desc;
    QString field_name;
};

std::vector<ImportableField> importableFields(Store& store);

/// The row of `map`: which column of a text file, counted from 1, fills which recipient field. Every change is stored
/// at once, and serves the next import too.
class ColumnMap {
public:
    explicit ColumnMap(Store& store);

    struct Pairing {
        const Field<Recipient>* field;
        int column;
    };

    std::vector<Pairing> pairings() const;

    void clear();
    void pair(const QString& field, int column);
    void unpair(const QString& field);

private:
    void store(const QStringList& fields, const QString& value);

    TextTable table_;
    TextRow row_;
};

} // namespace yp
