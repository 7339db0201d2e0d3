#pragma once
// The option choices of a design, for tests: one line per case.
#include "model/options.h"

namespace testutil {

inline OptionState Options(int buttons, int icon, int defaultButton, int modality) {
    OptionState o;
    o.buttons = buttons;
    o.icon = icon;
    o.defaultButton = defaultButton;
    o.modality = modality;
    return o;
}

} // namespace testutil
