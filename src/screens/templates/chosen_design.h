#pragma once

#include "core/state.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

namespace yp {

/// The line in which both choosers name the current template.
inline QLayout* chosenDesignLine(const CurrentTemplate& current)
{
    auto* name = new TextBox("txtThe_form");
    name->setDisplayOnly();
    name->setWidthInDigits(24);
    name->showText(current.the_form);
    return captioned({{"Chosen Design:", name}});
}

} // namespace yp
