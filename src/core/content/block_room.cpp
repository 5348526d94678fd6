/*
 * Finds out whether a table's text is too long for the space that templates give it. One question
 * is put to the largest block in any readable template, with the text alone in it; the other to
 * the current template, with the whole page of a given date. Both first collect the variables that
 * show the table, then lay out real values and look for cut text, so the answer comes from the
 * typesetter and not from a count of characters.
 */
#include "core/content/block_room.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/fill.h"
#include "core/fill/slot_walk.h"
#include "core/output/page_maker.h"
#include "report/field_text.h"
#include "report/layout.h"
#include "report/template_file.h"

#include <QScopeGuard>

#include <set>

namespace yp {
namespace {

/// The names under which a template prints a table's text and its heading.
struct Showing {
    QString variable;
    QString headingVariable;
    QString heading;
};

std::vector<Showing> showingsOf(const Session& session, const TemplateEntry& entry, const QString& table)
{
    std::vector<Showing> showings;
    for (const Slot& slot : slotsOf(session, entry)) {
        if (sameName(slot.category.dbfname, table))
            showings.push_back({slot.code.variable, headingVariableOf(slot.code.variable), slot.category.heading()});
    }
    // Certificates also print standing texts that are not among their slots, so these are added to
    // the slots found above.
    if (entry.isCertificate()) {
        for (const StandingText& standing : certificateTexts) {
            if (sameName(QString(standing.table), table)) {
                const Category category = session.store.dbfs.byHeading(standing.category).value_or(Category{});
                showings.push_back({standing.variable, standing.headingVariable, category.heading()});
            }
        }
    }
    return showings;
}

bool prints(const ReportObject& object, const QString& variable)
{
    // The variable is lowered before the search, which relies on namesIn() giving its names in
    // lower case.
    return (object.kind == ReportObject::Kind::Field || object.kind == ReportObject::Kind::Label) &&
           namesIn(object.text).contains(variable.toLower());
}

std::set<int> cutObjects(const Page& page)
{
    std::set<int> cut;
    for (const SetText& text : page.texts()) {
        if (text.cut)
            cut.insert(text.objectId);
    }
    return cut;
}

double roomOf(const ReportObject& object)
{
    // Size means area: a frame of 2 by 6 (12) outranks one of 5 by 2 (10), though its lines are
    // shorter.
    return object.frame.width() * object.frame.height();
}

} // namespace

bool cutEvenInTheLargestBlock(const Session& session, const QString& table, const QString& text)
{
    struct Largest {
        Template design;
        ReportObject object;
        Showing showing;
    };
    std::optional<Largest> largest;
    for (const TemplateEntry& entry : session.store.scrntabl.all()) {
        const std::vector<Showing> showings = showingsOf(session, entry, table);
        if (showings.empty())
            continue;
        Template design;
        try {
            design = loadTemplate(templateFile(session, entry));
        } catch (const Error&) {
            // An unreadable design is passed over, so one bad file does not prevent an answer from
            // the others.
            continue;
        }
        for (const Band& band : design.bands) {
            for (const ReportObject& object : band.objects) {
                for (const Showing& showing : showings) {
                    // Of blocks equal in area the first found stays. Design and object are copied,
                    // because the design read in this pass is gone by the next.
                    if (prints(object, showing.variable) && (!largest || roomOf(object) > roomOf(largest->object)))
                        largest = Largest{design, object, showing};
                }
            }
        }
    }
    // No template shows the table, so there is no block in which its text could be cut.
    if (!largest)
        return false;

    // Alone in its block: the other texts that may share it vary with the date.
    PageValues values;
    values.setText(largest->showing.variable, text);
    values.setText(largest->showing.headingVariable, largest->showing.heading);
    Typesetter typesetter;
    return layOutObject(largest->design, largest->object, values, typesetter).hasCutText();
}

std::optional<QString> cutByTheTemplateInUse(const Session& session, const QString& table, QDate date)
{
    const std::optional<TemplateEntry> entry = currentEntry(session);
    const std::vector<Showing> showings = entry ? showingsOf(session, *entry, table) : std::vector<Showing>{};
    if (showings.empty() || !date.isValid())
        return std::nullopt;

    const PageState shown = session.state.page;
    // preparePage() works on the session's own page state. The guard puts the shown page back on
    // each way out, including the early return and an exception.
    const auto restore = qScopeGuard([&] { session.state.page = shown; });
    try {
        const Template design = loadTemplate(templateFile(session, *entry));
        preparePage(session, {.name = shown.person, .date = date});
        PageValues values = pageValues(session);
        Typesetter typesetter;
        const std::set<int> cut = cutObjects(layOut(design, values, typesetter));
        // Only the texts are emptied and the headings stay, so the second layout differs from the
        // first by this table's text alone.
        for (const Showing& showing : showings)
            values.setText(showing.variable, {});
        const std::set<int> cutWithout = cutObjects(layOut(design, values, typesetter));
        // Blocks cut even without the text have another cause. With 4 and 7 cut at first and only
        // 7 afterwards, block 4 is due to this text and the template is named; with 7 both times,
        // nothing is reported.
        if (std::ranges::includes(cutWithout, cut))
            return std::nullopt;
    } catch (const Error&) {
        return std::nullopt; // printing it says what is wrong
    }
    return entry->formname.trimmed();
}

} // namespace yp
