#include "screens/content_editors/failed_save.h"

#include "screens/shell/form.h"

namespace yp {

bool mayCloseAfterFailedSave(Form& form, const std::function<bool()>& saveAgain)
{
    const Answer answer = form.prompts().show(
        {"Your changes could not be saved, so they are still only in this window.\n\nTry to save them again before "
         "closing?",
         {},
         Message::Icon::Exclamation,
         Message::Buttons::YesNoCancel});
    if (answer != Answer::Yes)
        return answer == Answer::No;
    bool stored = false;
    form.guard([&] { stored = saveAgain(); }); // a second failure is told, and the window stays
    return stored;
}

} // namespace yp
