/*
 * Writes style settings into the store, asks firstTemplate which template they select, and
 * compares the key and display name it returns.
 */
#include "core/catalogue/styles.h"
#include "support/session_test.h"

namespace yp::test {

using FirstTemplate = SessionTest;

TEST_F(FirstTemplate, FollowsTheSettings)
{
    struct Case {
        const char* cardtype;
        const char* formtype;
        bool shwzodsign;
        int aln_type;
        // Key and name joined by a bar, so "GONE|" means that the key was passed on but no name
        // was found for it.
        const char* keyAndName;
    };
    const Case cases[] = {
        {"CERT", "", false, 0, "WITH_NO|News Form"}, {"CERT", "CHRONICLE ", true, 0, "CHRON|Chronicle Form"},
        {"CERT", "MINE", true, 0, "MINE|MINE"},      {"CARD", "CENTER07", true, 3, "CENTER07|Card 7,  Center"},
        {"CARD", "GONE", true, 0, "GONE|"},
    };
    for (const Case& each : cases) {
        // Every case writes all four settings, so nothing carries over from the case before.
        store.sysinfo.change([&](Settings& settings) {
            settings.cardtype = each.cardtype;
            settings.formtype = each.formtype;
            settings.shwzodsign = each.shwzodsign;
            settings.aln_type = each.aln_type;
        });
        const CurrentTemplate first = firstTemplate(store);
        EXPECT_EQ(first.m_scrnname + '|' + first.the_form, each.keyAndName);
    }
}

} // namespace yp::test
