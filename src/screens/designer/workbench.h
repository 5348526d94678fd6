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

    /// Runs `show` now, and again whenever the document changes.
    void follow(const std::function<void()>& show) const
    {
        show();
        document.observe(show);
    }
};

} // namespace yp
