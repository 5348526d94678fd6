#pragma once

#include "base/error.h"

#include <QDate>
#include <QString>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "no date");
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace yp::test {

/// The root of the source tree.
QString sourceFolder();

/// The program folder that the build lays out. Only to be read.
QString builtProgramFolder();

/// Matches a QString that holds the given text.
MATCHER_P(HasText, text, "holds " + testing::PrintToString(QString(text)))
{
    return arg.contains(QString(text));
}

/// The message of the Error that an action throws; empty when it throws none.
template <typename Action>
QString errorFrom(Action action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

} // namespace yp::test
