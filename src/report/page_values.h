#pragma once

#include "report/chart.h"

#include <QHash>
#include <QString>

#include <optional>

namespace yp {

/// What a page, or one row of a list, prints. Names match whatever their letter case; an unknown one is empty.
class PageValues {
public:
    PageValues() = default;
    PageValues(std::initializer_list<std::pair<QString, QString>> texts);

    void setText(const QString& name, const QString& text) { texts_.insert(name.toLower(), text); }
    QString text(const QString& name) const { return texts_.value(name.toLower()); }
    const QHash<QString, QString>& texts() const { return texts_; }

    void setFlag(const QString& name, bool value) { flags_.insert(name.toLower(), value); }

    /// A text serves as a flag too: it is true when it is not blank.
    bool flag(const QString& name) const;

    /// Whether an object's ReportObject::printWhen holds.
    bool satisfies(const QString& condition) const;

    /// Takes over another's texts and flags, in place of any of the same names.
    void insert(const PageValues& other);

    std::optional<Chart> chart;

    bool operator==(const PageValues&) const = default;

private:
    QHash<QString, QString> texts_;
    QHash<QString, bool> flags_;
};

} // namespace yp
