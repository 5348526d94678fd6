/*
 * Reads another installation's template catalogue and merges single rows of it into ours. The
 * constructor loads the table, and takeOver then finds the row for one template file, settles its
 * key, saves it and moves the user's counters on. Deleted rows of the earlier catalogue are
 * ignored.
 */
#include "core/import/earlier_catalogue.h"

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "core/catalogue/design_numbers.h"
#include "store/transfer.h"

#include <algorithm>

namespace yp {
namespace {

bool isKeyFreeFor(const Store& store, const TemplateEntry& entry)
{
    const auto holdsKey = [&](const TemplateEntry& other) {
        // An entry's own row does not count against it, so a template taken over again can keep
        // its key. Deleted rows of other templates do count.
        return other.id != entry.id && sameName(other.scrnname, entry.scrnname);
    };
    return !isBlank(entry.scrnname) &&
           std::ranges::none_of(store.scrntabl.all(TemplateCatalogue::Rows::WithDeleted), holdsKey);
}

/// Moves a counter past the number in a name that it could give out itself, such as RPT00007.
void advancePast(QString& counter, const NumberedNames& names, const QString& name)
{
    const std::optional<int> number = names.numberIn(name);
    // With the counter at 5, number 7 moves it to 8, while number 3 leaves it alone.
    if (number && *number >= counter.toInt() && *number < highestDesignNumber)
        counter = designCounter(*number + 1);
}

} // namespace

EarlierCatalogue::EarlierCatalogue(const QString& file) : SourceScrntabl_(readForeignTable(file, TemplateEntry::table))
{
    if (SourceScrntabl_.columnIndex(u"report") < 0)
        throw Error(QString("%1 is not a catalogue of templates.").arg(file));
}

void EarlierCatalogue::takeOver(Store& store, const QString& report) const
{
    const auto earlier = std::ranges::find_if(SourceScrntabl_.rows, [&](const DbfRow& row) {
        return !row.deleted && sameName(SourceScrntabl_.value(row, u"report").toString(), report);
    });
    if (earlier == SourceScrntabl_.rows.end())
        return;

    const TemplateEntry own =
        store.scrntabl.byReport(report, TemplateCatalogue::Rows::WithDeleted).value_or(TemplateEntry());
    // Starting from our own row for this file, even a deleted one, makes a repeated import update
    // that row and bring it back instead of adding a second.
    TemplateEntry entry = own;
    copyFields(SourceScrntabl_, *earlier, entry);
    entry.scrnname = entry.scrnname.trimmed();
    entry.report = entry.report.trimmed();
    entry.files_used = own.files_used;
    entry.userrpt = true;
    entry.deleted = false;
    if (isBlank(entry.formname))
        entry.formname = entry.report;
    if (!isPlainFileName(entry.imgname.trimmed()))
        entry.imgname.clear();
    // The key from the earlier catalogue is tested first. If it is blank or taken, numbers are
    // tried upwards from the user's counter, such as 12 and then 13.
    for (int number = store.sysinfo.read().usrscnum.toInt(); !isKeyFreeFor(store, entry); ++number)
        entry.scrnname = designKeys.name(number);

    if (entry.id)
        store.scrntabl.update(entry);
    else
        store.scrntabl.add(entry);

    // The next card design that the user keeps must not take this one's key or files.
    store.sysinfo.change([&](Settings& settings) {
        advancePast(settings.usrscnum, designKeys, entry.scrnname);
        advancePast(settings.nextrpt, designFiles, entry.report);
    });
}

} // namespace yp
