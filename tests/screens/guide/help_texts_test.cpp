#include "base/files.h"
#include "base/text.h"
#include "support/session_test.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace yp::test {
namespace {

using HelpTexts = InstalledTest;

/// The keys that stand in the windows' sources as the argument of a request.
QStringList keysWrittenOut()
{
    static const QRegularExpression request(R"re(\bhelp(?:Request|Button|Text)\((?:[^",)]*, )?"(\w+)")re");
    QStringList keys;
    for (QDirIterator files(sourceFolder() + "/src/screens", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        for (const QRegularExpressionMatch& match : request.globalMatch(QString::fromUtf8(readFile(files.next()))))
            keys << match.captured(1);
    }
    return keys;
}

TEST_F(HelpTexts, EveryKeyThatAWindowAsksForHasATextOfItsOwn)
{
    QStringList keys = keysWrittenOut();
    ASSERT_THAT(keys, testing::IsSupersetOf({"scrn1101", "milestn"}));
    keys += {"scrn1001", "crad1001", "falv1001", "printopt", "printopt3", "scrn0892", "scrn0893", "dfltrpts"};
    for (int editor = 310; editor <= 322; ++editor)
        keys << "scrn0" + QString::number(editor);

    // Sought exactly: a request alone would settle for a longer key's text.
    for (const QString& key : keys) {
        const std::optional<TextRow> row = store.table("cardhelp").find(key);
        EXPECT_TRUE(row && !isBlank((*row)["cardhelp"])) << key;
    }
}

} // namespace
} // namespace yp::test
