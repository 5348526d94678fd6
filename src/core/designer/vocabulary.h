#pragma once

#include "core/session.h"
#include "report/template.h"

namespace yp {

/// A report variable, and what the user calls it.
struct FieldName {
    QString name;
    QString caption;
};

/// Plain words for the variables, conditions and objects of the current template.
class Vocabulary {
public:
    explicit Vocabulary(const Session& session);

    /// What the template can print. No two captions are alike.
    const std::vector<FieldName>& fields() const { return fields_; }

    /// An object's text as the user edits it: in a field, "{Sports}" for "{txt340_1}" and "[without Chart]" for
    /// "[!graphprint]". All else stays as it is.
    QString textOf(const ReportObject& object) const;

    /// The way back. A label becomes a field as soon as it names a value.
    void setText(ReportObject& object, const QString& shownText) const;

    /// "Chart" for `graphprint`.
    QString flagCaption(const QString& flag) const;

    /// "Always", or "Only without chart".
    QString conditionCaption(const QString& printWhen) const;

    /// The conditions to choose from.
    static QStringList commonConditions();

    /// By its words or content.
    QString objectCaption(const ReportObject& object) const;

private:
    void add(const QString& name, const QString& caption);
    QString captionOf(const QString& name) const;
    QString nameOf(const QString& caption) const;

    std::vector<FieldName> fields_;
};

} // namespace yp
