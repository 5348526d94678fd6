#include "core/catalogue/design_copy.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/slot_code.h"

#include <QFileInfo>
#include <QSet>

#include <span>

namespace yp {
namespace {

constexpr auto filePrefix = "RPT";
constexpr auto keyPrefix = "USR";
constexpr int prefixLength = 3;
constexpr int digits = 5;
constexpr int highestNumber = 99999;
constexpr int copiedSlots = 7;

int numberAfter(int number)
{
    return number % highestNumber + 1;
}

/// The first name from the counter on that is not taken, going round to the lowest after the highest.
QString freeName(const QString& prefix, const QString& counter, const QSet<QString>& taken)
{
    int number = std::clamp(counter.toInt(), 1, highestNumber);
    for (int tried = 0; tried < highestNumber; ++tried, number = numberAfter(number)) {
        if (const QString name = prefix + zeroPadded(number, digits); !taken.contains(name))
            return name;
    }
    throw Error("There is no free number for another design.");
}

QString counterAfter(const QString& name)
{
    return zeroPadded(numberAfter(name.mid(prefixLength).toInt()), digits);
}

/// The keys and file names in use, in capitals.
QSet<QString> takenNames(const Session& session)
{
    QSet<QString> names;
    for (const TemplateEntry& entry : session.store.scrntabl.all())
        names << entry.scrnname.trimmed().toUpper() << entry.report.trimmed().toUpper();
    for (const QString& file : listFiles(session.reportFolder(), "*.FR?"))
        names << QFileInfo(file).completeBaseName().toUpper();
    return names;
}

TemplateEntry rowForCopyOf(const Session& session, const TemplateEntry& design)
{
    const Settings settings = session.settings();
    const QSet<QString> taken = takenNames(session);
    TemplateEntry copy{.scrnname = freeName(keyPrefix, settings.usrscnum, taken), .cardtype = "CARD", .userrpt = true};
    copy.report = copy.rptdesc = freeName(filePrefix, settings.nextrpt, taken);
    for (const auto code : std::span(TemplateEntry::slotCodes).first(copiedSlots))
        copy.*code = design.*code;
    return copy;
}

/// The hidden row of an earlier copy is used again, so that keys stay unique and such rows do not pile up.
void enter(TemplateCatalogue& scrntabl, TemplateEntry& copy)
{
    if (const auto earlier = scrntabl.byKey(copy.scrnname, TemplateCatalogue::Rows::WithDeleted)) {
        copy.id = earlier->id;
        scrntabl.update(copy);
    } else {
        copy.id = scrntabl.add(copy);
    }
}

/// The row goes last, as it came first: whatever a crash leaves of a copy can be found through it.
void discard(const Session& session, TemplateEntry copy)
{
    for (const char* extension : {".FRT", ".FRX"})
        removeFile(templateFile(session, copy, extension));
    copy.deleted = true;
    session.store.scrntabl.update(copy);
}

/// Keeping a copy gives it a name for the template tree, which it lacks until then.
bool isUnkeptCopy(const TemplateEntry& entry)
{
    const auto isNumbered = [](const QString& name, const char* prefix) {
        return name.size() == prefixLength + digits && name.startsWith(prefix) && isDigits(name.mid(prefixLength));
    };
    return entry.userrpt && isBlank(entry.formname) && entry.rptdesc == entry.report &&
           isNumbered(entry.scrnname, keyPrefix) && isNumbered(entry.report, filePrefix);
}

} // namespace

void DesignCopy::ks_setup()
{
    const std::optional<TemplateEntry> design = currentEntry(session_);
    if (!design) {
        session_.prompts().noticeAndWait("Screen information not found.");
        return;
    }

    TemplateEntry copy = rowForCopyOf(session_, *design);
    enter(session_.store.scrntabl, copy);
    try {
        for (const char* extension : {".FRX", ".FRT"})
            copyFile(templateFile(session_, *design, extension), templateFile(session_, copy, extension));
    } catch (const Error&) {
        discard(session_, copy);
        throw;
    }
    t_scrnname_ = std::exchange(session_.state.current.m_scrnname, copy.scrnname);
    copy_ = copy;
}

void DesignCopy::rplc_rec(const QString& location, const Category& category, const QString& item)
{
    if (!copy_)
        return;
    made_chgs_ = true;
    for (const auto column : TemplateEntry::slotCodes) {
        SlotCode code = SlotCode::parse(*copy_.*column);
        if (!sameName(code.variable, location))
            continue;
        code.db_num = category.db_num;
        if (category.isNumberedList())
            code.item = zeroPadded(item.toInt(), 3);
        else if (category.isDescribed())
            code.item = "001";
        *copy_.*column = code.text();
        session_.store.scrntabl.update(*copy_);
        return;
    }
}

void DesignCopy::keepAs(const QString& rpt_name)
{
    TemplateEntry kept = copy_.value();
    kept.rptdesc = kept.formname = rpt_name;
    session_.store.transact([&] {
        session_.store.scrntabl.update(kept);
        session_.store.sysinfo.change([&](Settings& settings) {
            settings.nextrpt = counterAfter(kept.report);
            settings.usrscnum = counterAfter(kept.scrnname);
        });
    });
    copy_ = kept;
}

void DesignCopy::ks_close()
{
    made_chgs_ = false;
    const std::optional<TemplateEntry> copy = std::exchange(copy_, std::nullopt);
    if (!copy)
        return;
    session_.state.current.m_scrnname = t_scrnname_;
    if (isUnkeptCopy(*copy))
        discard(session_, *copy);
}

void discardAbandonedCopies(const Session& session)
{
    for (const TemplateEntry& entry : session.store.scrntabl.all()) {
        if (isUnkeptCopy(entry))
            discard(session, entry);
    }
}

NameVerdict checkreport(const Session& session, const QString& rpt_name)
{
    const std::optional<TemplateEntry> namesake = session.store.scrntabl.byReport(rpt_name);
    if (!namesake)
        return NameVerdict::Keep;
    if (!namesake->userrpt) {
        session.prompts().inform("This name is reserved for system report. Please use another name", "Falvoria");
        return NameVerdict::ChooseAnother;
    }
    const Answer answer = session.prompts().show(
        {"Report already exists. Overwrite?", "Falvoria", Message::Icon::Exclamation, Message::Buttons::YesNoCancel});
    return answer == Answer::Yes  ? NameVerdict::Keep
           : answer == Answer::No ? NameVerdict::DoNotKeep
                                  : NameVerdict::ChooseAnother;
}

} // namespace yp
