#include "screens/content_editors/failed_save.h"

#include "screens/shell/form.h"

namespace yp {

bool mayCloseAfterFailedSave(Form& form)
{
    return form.prompts().show({"Your changes could not be saved, so they are only in this window.\n\nClose it all "
                                "the same, and lose them?",
                                {},
                                Message::Icon::Exclamation,
                                Message::Buttons::YesNo}) == Answer::Yes;
}

} // namespace yp
