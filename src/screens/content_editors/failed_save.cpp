/*
 * Asks a Yes/No question worded for the step about to be taken; only an explicit Yes lets it go
 * on, so any other outcome of the prompt keeps the changes.
 */
#include "screens/content_editors/failed_save.h"

#include "screens/shell/form.h"

namespace yp {

bool mayLoseFailedSave(Form& form, AfterFailedSave step)
{
    const QString question =
        step == AfterFailedSave::Close ? "Close it all the same, and lose them?" : "Go on all the same, and lose them?";
    return form.prompts().show({"Your changes could not be saved, so they are only in this window.\n\n" + question,
                                {},
                                Message::Icon::Exclamation,
                                Message::Buttons::YesNo}) == Answer::Yes;
}

} // namespace yp
