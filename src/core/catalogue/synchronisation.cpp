#include "core/catalogue/synchronisation.h"

#include "core/catalogue/current_template.h"
#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_names.h"
#include "report/template_file.h"

namespace yp {
namespace {

using Rows = TemplateCatalogue::Rows;

/// The new template prints what its model prints, so it takes the model's content list along with its slot codes.
void takeIn(Store& store, const QString& name, const QString& modelKey)
{
    TemplateEntry entry = store.scrntabl.byKey(modelKey, Rows::WithDeleted).value_or(TemplateEntry{});
    entry.scrnname = entry.report = entry.rptdesc = entry.formname = name;
    entry.imgname.clear();
    entry.userrpt = true;
    entry.deleted = false;
    store.scrntabl.add(entry);

    if (auto chart = store.graphdetails.forTemplate(modelKey); chart && !store.graphdetails.forTemplate(name)) {
        chart->creport = name;
        store.graphdetails.add(*chart);
    }
}

void setDeleted(Store& store, TemplateEntry entry, bool deleted)
{
    entry.deleted = deleted;
    store.scrntabl.update(entry);
}

} // namespace

std::optional<QString> synchroniseCatalogue(const Session& session)
{
    Store& store = session.store;
    const QString folder = session.reportFolder();
    QStringList names = reportNamesIn(folder);
    for (QString& name : names)
        name = name.toUpper();

    QString model = session.state.current.m_scrnname;
    std::optional<QString> adopted;
    store.transact([&] {
        for (const QString& name : names) {
            if (!isTemplateName(name) || isUtilityReport(name) || isDesignCopyName(name))
                continue;
            const std::optional<TemplateEntry> entry = store.scrntabl.byReport(name, Rows::WithDeleted);
            if (!entry) {
                takeIn(store, name, model);
                if (opensAsTemplate(pathIn(folder, name + ".FRX"))) {
                    adopted = name;
                    model = name;
                }
            } else if (entry->deleted) {
                setDeleted(store, *entry, false);
            }
        }
        for (const TemplateEntry& entry : store.scrntabl.all()) {
            if (!names.contains(entry.report.trimmed().toUpper()))
                setDeleted(store, entry, true);
        }
        if (adopted)
            makeCurrent(session, *adopted, *adopted, *adopted);
    });
    return adopted;
}

} // namespace yp
