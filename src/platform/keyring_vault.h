#pragma once

#include "core/ports/mail.h"

#include <QByteArray>

namespace yp {

/// Seals the password with a random key. The key lives in the desktop's keyring; where none answers, in a file in
/// the user's configuration folder that only the user can read.
class KeyringVault : public PasswordVault {
public:
    KeyringVault();

    QString protect(const QString& password) override;
    std::optional<QString> reveal(const QString& stored) override;

private:
    QByteArray key_; ///< kept once known, since the password is stored at every keystroke
};

} // namespace yp
