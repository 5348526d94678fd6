/*
 * Decides whether a request for pages can be served and sorts the marked recipients into those who
 * get a page and those who do not. chk_data() looks at the typed-in recipient before the marked
 * ones. buildPrintList() replaces `state.temp` as a whole, and RecipientWalk and recipientOfPage()
 * read it from there.
 */
#include "core/output/print_list.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/output/milestone.h"
#include "core/recipients/list_order.h"

namespace yp {

std::optional<Refusal> chk_data(const Session& session)
{
    OccasionState& occasion = session.state.occasion;
    const TypedRecipient& typed = session.state.typed;
    if (isBlank(session.state.current.m_scrnname))
        return Refusal::NoTemplate;

    const QDate tested = occasion.occ_radio == Occasion::Anniversary ? typed.m_anniv_date : typed.m_brth_date;
    // Born in 1990 with a milestone of 40, the recipient gets there in 2030; before that day the
    // request is refused. The reset lets a second try pass this test for a date that is not itself
    // in the future.
    if (tested.isValid() && !typed.glnoyearbdate && moveByYears(tested, occasion.m_milebrth) > session.today()) {
        resetMilestone(occasion);
        return Refusal::MilestoneNotReached;
    }

    // A complete typed-in recipient is enough, so nobody needs to be marked.
    if (typed.isHeld() && typed.dateFor(occasion.occ_radio).isValid())
        return {};
    if (!isBlank(typed.save_person))
        return Refusal::NameWithoutDate;
    if (session.store.cust.count(RecipientSet::Marked) == 0)
        return Refusal::NobodyChosen;
    return {};
}

std::vector<Recipient> buildPrintList(const Session& session)
{
    const Occasion occasion = session.state.occasion.occ_radio;
    const int years = occasion == Occasion::OwnDate ? 0 : session.state.occasion.m_milebrth;
    const QDate today = session.today();
    const RecipientOrder order = nameListOrder(session.settings());
    const bool byBirthday = order == RecipientOrder::Birthday;

    std::vector<PageRecipient> temp;
    std::vector<Recipient> temp1;
    const auto sortOut = [&](const Recipient& row) {
        const QDate recorded = byOccasion(occasion, row.brth_date, row.anniv_date, row.othr_date);
        const QDate date = moveByYears(recorded, years);
        // The moved date decides, not the recorded one. It must lie before today, so a milestone
        // reached today is left out.
        if (date.isValid() && date < today)
            temp.push_back({row.id, row.rcpt_name.trimmed(), row.addr1.trimmed(), date, row.usr_def_de, recorded});
        else
            temp1.push_back(row);
    };
    // Birthday order is made below. Reading by first name prepares it, because the stable sort
    // keeps that order among people who share a day.
    session.store.cust.forEach(RecipientSet::Marked, byBirthday ? RecipientOrder::FirstName : order, sortOut);

    if (byBirthday && occasion == Occasion::Birthday) {
        // Leaves out the year: 3 May 1990 comes before 4 May 1950.
        const auto sortdate = [](const PageRecipient& row) { return std::pair(row.date.month(), row.date.day()); };
        std::ranges::stable_sort(temp, {}, sortdate);
    }
    session.state.temp = std::move(temp);
    return temp1;
}

} // namespace yp
