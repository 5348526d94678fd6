#pragma once

#include "base/error.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QStringList>

// A reader and a writer with the same calls, so that one function lists a type's members for both directions.
namespace yp {

/// The range of a width by which the drawing divides: 0 for none, or from `finest` to `widest`.
struct NoneOrWithin {
    double finest;
    double widest;
};

class MemberWriter {
public:
    void operator()(const char* key, const QString& value) { json[key] = value; }
    void operator()(const char* key, bool value) { json[key] = value; }
    void operator()(const char* key, double value, double, double) { json[key] = value; }
    void operator()(const char* key, double value, NoneOrWithin) { json[key] = value; }
    void operator()(const char* key, const QColor& value);
    void operator()(const char* key, const QRectF& value, double limit);

    template <typename Enum>
    void operator()(const char* key, Enum value, const QStringList& names)
    {
        json[key] = names[static_cast<int>(value)];
    }

    QJsonObject json;
};

/// A member that is absent keeps its value.
class MemberReader {
public:
    explicit MemberReader(QJsonObject json) : unread_(std::move(json)) {}

    void operator()(const char* key, QString& value);
    void operator()(const char* key, bool& value);
    void operator()(const char* key, double& value, double lowest, double highest);
    void operator()(const char* key, double& value, NoneOrWithin range);
    void operator()(const char* key, int& value, double lowest, double highest);
    void operator()(const char* key, QColor& value);
    void operator()(const char* key, QRectF& value, double limit);

    template <typename Enum>
    void operator()(const char* key, Enum& value, const QStringList& names)
    {
        QString name = names[static_cast<int>(value)];
        (*this)(key, name);
        require(names.contains(name), key);
        value = static_cast<Enum>(names.indexOf(name));
    }

    /// Undefined when the member is absent.
    QJsonValue take(const char* key, QJsonValue::Type type);

    /// Throws when a member was not asked for.
    void finish() const;

    static void require(bool valid, const char* key);

private:
    QJsonObject unread_;
};

} // namespace yp
