/*
 * Turns members into JSON and back, with the reader undoing what the writer does. The reader
 * removes a member from its object as it is asked for and checks type and range on the way,
 * throwing an Error that names the key. finish() therefore belongs after the last call: whatever
 * is still in the object then is unknown.
 */
#include "report/json_members.h"

#include <algorithm>

namespace yp {

void MemberWriter::operator()(const char* key, const QColor& value)
{
    // Opaque red becomes "#ff0000", and with an alpha of 128 "#80ff0000".
    json[key] = value.isValid() ? value.name(value.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : "none";
}

void MemberWriter::operator()(const char* key, const QRectF& value, double)
{
    json[key] = QJsonArray{value.x(), value.y(), value.width(), value.height()};
}

void MemberReader::operator()(const char* key, QString& value)
{
    value = take(key, QJsonValue::String).toString(value);
}

void MemberReader::operator()(const char* key, bool& value)
{
    value = take(key, QJsonValue::Bool).toBool(value);
}

void MemberReader::operator()(const char* key, double& value, double lowest, double highest)
{
    value = take(key, QJsonValue::Double).toDouble(value);
    // The check also covers a value kept because its member is absent, so the caller's default
    // must lie in the range.
    require(value >= lowest && value <= highest, key);
}

void MemberReader::operator()(const char* key, double& value, NoneOrWithin range)
{
    (*this)(key, value, 0, range.widest);
    require(value == 0 || value >= range.finest, key);
}

void MemberReader::operator()(const char* key, int& value, double lowest, double highest)
{
    double number = value;
    (*this)(key, number, lowest, highest);
    // The range is checked before the fraction is dropped: 2.9 is read as 2.
    value = static_cast<int>(number);
}

void MemberReader::operator()(const char* key, QColor& value)
{
    const QJsonValue name = take(key, QJsonValue::String);
    if (name.isUndefined())
        return;
    value = QColor::fromString(name.toString());
    // "none" leaves the colour invalid, which is how the writer stores an invalid one.
    require(value.isValid() || name == "none", key);
}

void MemberReader::operator()(const char* key, QRectF& value, double limit)
{
    const QJsonArray sides = take(key, QJsonValue::Array).toArray();
    const auto isLength = [limit](const QJsonValue& side) { return side.isDouble() && qAbs(side.toDouble()) <= limit; };
    require(sides.size() == 4 && std::all_of(sides.begin(), sides.end(), isLength), key);
    value = {sides[0].toDouble(), sides[1].toDouble(), sides[2].toDouble(), sides[3].toDouble()};
}

QJsonValue MemberReader::take(const char* key, QJsonValue::Type type)
{
    const QJsonValue value = unread_.take(QLatin1String(key));
    require(value.isUndefined() || value.type() == type, key);
    return value;
}

void MemberReader::finish() const
{
    if (!unread_.isEmpty())
        throw Error(QString("\"%1\" is not known.").arg(unread_.begin().key()));
}

void MemberReader::require(bool valid, const char* key)
{
    if (!valid)
        throw Error(QString("\"%1\" has no valid value.").arg(key));
}

} // namespace yp
