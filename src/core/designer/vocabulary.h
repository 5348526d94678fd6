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

    /// A field's text with "{Sports}" for "{txt340_1}", and back. All else stays as it is.
    QString inPlainWords(const QString& fieldText) const;
    QString fromPlainWords(const QString& shownText) const;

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

    std::vector<FieldName> fields_;
};

} // namespace yp
