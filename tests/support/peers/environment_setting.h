#pragma once

#include <QString>

namespace yp::test {

/// Sets an environment variable for as long as it lives.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QString& value) : name_(name), earlier_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }

    ~EnvironmentSetting() { earlier_.isNull() ? qunsetenv(name_) : qputenv(name_, earlier_); }
    Q_DISABLE_COPY_MOVE(EnvironmentSetting)

private:
    const char* name_;
    QByteArray earlier_;
};

} // namespace yp::test
