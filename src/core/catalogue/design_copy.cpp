/*
 * Lets the user alter a design on a numbered copy, leaving the original as it is. ks_setup()
 * enters a catalogue row, copies the two files and makes the copy current; rplc_rec() changes its
 * slots, keepAs() names it, and ks_close() returns to the earlier template and discards a copy
 * that was not named. A blank form name marks a copy as unkept, which also lets
 * discardAbandonedCopies() find what an interrupted session left.
 */
#include "core/catalogue/design_copy.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_files.h"
#include "core/catalogue/template_names.h"
#include "core/fill/slot_code.h"

#include <QFileInfo>
#include <QSet>

#include <span>

namespace yp {
namespace {

// How many slot columns, from the first on, a copy takes over; any after them keep their defaults.
constexpr int copiedSlots = 7;

int numberAfter(int number)
{
    // The highest number goes round to 1, and 0 also gives 1.
    return number % highestDesignNumber + 1;
}

/// The first name from the counter on that is not taken, going round to the lowest after the highest.
QString freeName(const NumberedNames& names, const QString& counter, const QSet<QString>& taken)
{
    // A counter that is empty or no number reads as 0 and is raised to 1.
    int number = std::clamp(counter.toInt(), 1, highestDesignNumber);
    for (int tried = 0; tried < highestDesignNumber; ++tried, number = numberAfter(number)) {
        if (const QString name = names.name(number); !taken.contains(name))
            return name;
    }
    throw Error("There is no free number for another design.");
}

QString counterAfter(const NumberedNames& names, const QString& name)
{
    // A name that bears no number sets the counter back to 1.
    return designCounter(numberAfter(names.numberIn(name).value_or(0)));
}

/// The keys and file names in use, in capitals.
QSet<QString> takenNames(const Session& session)
{
    // The set compares exactly, hence the capitals throughout.
    QSet<QString> names;
    for (const TemplateEntry& entry : session.store.scrntabl.all())
        names << entry.scrnname.trimmed().toUpper() << entry.report.trimmed().toUpper();
    // Files count as well as rows, so that a copy never takes the name of a template file that no
    // row mentions.
    for (const QString& file : listFiles(session.reportFolder(), "*.FR?"))
        names << QFileInfo(file).completeBaseName().toUpper();
    return names;
}

TemplateEntry rowForCopyOf(const Session& session, const TemplateEntry& design)
{
    const Settings settings = session.settings();
    const QSet<QString> taken = takenNames(session);
    TemplateEntry copy{.scrnname = freeName(designKeys, settings.usrscnum, taken), .cardtype = "CARD", .userrpt = true};
    // Equal description and file name, with the form name left unset, are what isUnkeptCopy()
    // looks for.
    copy.report = copy.rptdesc = freeName(designFiles, settings.nextrpt, taken);
    for (const auto code : std::span(TemplateEntry::slotCodes).first(copiedSlots))
        copy.*code = design.*code;
    return copy;
}

/// The hidden row of an earlier copy is used again, so that keys stay unique and such rows do not pile up.
void enter(TemplateCatalogue& scrntabl, TemplateEntry& copy)
{
    if (const auto earlier = scrntabl.byKey(copy.scrnname, TemplateCatalogue::Rows::WithDeleted)) {
        // Taking over the id makes the update replace the old row instead of adding a second one
        // with the same key.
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
    // The number tests spare a user's template whose key or file name is not of the numbered
    // pattern, even if its form name is blank.
    return entry.userrpt && isBlank(entry.formname) && entry.rptdesc == entry.report &&
           designKeys.numberIn(entry.scrnname) && designFiles.numberIn(entry.report);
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
    // The row must exist before the files do, so that a copy cut short can still be found and
    // discarded.
    enter(session_.store.scrntabl, copy);
    try {
        for (const char* extension : {".FRX", ".FRT"})
            copyFile(templateFile(session_, *design, extension), templateFile(session_, copy, extension));
    } catch (const Error&) {
        // The session has not been switched yet, so after a failed copy the earlier template is
        // still current and no design is open.
        discard(session_, copy);
        throw;
    }
    // Remembers the earlier key for ks_close(). There is room for one only, so close a design
    // before setting up the next.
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
        // Only the first slot whose variable matches the location is changed.
        if (!sameName(code.variable, location))
            continue;
        code.db_num = category.db_num;
        // Item "7" is stored as "007". A category neither numbered nor described leaves the slot's
        // item as it was.
        if (category.isNumberedList())
            code.item = zeroPadded(item.toInt(), 3);
        else if (category.isDescribed())
            code.item = "001";
        *copy_.*column = code.text();
        // Stored at once, so the row agrees with the open copy after each replacement.
        session_.store.scrntabl.update(*copy_);
        return;
    }
}

void DesignCopy::keepAs(const QString& rpt_name)
{
    if (!copy_)
        throw Error("The design is no longer open.");
    // Works on a second copy: if storing throws, copy_ still counts as unkept and ks_close()
    // discards it.
    TemplateEntry kept = *copy_;
    kept.rptdesc = kept.formname = rpt_name;
    session_.store.transact([&] {
        session_.store.scrntabl.update(kept);
        session_.store.sysinfo.change([&](Settings& settings) {
            // The counters move on only when a design is kept, so the numbers of a discarded copy
            // can be used again.
            settings.nextrpt = counterAfter(designFiles, kept.report);
            settings.usrscnum = counterAfter(designKeys, kept.scrnname);
        });
    });
    copy_ = kept;
}

void DesignCopy::ks_close()
{
    made_chgs_ = false;
    // Emptied first, so that a second close finds nothing to do.
    const std::optional<TemplateEntry> copy = std::exchange(copy_, std::nullopt);
    if (!copy)
        return;
    // The earlier template comes back even when the copy was kept; keeping does not make it
    // current.
    session_.state.current.m_scrnname = t_scrnname_;
    if (isUnkeptCopy(*copy))
        discard(session_, *copy);
}

void discardAbandonedCopies(const Session& session)
{
    // Must not run while a design is open, since its copy looks just like an abandoned one.
    for (const TemplateEntry& entry : session.store.scrntabl.all()) {
        if (isUnkeptCopy(entry))
            discard(session, entry);
    }
}

QString cleanedDesignName(const QString& typed)
{
    // Trimming comes first, so that blanks at the ends do not turn into underscores: " My card "
    // becomes "My_card".
    return typed.trimmed().replace(' ', '_').left(longestTemplateName);
}

NameVerdict checkreport(const Session& session, const QString& rpt_name)
{
    // Must stay ahead of the next test, which reads the first character.
    if (rpt_name.isEmpty()) {
        session.prompts().noticeAndWait("You must enter a report name, or choose CANCEL.");
        return NameVerdict::ChooseAnother;
    }
    if (rpt_name[0] >= '1' && rpt_name[0] <= '9') {
        session.prompts().noticeAndWait("Please start the report name with an Alphabet");
        return NameVerdict::ChooseAnother;
    }

    // Asked before the overwrite question, so that a shipped template's name is never offered for
    // overwriting.
    if (isShippedTemplateName(session.store.scrntabl, rpt_name)) {
        session.prompts().show(reservedNameMessage);
        return NameVerdict::ChooseAnother;
    }
    if (!session.store.scrntabl.byReport(rpt_name))
        return NameVerdict::Keep;
    const Answer answer = session.prompts().show(
        {"Report already exists. Overwrite?", {}, Message::Icon::Exclamation, Message::Buttons::YesNoCancel});
    // No gives up keeping the design, while Cancel returns the user to the choice of name. Nothing
    // is stored here; the caller acts on the verdict.
    return answer == Answer::Yes  ? NameVerdict::Keep
           : answer == Answer::No ? NameVerdict::DoNotKeep
                                  : NameVerdict::ChooseAnother;
}

} // namespace yp
