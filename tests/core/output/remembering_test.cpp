/*
 * Checks that ReadMemory, which keeps what was read from the database while it exists, never
 * changes a result. One test compares a page made with it to one made without; the other reads a
 * setting after a change and after a rollback.
 */
#include "core/catalogue/template_files.h"
#include "core/output/page_maker.h"
#include "store/read_memory.h"
#include "support/session_test.h"

namespace yp::test {
namespace {

using Remembering = SessionTest;

TEST_F(Remembering, APageLooksTheSameWhateverWasMadeBeforeIt)
{
    useTemplate("B-1");
    const TemplateEntry entry = currentEntry(session).value();
    const PageRecipient recipient{.name = "Ann Abbott", .date = {1969, 7, 20}};
    const QImage alone = PageMaker(session, entry).pageFor(recipient).toImage(72);

    const ReadMemory memory(store.database);
    PageMaker maker(session, entry);
    // Each date shares a part with July 20, 1969: the year, the month and day, or nearly all but
    // the year. A value remembered under too short a key would show up on the last page.
    for (const QDate other : {QDate(1969, 1, 2), QDate(1885, 7, 20), QDate(1970, 7, 20)})
        maker.pageFor({.name = "Bob Baker", .date = other});
    EXPECT_TRUE(maker.pageFor(recipient).toImage(72) == alone);
}

TEST_F(Remembering, NeitherAChangeNorItsRollbackIsMissed)
{
    const ReadMemory memory(store.database);
    const auto setTitle = [&](const char* title) {
        store.sysinfo.change([&](Settings& settings) { settings.usrtitle = title; });
        return store.sysinfo.read().usrtitle;
    };
    EXPECT_EQ(setTitle("Kept"), "Kept");
    // The title is read inside the transaction before the throw, so "Undone" could be remembered
    // and must be forgotten with the rollback.
    errorFrom([&] { store.transact([&] { throw Error(setTitle("Undone")); }); });
    EXPECT_EQ(store.sysinfo.read().usrtitle, "Kept");
}

} // namespace
} // namespace yp::test
