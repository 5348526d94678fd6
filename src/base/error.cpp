#include "base/error.h"

#include <QRegularExpression>

namespace yp {

Error::Error(const QString& message, Kind kind, std::source_location where)
    : std::runtime_error(message.toStdString()), kind_(kind), where_(where)
{
}

QString Error::method() const
{
    static const QRegularExpression nameBeforeParameters(R"(([\w~]+)\()");
    const QString signature = QString::fromUtf8(where_.function_name());
    const QRegularExpressionMatch match = nameBeforeParameters.match(signature);
    return match.hasMatch() ? match.captured(1) : signature;
}

} // namespace yp
