/*
 * Fills the page state for a recipient and turns it into a laid-out page. The order is fixed:
 * recipient, then date and title lines, then report variables, then charts, and at last
 * pageValues() collects the result for layOut(). The state is shared through the session, so
 * preparing one recipient replaces the page of the one before. PageMaker loads the template once
 * and reuses it for all its pages.
 */
#include "core/output/page_maker.h"

#include "base/dates.h"
#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/decade_chart.h"
#include "core/fill/fill.h"
#include "core/fill/page_lines.h"
#include "report/template_file.h"

namespace yp {
namespace {

// The lines are built from the name and date just set, so the recipient has to come first.
void prepareTexts(const Session& session, const PageRecipient& recipient)
{
    setPageRecipient(session.state, recipient);
    buildPageLines(session);
    fillReportVariables(session);
}

} // namespace

PageRecipient typedInRecipient(const State& state)
{
    const TypedRecipient& typed = state.typed;
    const int years = state.occasion.m_milebrth;
    // With a milestone of 40, a birth date in 1984 moves forward to 2024. Typed without a year, a
    // date in 2024 moves back to 1984. An own date does not move.
    const int move = byOccasion(state.occasion.occ_radio, typed.glnoyearbdate ? -years : years, years, 0);
    const QDate recorded = typed.dateFor(state.occasion.occ_radio);
    return {.name = typed.save_person.trimmed(),
            .email = typed.email.trimmed(),
            .date = typed.isHeld() ? moveByYears(recorded, move) : QDate(),
            .description = typed.m_usr_def_de,
            .recorded = recorded};
}

void setPageRecipient(State& state, const PageRecipient& recipient)
{
    state.page.person = recipient.name;
    state.page.the_date = recipient.date;
    // For the other occasions the title is left as it is here; buildPageLines() sees to it.
    if (state.occasion.occ_radio == Occasion::OwnDate)
        state.page.what_brthday = recipient.description.trimmed();
}

void buildPageLines(const Session& session)
{
    const Settings settings = session.settings();
    processDate(session.state.page, settings);
    get_what_brthday(session.state.page, session.state.occasion, settings);
}

void preparePage(const Session& session, const PageRecipient& recipient)
{
    prepareTexts(session, recipient);
    genGraphs(session);
}

PageValues pageValues(const Session& session)
{
    const PageState& page = session.state.page;
    const Settings settings = session.settings();

    // `pdob` 2 blanks the full date, and 3 blanks both date and year. The text variables are set
    // afterwards, on top of these values.
    PageValues values{
        {"person", page.person},
        {"what_brthday", page.what_brthday},
        {"lttr_date", page.lttr_date},
        {"the_occasion", the_occasion(session.state.occasion.occ_radio)},
        {"m_milestne", session.state.occasion.m_milestne},
        {"the_date", settings.pdob == 2 || settings.pdob == 3 ? QString() : formatDate(page.the_date)},
        {"year", settings.pdob == 3 ? QString() : yearKey(page.the_date)},
        {"gcgraphheader", page.gcgraphheader},
    };
    page.variables.forEach([&](const QString& name, const QString& text) { values.setText(name, text); });
    values.setFlag("graphprint", page.graphprint());
    values.setFlag("pstone", settings.pstone != 0);
    values.setFlag("costlive", !isBlank(page.variables.txt204_1));
    // Without a chart in the page state, `values.chart` keeps its default.
    if (page.tempgraph)
        values.chart = *page.tempgraph;
    return values;
}

QSizeF paperOf(const Session& session)
{
    try {
        if (const std::optional<TemplateEntry> entry = currentEntry(session))
            return loadTemplate(templateFile(session, *entry)).page.size;
    } catch (const Error&) {
        // Whatever prints it will tell what is wrong with it.
    }
    return PageSetup().size;
}

PageMaker::PageMaker(const Session& session, const TemplateEntry& entry) : session_(session)
{
    const QString file = templateFile(session, entry);
    clearspool(file);
    design_ = loadTemplate(file);
}

Page PageMaker::pageFor(const PageRecipient& recipient)
{
    prepareTexts(session_, recipient);
    // Passes the design already loaded, unlike preparePage(), which leaves genGraphs() to work
    // from the session alone.
    genGraphs(session_, design_);
    return pageAsItStands();
}

Page PageMaker::pageAsItStands()
{
    // Reads the state as it is now, so edits made after pageFor() show up; calling pageFor() again
    // would fill the texts anew.
    return layOut(design_, pageValues(session_), typesetter_);
}

} // namespace yp
