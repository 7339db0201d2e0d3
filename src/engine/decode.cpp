#include "engine/decode.h"

namespace engine {
namespace {
// (code And mask) = mask, on the whole code. Mask 0 always matches.
bool Has(int code, int mask) {
    return (code & mask) == mask;
}
} // namespace

DecodedType DecodeTypeCode(int code) {
    DecodedType d;
    d.defaults = DefaultFlags{false, false, false};

    // Button set: the later masks overrule what the earlier ones set, which is
    // how 3 (1 + 2) becomes YesNoCancel and 5 (1 + 4) RetryCancel.
    if (Has(code, 0))
        d.ok = true;
    if (Has(code, 1)) {
        d.ok = false;
        d.okCancel = true;
    }
    if (Has(code, 2)) {
        d.ok = false;
        d.abortRetryIgnore = true;
    }
    if (Has(code, 3)) {
        d.ok = d.okCancel = d.abortRetryIgnore = false;
        d.yesNoCancel = true;
    }
    if (Has(code, 4)) {
        d.ok = false;
        d.yesNo = true;
    }
    if (Has(code, 5)) {
        d.okCancel = d.yesNo = false;
        d.retryCancel = true;
    }

    // Icon: 48 is both 16 and 32, and wins over them.
    if (Has(code, 16))
        d.stop = true;
    if (Has(code, 32))
        d.question = true;
    if (Has(code, 48)) {
        d.stop = d.question = false;
        d.exclamation = true;
    }
    if (Has(code, 64))
        d.information = true;

    // Default button: 768 leaves both 2 and 3 set; the users of the flags say
    // which one wins where.
    if (Has(code, 0))
        d.defaults.default1 = true;
    if (Has(code, 256)) {
        d.defaults.default1 = false;
        d.defaults.default2 = true;
    }
    if (Has(code, 512)) {
        d.defaults.default1 = false;
        d.defaults.default3 = true;
    }

    if (Has(code, 0))
        d.applicationModal = true;
    if (Has(code, 4096))
        d.systemModal = true;
    return d;
}

ButtonSet DecodedType::Set() const {
    if (ok)
        return ButtonSet::OK;
    if (okCancel)
        return ButtonSet::OKCancel;
    if (yesNo)
        return ButtonSet::YesNo;
    if (retryCancel)
        return ButtonSet::RetryCancel;
    if (abortRetryIgnore)
        return ButtonSet::AbortRetryIgnore;
    if (yesNoCancel)
        return ButtonSet::YesNoCancel;
    // Unreachable by the mask tests (some set flag always survives); OK is the
    // safe answer should a caller build a DecodedType by hand.
    return ButtonSet::OK;
}

} // namespace engine
