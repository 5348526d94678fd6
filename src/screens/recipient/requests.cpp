/*
 * Carries out print, preview, content editing and design for the window it is given. A request
 * passes through a chain of checks and small windows, each of which may end it, then picks the
 * recipient of the page, and after that hands over to the output or editing screen. The steps
 * share the session state, so their order matters: later ones read what earlier ones have set.
 * withErrorChoices wraps an action so that an Error thrown anywhere along the chain reaches the
 * user as a message or a choice.
 */
#include "screens/recipient/requests.h"

#include "base/error.h"
#include "core/catalogue/template_files.h"
#include "core/output/page_maker.h"
#include "core/output/request.h"
#include "screens/designer/designer.h"
#include "screens/output/output_windows.h"
#include "screens/output/preview.h"
#include "screens/recipient/controls.h"
#include "screens/shell/desktop.h"
#include "screens/templates/template_windows.h"

namespace yp {
namespace {

/// There must be a template, and a birth date without its year needs a milestone to go back by.
bool beginRequest(Form& window)
{
    if (!checkTemplateChosen(window.session()))
        return false;
    OccasionState& occasion = window.state().occasion;
    if (occasion.occ_radio == Occasion::Birthday && window.state().typed.glnoyearbdate) {
        milestn(window.desktop(), Occasion::Birthday);
        // A milestone still at 0 after the window has closed means that none was picked, so the
        // default stands in and the request goes on.
        if (occasion.m_milebrth == 0)
            occasion.m_milebrth = yearsBackByDefault;
    }
    return true;
}

// Serves the preview and the Basic edition's printing, which differ just in the destination passed
// on to pre_view.
void outputOnePage(Form& window, Destination destination)
{
    if (!beginRequest(window))
        return;
    futuredate(window.desktop());
    if (!loadtabl(window.desktop()))
        return;
    // The message does not stop the request: with three names marked, the user is told and one
    // page is still made.
    if (window.store().cust.count(RecipientSet::Marked) > 1)
        window.prompts().inform("Only one report at a time can be previewed");

    if (const std::optional<PageRecipient> recipient = recipientOfPage(window.session())) {
        preparePage(window.session(), *recipient);
        pre_view(window.desktop(), destination);
        focusOn(window, "lstRpt_Choice");
    }
}

// Turns an error into the answer that withErrorChoices acts on. Only the General kind asks the
// user; the others show a message and return Ignore, so they are neither retried nor lead to
// quitting.
Answer reportError(Prompts& prompts, const Error& error)
{
    // Nothing is wrong with the program, so there is nothing to quit for: a file or disk of the user's cannot be used.
    if (error.kind() == Error::Kind::Recognised || error.kind() == Error::Kind::DiskFull) {
        showForTheUser(prompts, error);
        return Answer::Ignore;
    }
    prompts.clearNotice();
    prompts.beep();
    if (error.kind() == Error::Kind::General) {
        const QString text = error.message() + "\nMethod:" + error.method() + "\nLine:" + QString::number(error.line());
        return prompts.show({text, {}, Message::Icon::Stop, Message::Buttons::AbortRetryIgnore});
    }
    // The file's name and what to do follow the fixed words, which alone would leave the user guessing.
    prompts.alert(error.kind() == Error::Kind::PrinterDriver ? "Error loading printer driver."
                                                             : "File access is denied.\n\n" + error.forTheUser());
    return Answer::Ignore;
}

} // namespace

void requestPrint(Form& window)
{
    if (window.session().gversion == Edition::Basic)
        return outputOnePage(window, Destination::Printer);

    if (!beginRequest(window))
        return;
    futuredate(window.desktop());
    // With nobody to print for, the cursor goes to the date field and Print Options stays closed.
    if (!checkSomeoneToPrint(window.session()))
        return focusOn(window, "txtBrth_date");
    if (!loadtabl(window.desktop()))
        return;
    // The typed-in recipient is put in place before Print Options opens, since that window is
    // given nothing but the desktop.
    setPageRecipient(window.state(), typedInRecipient(window.state()));
    frmPrintOptions(window.desktop());
}

void requestPreview(Form& window)
{
    outputOnePage(window, Destination::Screen);
}

void requestContentEditor(Form& window)
{
    futuredate(window.desktop());
    if (!loadtabl(window.desktop()))
        return;
    if (const std::optional<PageRecipient> recipient = recipientOfPage(window.session())) {
        preparePage(window.session(), *recipient);
        window.desktop().runform(contentScreenName(window.session()));
    }
}

std::optional<QString> requestDesign(Form& window)
{
    const Session& session = window.session();
    if (!beginRequest(window))
        return {};
    if (session.gversion == Edition::Professional)
        futuredate(window.desktop());
    // The recipient is looked up only after loadtabl has succeeded. Either step can end the
    // request here, before the designer opens.
    const std::optional<PageRecipient> recipient = loadtabl(window.desktop()) ? recipientOfPage(session) : std::nullopt;
    if (!recipient)
        return {};

    std::optional<QString> adopted;
    if (const std::optional<TemplateEntry> entry = currentEntry(session)) {
        prepareDesignPage(session, *recipient);
        designTemplate(window.desktop(), templateFile(session, *entry));
        // The program may have been ended from within the designer. Returning at once keeps the
        // steps below from working on a window that is closing down.
        if (window.desktop().hasEnded())
            return {};
        // A design saved under a new name is the one that the user goes on with.
        adopted = new_rpts(window.desktop(), Adoption::ForTheOccasion);
        window.activate();
    }
    // The entry is looked up afresh because new_rpts may have changed the current template. The
    // message also covers the case where there was no entry to design in the first place.
    if (!currentEntry(session))
        window.prompts().noticeAndWait("Record not found: " + window.state().current.m_scrnname);
    focusOn(window, "lstRpt_Choice");
    return adopted;
}

Form::Action withErrorChoices(Form& window, Form::Action action)
{
    // The returned action keeps a reference to the window, so it must not be run after the window
    // is gone.
    return [&window, action = std::move(action)] {
        Answer answer = Answer::Retry;
        while (answer == Answer::Retry) {
            try {
                // Success leaves the whole lambda here, so the code after the loop runs only once
                // an error has been answered with something other than Retry. Retry runs the
                // action again from its beginning, not from the step that failed.
                return action();
            } catch (const Error& error) {
                answer = reportError(window.prompts(), error);
            }
        }
        if (answer == Answer::Abort)
            window.desktop().cleanup();
    };
}

} // namespace yp
