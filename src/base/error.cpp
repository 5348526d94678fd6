#include "base/error.h"

#include <QRegularExpression>

namespace yp {

Error::Error(const QString& message, Kind kind, std::source_location where)
    : std::runtime_error(message.toStdString()), kind_(kind), where_(where)
{
}

bool Error::isForTheUser() const
{
    return kind_ == Kind::Recognised || kind_ == Kind::DiskFull || kind_ == Kind::FileAccess;
}

QString Error::forTheUser() const
{
    // File and database failures are thrown far from what the user did, so the advice is added here.
    switch (kind_) {
    case Kind::DiskFull:
        // Every write is whole or not at all, so a full disk never costs what was stored; the user should know that.
        return message() + "\n\nThe disk is full. Nothing that was stored before is lost. Make room on the disk, then "
                           "try again.";
    case Kind::FileAccess:
        return message() +
               "\n\nClose any other program that uses the file, make sure you may write to its folder, then try again.";
    default:
        return message();
    }
}

QString Error::method() const
{
    static const QRegularExpression nameBeforeParameters(R"(([\w~]+)\()");
    const QString signature = QString::fromUtf8(where_.function_name());
    const QRegularExpressionMatch match = nameBeforeParameters.match(signature);
    return match.hasMatch() ? match.captured(1) : signature;
}

} // namespace yp
