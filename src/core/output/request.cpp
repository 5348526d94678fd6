/*
 * Prepares a request for pages: occasion, template, and the recipient to show. changeOccasion()
 * loads the milestone from the settings and then has takeOccasionTemplate() make the matching
 * template current. The check functions tell the user what is missing and return false, so that
 * the caller can stop. recipientOfPage() relies on `state.temp`, which buildPrintList() has to
 * have filled before. prepareDesignPage() fills the page, with a plainer title for cards.
 */
#include "core/output/request.h"

#include "base/text.h"
#include "core/catalogue/card_inserts.h"
#include "core/catalogue/styles.h"
#include "core/catalogue/template_files.h"
#include "core/fill/page_lines.h"
#include "core/output/page_maker.h"

namespace yp {
namespace {

/// Older settings may hold a style's word in place of a key.
std::optional<TemplateEntry> storedTemplate(Store& store, const QString& key, bool shwzodsign)
{
    // A real key wins over a style's word. The first style whose word matches settles the result,
    // even if its key has no row.
    if (std::optional<TemplateEntry> entry = store.scrntabl.byKey(key))
        return entry;
    for (const CertificateStyle& style : certificateStyles()) {
        if (key == style.word)
            return store.scrntabl.byKey(style.key(shwzodsign));
    }
    return {};
}

void nodatemessage(const Session& session)
{
    const QString word = byOccasion(session.state.occasion.occ_radio, "Birthday", "Anniversary", "[On this Day]");
    session.prompts().noticeAndWait("One or more marked names do not have an " + word + " Date saved. \n" +
                                    "Click the Address Button to correct, or unmark names without " + word + " Dates");
}

QString titleWithoutPatterns(const State& state)
{
    const OccasionState& occasion = state.occasion;
    // Without a milestone the title is empty, and prepareDesignPage() then clears the title line.
    if (occasion.m_milebrth == 0)
        return {};
    if (occasion.occ_radio == Occasion::Anniversary)
        return "Your " + occasion.m_milestne;
    // With a milestone of 40 this gives "Your birthday 40 Years Ago" when no year was typed,
    // otherwise "Turning back the clock to your 40th Birthday".
    return state.typed.glnoyearbdate ? "Your birthday " + QString::number(occasion.m_milebrth) + " Years Ago"
                                     : "Turning back the clock to your " + occasion.m_milestne;
}

} // namespace

void changeOccasion(const Session& session, Occasion occasion)
{
    const Settings settings = session.settings();
    const QString milestone = byOccasion(occasion, settings.milestn, settings.milestn_a, {}).trimmed();
    const QString none = occasion == Occasion::Birthday ? dayOfBirth : occasionDate;

    OccasionState& state = session.state.occasion;
    state.occ_radio = occasion;
    // Empty wording in the settings, and any own date, falls back to the occasion's standard
    // wording.
    state.m_milestne = milestone.isEmpty() ? none : milestone;
    state.m_milebrth = byOccasion(occasion, settings.milebrth, settings.mileanniv, 0);
    // Comes last because it reads the occasion from the state set above.
    takeOccasionTemplate(session);
}

void takeOccasionTemplate(const Session& session)
{
    const Settings settings = session.settings();
    const Occasion occasion = session.state.occasion.occ_radio;
    const QString key = (settings.*sysinfoform(occasion)).trimmed();
    const std::optional<TemplateForTheRun>& forTheRun = session.state.forTheRun;
    std::optional<TemplateEntry> entry;
    // A template chosen for this run applies to its own occasion alone. If its row is gone, the
    // stored one is tried next.
    if (forTheRun && forTheRun->occasion == occasion)
        entry = session.store.scrntabl.byKey(forTheRun->m_scrnname);
    if (!entry)
        entry = storedTemplate(session.store, key, settings.shwzodsign);

    // The name is read from the row, so that the template box cannot name another template than the one that prints.
    if (entry)
        session.state.current = {entry->scrnname.trimmed(), entry->report.trimmed(), entry->files_used};
    else
        session.state.current = {key, (settings.*grptdesc(occasion)).trimmed()};
}

bool checkTemplateChosen(const Session& session)
{
    const bool chosen = !isBlank(session.state.current.the_form);
    if (!chosen)
        session.prompts().inform("Please select a report template");
    return chosen;
}

bool checkSomeoneToPrint(const Session& session)
{
    // A complete typed-in recipient is enough by itself. A name without a date is refused even
    // when others are marked.
    if (typedInRecipient(session.state).date.isValid())
        return true;
    if (!isBlank(session.state.typed.save_person))
        session.prompts().notice("You must have a date entered.");
    else if (session.store.cust.count(RecipientSet::Marked) == 0)
        session.prompts().inform(noselectionmsg);
    else
        return true;
    return false;
}

std::optional<PageRecipient> recipientOfPage(const Session& session)
{
    if (const PageRecipient typed = typedInRecipient(session.state); typed.date.isValid())
        return typed;
    // Marked names may all have been left out of the list, so it can be empty although
    // checkSomeoneToPrint() agreed.
    if (!session.state.temp.empty())
        return session.state.temp.front();
    nodatemessage(session);
    return {};
}

void prepareDesignPage(const Session& session, const PageRecipient& recipient)
{
    preparePage(session, recipient);
    if (session.gversion == Edition::Card && session.state.occasion.occ_radio != Occasion::OwnDate) {
        // A title that holds the date empties the date line. As that title is replaced below, the
        // date line is built again.
        processDate(session.state.page, session.settings());
        session.state.page.what_brthday = titleWithoutPatterns(session.state);
    }
}

QString contentScreenName(const Session& session)
{
    const std::optional<TemplateEntry> entry = currentEntry(session);
    if (entry && entry->isCertificate())
        return "card_info_1";
    const std::optional<CardInsert> insert = entry ? CardInsert::fromKey(entry->scrnname) : std::nullopt;
    // The design number is appended as text, not added: design 3 gives "card_info_13". Without an
    // entry, or with a key that is no card insert, the general screen is used.
    return insert ? "card_info_1" + QString::number(insert->design) : "recipient";
}

} // namespace yp
