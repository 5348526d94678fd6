#pragma once

#include "make_newdata/sample_pages.h"
#include "store/store.h"
#include "support/testing.h"

namespace yp::test {

inline const QString longName = "María-José Ångström de la Peña y Łukasiewicz-Dvořák Nguyễn Jr";

/// The templates and the content as the build made them.
class Shipped : public testing::Test {
protected:
    TemplateEntry entry(const QString& key) const { return store.scrntabl.byKey(key).value(); }

    const QString newdata = builtProgramFolder() + "/newdata";
    Store store{newdata, Database::Access::ReadOnly};
    SamplePages samples{newdata, store};
    Typesetter typesetter;
};

} // namespace yp::test
