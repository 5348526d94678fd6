/*
 * Exports the marked recipients to a text file and compares the whole result, down to the CR LF
 * that ends each line.
 */
#include "core/recipients/export.h"
#include "support/session_test.h"

namespace yp::test {
namespace {

using Export = SessionTest;

TEST_F(Export, WritesTwentyValuesForEachMarkedRecipientInListOrder)
{
    const QString file = home / "export.txt";
    exportMarked(store, file);
    EXPECT_EQ(readFile(file), "");

    addRecipient("Zoë \"Zo\" Young", {1950, 7, 4}, [](Recipient& row) {
        row.gender = "Female";
        row.addr1 = "zo@example.com";
        row.fax = "555";
        row.lastprint = {2024, 7, 1};
        // Clearing chosen does not keep this recipient out; picked decides, as the third recipient
        // shows.
        row.chosen = false;
    });
    addRecipient("Al Able", {});
    addRecipient("Not Marked", {}, [](Recipient& row) { row.picked = false; });
    exportMarked(store, file);
    // Able comes before Young although it was added later. An empty date is written as blanks and
    // slashes, but lastprint, the last value, stands unquoted as 20240701 or as nothing.
    EXPECT_EQ(QString(readFile(file)),
              R"("","Al Able","Al","Able","  /  /","  /  /","","  /  /","","","","","","","","","","","",)"
              "\r\n"
              R"("Female","Zoë ""Zo"" Young","Zoë ""Zo""","Young","07/04/1950","  /  /","","  /  /",)"
              R"("zo@example.com","","","","","","","","","","555",20240701)"
              "\r\n");
}

} // namespace
} // namespace yp::test
