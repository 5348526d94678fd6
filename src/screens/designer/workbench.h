#pragma once

#include "core/designer/design_document.h"
#include "core/designer/vocabulary.h"
#include "screens/shell/form.h"

namespace yp {

/// What every part of the designer's window works with.
struct Workbench {
    Form& form;
    DesignDocument& document;
    const Vocabulary& words;

    /// The user has chosen to save into the shipped template itself, and is not asked again while it is open.
    mutable bool changesShippedTemplate = false;

    /// Runs `show` now, and again whenever the document changes.
    void follow(const std::function<void()>& show) const
    {
        show();
        document.observe(show);
    }
};

} // namespace yp
