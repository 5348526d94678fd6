#include "core/catalogue/synchronisation.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/current_template.h"
#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_names.h"
#include "report/template_file.h"

#include <QFileInfo>

namespace yp {
namespace {

using Rows = TemplateCatalogue::Rows;

/// The catalogued template whose design file the new one repeats byte for byte, as a file copied in does. The current
/// template is asked first, since a design saved unchanged repeats it.
std::optional<TemplateEntry> originalOf(const Store& store, const QString& folder, const QString& name,
                                        const QString& currentKey)
{
    std::vector<TemplateEntry> entries = store.scrntabl.all();
    std::ranges::stable_partition(entries,
                                  [&](const TemplateEntry& entry) { return sameName(entry.scrnname, currentKey); });
    const QFileInfo copy(pathIn(folder, name + ".FRX"));
    QByteArray design;
    try {
        for (const TemplateEntry& entry : entries) {
            const QString report = entry.report.trimmed();
            if (!isPlainFileName(report) || sameName(report, name))
                continue;
            const QFileInfo original(pathIn(folder, report + ".FRX"));
            if (!original.isFile() || original.size() != copy.size())
                continue;
            if (design.isNull())
                design = readFile(copy.filePath());
            if (readFile(original.filePath()) == design)
                return entry;
        }
    } catch (const Error&) {
        // A file that cannot be read is no copy that can be told; the tree says what is wrong with it.
    }
    return {};
}

/// The new template prints what its model prints, so it takes the model's content list along with its slot codes.
void takeIn(Store& store, const QString& name, const std::optional<TemplateEntry>& model)
{
    TemplateEntry entry = model.value_or(TemplateEntry{});
    entry.id = 0;
    entry.scrnname = entry.report = entry.rptdesc = entry.formname = name;
    entry.imgname.clear();
    entry.userrpt = true;
    entry.deleted = false;
    store.scrntabl.add(entry);

    if (!model)
        return;
    if (auto chart = store.graphdetails.forTemplate(model->scrnname); chart && !store.graphdetails.forTemplate(name)) {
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

std::optional<QString> synchroniseCatalogue(const Session& session, Adoption adoption)
{
    Store& store = session.store;
    const QString folder = session.reportFolder();
    QStringList names = reportNamesIn(folder);
    for (QString& name : names)
        name = name.toUpper();

    QString current = session.state.current.m_scrnname;
    std::optional<QString> adopted;
    store.transact([&] {
        for (const QString& name : names) {
            if (!isTemplateName(name) || isUtilityReport(name) || isDesignCopyName(name))
                continue;
            const std::optional<TemplateEntry> entry = store.scrntabl.byReport(name, Rows::WithDeleted);
            if (!entry) {
                std::optional<TemplateEntry> model = originalOf(store, folder, name, current);
                takeIn(store, name, model ? model : store.scrntabl.byKey(current, Rows::WithDeleted));
                if (opensAsTemplate(pathIn(folder, name + ".FRX"))) {
                    adopted = name;
                    current = name;
                }
            } else if (entry->deleted) {
                setDeleted(store, *entry, false);
            }
        }
        for (const TemplateEntry& entry : store.scrntabl.all()) {
            if (!names.contains(entry.report.trimmed().toUpper()))
                setDeleted(store, entry, true);
        }
        if (adopted && adoption == Adoption::ForTheOccasion)
            makeCurrent(session, *adopted, *adopted, *adopted);
        else if (adopted)
            makeCurrentForTheRun(session, *adopted, *adopted);
    });
    return adopted;
}

} // namespace yp
