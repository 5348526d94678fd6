#include "core/catalogue/synchronisation.h"

#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_names.h"

namespace yp {
namespace {

using Rows = TemplateCatalogue::Rows;

void takeIn(Store& store, const QString& name, const QString& modelKey)
{
    TemplateEntry entry = store.scrntabl.byKey(modelKey, Rows::WithDeleted).value_or(TemplateEntry{});
    entry.scrnname = entry.report = entry.rptdesc = entry.formname = name;
    entry.imgname.clear();
    entry.files_used.clear();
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

void synchroniseCatalogue(const Session& session)
{
    Store& store = session.store;
    QStringList names = reportNamesIn(session.reportFolder());
    for (QString& name : names)
        name = name.toUpper();

    CurrentTemplate current = session.state.current;
    store.transact([&] {
        for (const QString& name : names) {
            if (!isTemplateName(name) || isUtilityReport(name) || isDesignCopyName(name))
                continue;
            const std::optional<TemplateEntry> entry = store.scrntabl.byReport(name, Rows::WithDeleted);
            if (!entry) {
                takeIn(store, name, current.m_scrnname);
                current = {name, name};
            } else if (entry->deleted) {
                setDeleted(store, *entry, false);
            }
        }
        for (const TemplateEntry& entry : store.scrntabl.all()) {
            if (!names.contains(entry.report.trimmed().toUpper()))
                setDeleted(store, entry, true);
        }
    });
    session.state.current = current;
}

} // namespace yp
