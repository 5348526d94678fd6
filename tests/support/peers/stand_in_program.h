#pragma once

#include "core/ports/mail.h"
#include "support/peers/environment_setting.h"
#include "support/scratch_folder.h"

#include <QList>

namespace yp::test {

/// While it lives, a script that records its arguments is found in place of the named program.
class StandInProgram {
public:
    /// `then` is what the script does afterwards, as in "exit 3".
    explicit StandInProgram(const QString& name, const QByteArray& then = {});

    /// The arguments of each call.
    QList<QStringList> calls() const;

private:
    ScratchFolder folder_;
    EnvironmentSetting path_;
};

/// Stands in for xdg-email.
class StandInMailClient : public StandInProgram {
public:
    explicit StandInMailClient(const QByteArray& then = {}) : StandInProgram("xdg-email", then) {}

    /// What it was asked to compose. The attachments are the paths it was given.
    QList<Mail> mails() const;
};

} // namespace yp::test
