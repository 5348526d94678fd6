#pragma once

#include "core/session.h"
#include "support/fake_ports.h"
#include "support/installation.h"
#include "support/testing.h"

namespace yp::test {

/// The shipped data in a folder of the test's own, with fakes at every port. Today is 15 June 2025.
class InstalledTest : public testing::Test, protected FakePorts, protected Installation {
protected:
    /// Stores a recipient, in the name list and marked unless told otherwise.
    RowId addRecipient(const QString& name, QDate born, const std::function<void(Recipient&)>& adjust = {});

    /// The names of some recipients, as stored.
    QStringList names(RecipientSet set = RecipientSet::All) const;

    /// Sets one field of a content row, adding the row if need be.
    void setContent(const QString& table, const QString& key, const QString& column, const QString& text);

    /// Makes a template of the catalogue current, and the birthday's in the settings.
    void useTemplate(const QString& key);

    Store store{folder.dbfs()};
    State state{.graphexist = true};
};

/// For the procedures of core, without a window.
class SessionTest : public InstalledTest {
protected:
    Session session{Edition::Professional, folder, ports(), store, state};
};

} // namespace yp::test
