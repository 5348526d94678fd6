/*
 * Switches the session's current template, either lastingly through the settings or just for the
 * run. The lasting way writes the settings, then the session state, and then drops a run-only
 * choice for the same occasion. The run-only way leaves the settings alone and records the
 * occasion with the key.
 */
#include "core/catalogue/current_template.h"

#include "core/catalogue/template_files.h"
#include "core/ports/prompts.h"

namespace yp {

void makeCurrent(const Session& session, const QString& m_scrnname, const QString& the_form, const QString& storedName)
{
    const TemplateEntry entry = session.store.scrntabl.byKey(m_scrnname).value_or(TemplateEntry{});
    const Occasion occasion = session.state.occasion.occ_radio;
    session.store.sysinfo.change([&](Settings& settings) {
        settings.*sysinfoform(occasion) = m_scrnname;
        settings.*grptdesc(occasion) = storedName;
        settings.cardtype = entry.cardtype;
    });
    session.state.current = {m_scrnname, the_form, entry.files_used};
    // Without this, an earlier run-only choice for the occasion would outlive the new lasting one.
    forgetTemplateForTheRun(session);
}

void makeCurrentForTheRun(const Session& session, const QString& m_scrnname, const QString& the_form)
{
    const std::optional<TemplateEntry> entry = session.store.scrntabl.byKey(m_scrnname);
    session.state.current = {m_scrnname, the_form, entry ? entry->files_used : QString()};
    session.state.forTheRun = {session.state.occasion.occ_radio, m_scrnname};
}

void forgetTemplateForTheRun(const Session& session)
{
    if (std::optional<TemplateForTheRun>& forTheRun = session.state.forTheRun;
        forTheRun && forTheRun->occasion == session.state.occasion.occ_radio)
        forTheRun.reset();
}

void keepCurrentTemplate(const Session& session)
{
    CurrentTemplate& current = session.state.current;
    if (const auto entry = currentEntry(session)) {
        // The row is the authority: a list held from before is overwritten even when the template
        // is the same.
        current.catag = entry->files_used;
        return;
    }
    session.prompts().noticeAndWait("This report is missing. Please re-install this software program.");
    current.m_scrnname.clear();
    current.catag.clear();
}

} // namespace yp
