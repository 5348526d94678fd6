#pragma once

#include <QString>

#include <functional>

namespace yp {

/// Shows at once what a long piece of work is doing.
using Progress = std::function<void(const QString&)>;

/// "Creating Files ...3 of 12".
inline QString countedStep(const QString& text, qsizetype number, qsizetype count)
{
    return text + QString("%1 of %2").arg(number).arg(count);
}

} // namespace yp
