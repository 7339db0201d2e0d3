#pragma once
// The main window's option choices as one value, and the type code they add
// up to. The generators write them as source, the settings file keeps them,
// and the wizard's display shows a message of that type.

#include "engine/quorvel.h"

// The option state of the main window: the selected value of each group and the call form.
struct OptionState {
    int buttons = 0;           // 0..5
    int icon = 0;              // 0, 16, 32, 48, 64
    int defaultButton = 0;     // 0, 256, 512
    int modality = 0;          // 0, 4096
    bool functionForm = false; // Option3DSubFun(1)
};

// The sum of the four selected values, each counted even when the generated
// source leaves its term out.
VbInteger ComposeTypeCode(const OptionState &options);
