#pragma once

#include "screens/output/output_windows.h"
#include "support/window_test.h"

namespace yp::test {

/// The professional edition, started, with a birthday certificate as its template.
class OutputTest : public WindowTest {
protected:
    explicit OutputTest(Edition gversion = Edition::Professional)
    {
        start(gversion);
        useTemplate("B-1");
    }

    /// Marks recipients with an address each, born a year apart.
    void mark(const QStringList& names)
    {
        QDate born(1968, 7, 20);
        for (const QString& name : names) {
            born = born.addYears(1);
            addRecipient(name, born, [](Recipient& row) {
                row.addr1 = row.f_name.toLower() + "@example.com";
                row.addr2 = "14 Orchard Lane";
                row.city = "Springfield";
                row.state = "IL";
                row.zip = "62704";
            });
        }
    }

    /// A script that only presses a button.
    std::function<void()> clicking(const QString& button)
    {
        return [this, button] { click(button); };
    }
};

} // namespace yp::test
