#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <span>
#include <variant>

namespace yp {

/// Tells the rows of a table apart; 0 for a record that is not stored yet.
using RowId = qint64;

enum class ColumnType { Text, Number, Logical, Date };

/// A flag that is stored as "X" or an empty text.
template <typename Record>
struct MarkColumn {
    bool Record::*flag;
};

/// Ties a member of a record to the column of the same name.
template <typename Record>
struct Field {
    const char* name;
    std::variant<QString Record::*, int Record::*, bool Record::*, QDate Record::*, MarkColumn<Record>> member;

    ColumnType type() const
    {
        using enum ColumnType;
        constexpr ColumnType byAlternative[] = {Text, Number, Logical, Date, Text};
        return byAlternative[member.index()];
    }

    QVariant get(const Record& record) const
    {
        return std::visit([&](auto alternative) { return read(record, alternative); }, member);
    }

    void set(Record& record, const QVariant& value) const
    {
        std::visit([&](auto alternative) { write(record, alternative, value); }, member);
    }

private:
    template <typename Value>
    static QVariant read(const Record& record, Value Record::*place)
    {
        return record.*place;
    }

    static QVariant read(const Record& record, MarkColumn<Record> mark)
    {
        return record.*mark.flag ? QStringLiteral("X") : QString();
    }

    template <typename Value>
    static void write(Record& record, Value Record::*place, const QVariant& value)
    {
        record.*place = value.value<Value>();
    }

    static void write(Record& record, MarkColumn<Record> mark, const QVariant& value)
    {
        record.*mark.flag = !value.toString().trimmed().isEmpty();
    }
};

/// A record's fields, in the table's order.
template <typename Record>
using Fields = std::span<const Field<Record>>;

} // namespace yp
