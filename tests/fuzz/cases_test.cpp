#include "base/files.h"
#include "fuzz/readers.h"
#include "support/testing.h"

#include <QElapsedTimer>

namespace yp::test {
namespace {

/// The cases are the fuzzers' seeds, which must be read, and what the fuzzers once found, which may be refused.
void replay(const QString& reader, bool (*tryInput)(const QByteArray&))
{
    const QString folder = sourceFolder() + "/tests/fuzz/cases/" + reader;
    ASSERT_FALSE(listFiles(folder, "seed-*").isEmpty());
    for (const QString& name : listFiles(folder)) {
        SCOPED_TRACE(name);
        QElapsedTimer timer;
        timer.start();
        const bool wasRead = tryInput(readFile(pathIn(folder, name)));
        EXPECT_TRUE(wasRead || !name.startsWith("seed-"));
        EXPECT_LT(timer.elapsed(), 20'000);
    }
}

TEST(FuzzCases, Tables)
{
    replay("dbf", tryDbf);
}

TEST(FuzzCases, DelimitedText)
{
    replay("delimited", tryDelimited);
}

TEST(FuzzCases, Templates)
{
    replay("template", tryTemplate);
}

} // namespace
} // namespace yp::test
