#pragma once
// The type code of a message as flags, by the mask tests the engine has always
// made: each (code And mask) = mask on the whole code, in a fixed order. Codes
// outside the documented fields decode by the same tests (never an error).

#include "platform/msgboxcodes.h"

namespace engine {

// Each set's value is its number in the type code's low field.
enum class ButtonSet {
    OK = MB_OK,
    OKCancel = MB_OKCancel,
    YesNo = MB_YesNo,
    RetryCancel = MB_RetryCancel,
    AbortRetryIgnore = MB_AbortRetryIgnore,
    YesNoCancel = MB_YesNoCancel,
};

// Which of the three default-button flags are set; 768 sets both 2 and 3.
struct DefaultFlags {
    bool default1 = true;
    bool default2 = false;
    bool default3 = false;
};

struct DecodedType {
    // Button-set flags.
    bool ok = false, okCancel = false, abortRetryIgnore = false, yesNoCancel = false, yesNo = false,
         retryCancel = false;
    // Icon flags.
    bool stop = false, question = false, exclamation = false, information = false;
    DefaultFlags defaults;
    bool applicationModal = false, systemModal = false;

    // The first set flag in the order OK, OKCancel, YesNo, RetryCancel,
    // AbortRetryIgnore, YesNoCancel (so 6 is YesNo and 7 RetryCancel).
    ButtonSet Set() const;
};

DecodedType DecodeTypeCode(int typeCode);

} // namespace engine
