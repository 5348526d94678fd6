/*
 * Tests that a protected password can be revealed by another KeyringVault object, and that altered
 * texts or a damaged key give nothing. A fresh object for each call stands for a later run, so the
 * key file is all they share.
 */
#include "base/files.h"
#include "platform/keyring_vault.h"
#include "support/peers/environment_setting.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QFile>

namespace yp::test {
namespace {

/// The tests run without a keyring, so the key goes to its file.
class Vault : public testing::Test {
protected:
    // The order matters: the setting and the key's path are both built from this folder.
    ScratchFolder configuration;
    EnvironmentSetting setting{"XDG_CONFIG_HOME", configuration.path()};
    const QString keyFile = configuration / "yesterpress/password.key";
};

TEST_F(Vault, GivesThePasswordBackInALaterRun)
{
    const QString stored = KeyringVault().protect("s3cret-pässword");
    const QString again = KeyringVault().protect("s3cret-pässword");

    // The same password gives a different text each time, so equal passwords do not show.
    EXPECT_NE(stored, again);
    EXPECT_FALSE(QByteArray::fromBase64(stored.toLatin1()).contains("s3cret"));
    EXPECT_EQ(KeyringVault().reveal(stored), "s3cret-pässword");
    EXPECT_EQ(KeyringVault().reveal(KeyringVault().protect("")), "");
    EXPECT_FALSE(QFile::permissions(keyFile) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Vault, GivesNothingForAnAlteredPasswordOrALostKey)
{
    const QString stored = KeyringVault().protect("s3cret");
    // A shortened text, one of the same length with its first four characters moved to the end,
    // and one that was never protected.
    for (const QString& altered : {stored.chopped(4), stored.mid(4) + stored.left(4), QString("s3cret")})
        EXPECT_EQ(KeyringVault().reveal(altered), std::nullopt);

    writeFile(keyFile, "damaged");
    EXPECT_EQ(KeyringVault().reveal(stored), std::nullopt);
    // A damaged key loses the old password but must not block a new one.
    EXPECT_EQ(KeyringVault().reveal(KeyringVault().protect("typed again")), "typed again");
}

} // namespace
} // namespace yp::test
