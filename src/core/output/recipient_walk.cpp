/*
 * Steps through the typed-in recipient and the print list, keeping the shared page state filled
 * for the current place. moveTo() is the step that changes place and page together, and
 * showLines() then adapts the lines for the screen. prt_info() goes through all places with a
 * PageMaker and finally returns to the first.
 */
#include "core/output/recipient_walk.h"

#include "core/catalogue/template_files.h"
#include "core/fill/page_lines.h"
#include "core/output/page_maker.h"
#include "core/output/pdf_names.h"
#include "core/output/run_account.h"
#include "core/ports/printing.h"

namespace yp {

void RecipientWalk::begin() const
{
    const PageState& page = session_.state.page;
    // Name and date identify the page's recipient. Skipping the refill keeps texts already in the
    // page state. With an empty list there is nothing to fill.
    if (place_ < count() && (page.person != at(place_).name || page.the_date != at(place_).date))
        preparePage(session_, at(place_));
    showLines();
}

void RecipientWalk::prev_name()
{
    if (place_ == 0) {
        session_.prompts().notice("You are at the first record.");
        return;
    }
    moveTo(place_ - 1);
    showLines();
}

void RecipientWalk::next_name()
{
    if (place_ + 1 >= count()) {
        session_.prompts().notice("You are at the last record.");
        return;
    }
    moveTo(place_ + 1);
    showLines();
}

void RecipientWalk::prt_info(const std::function<void()>& onPage)
{
    const std::optional<TemplateEntry> entry = currentEntry(session_);
    if (!entry)
        session_.prompts().noticeAndWait("Screen information not found.");
    if (!entry || count() == 0)
        return;

    // Throws on a damaged template before any place has changed, so nothing needs to be put back.
    PageMaker maker(session_, *entry);
    const auto returnToFirst = [&] {
        moveTo(0);
        showLines();
        onPage();
    };
    RunAccount account(RunAccount::Output::Printer, static_cast<int>(count()));
    // Printed to files, each is named for its recipient, as in a run of PDF files.
    PdfNames fileNames;
    try {
        // Counts with the member itself, so that `place_` agrees with the recipient whose page is
        // in the state when `onPage` runs.
        for (place_ = 0; place_ < count(); ++place_) {
            const PageRecipient recipient = at(place_);
            const Page page = maker.pageFor(recipient);
            onPage();
            const auto job = session_.ports.printers.startJob(
                {session_.state.current.the_form.trimmed(), 1, page.size(), fileNames.next(recipient.name)});
            if (!job) {
                account.cancelled();
                break;
            }
            job->add(page);
            job->finish();
            if (job->keptLastPage())
                account.madePage();
            account.jobWentTo(job->destination());
        }
    } catch (...) {
        // The error goes on to the caller, but the screen must not stay on the recipient that
        // failed. No account is shown in this case.
        returnToFirst();
        throw;
    }
    // Must be read before returnToFirst() sets `place_` to 0. Cancel at the second of three leaves
    // it at 1, so the account is shown; Cancel at the first leaves 0.
    const bool calledOff = place_ == 0;
    returnToFirst();
    if (!calledOff)
        session_.prompts().show(account.message());
}

std::size_t RecipientWalk::count() const
{
    // Must agree with at(): a held typed-in recipient takes place 0 and shifts the print list by
    // one, so place 3 is then `temp` entry 2.
    return session_.state.temp.size() + (session_.state.typed.isHeld() ? 1 : 0);
}

PageRecipient RecipientWalk::at(std::size_t place) const
{
    const State& state = session_.state;
    if (!state.typed.isHeld())
        return state.temp.at(place);
    return place == 0 ? typedInRecipient(state) : state.temp.at(place - 1);
}

void RecipientWalk::moveTo(std::size_t place)
{
    place_ = place;
    preparePage(session_, at(place));
}

/// The lines as they print, but for the date line that a title holding the date empties: the screen shows the date
/// in both.
void RecipientWalk::showLines() const
{
    buildPageLines(session_);
    // Has to come after buildPageLines(), which would otherwise overwrite it.
    session_.state.page.lttr_date = dateLine(session_.state.page.the_date, session_.settings());
}

} // namespace yp
