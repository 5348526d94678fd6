#pragma once

#include "core/state.h"
#include "report/layout.h"
#include "store/template_catalogue.h"

namespace yp {

class Store;

/// Whom and what a sample page is for.
struct Sample {
    QString name;
    QDate date;
    Occasion occasion = Occasion::Birthday;
    QString description; ///< of an own date
    QString milestone;   ///< empty for none
};

/// Makes pages of the templates in a folder `newdata` by the program's own road, with nobody at the screen.
class SamplePages {
public:
    SamplePages(QString newdata, Store& store);

    const Template& design(const TemplateEntry& entry);
    PageValues values(const TemplateEntry& entry, const Sample& sample);
    Page page(const TemplateEntry& entry, const Sample& sample);

private:
    QString newdata_;
    Store& store_;
    std::map<QString, Template> designs_;
    Typesetter typesetter_;
};

} // namespace yp
