/*
 * Turns the numeric type argument of a message box into the button, icon, default-button and
 * modality fields of a design. NamedTypeValue gives the number behind one constant name, and
 * DecodeTypeCode takes the finished sum together with the terms it came from. The sum decides
 * whether the type is accepted; the terms serve only to find a source position for an error. Both
 * work on constant tables and keep no state between calls.
 */
#include "model/vbread/typebits.h"

#include <cmath>

namespace vbread {

namespace {

struct NamedValue {
    const char *name;
    int value;
};

// Compared without regard to letter case: real code writes vbcritical and
// MB_ICONSTOP alike.
const NamedValue kTypeNames[] = {
    {"vbOKOnly", 0},
    {"vbOKCancel", 1},
    {"vbAbortRetryIgnore", 2},
    {"vbYesNoCancel", 3},
    {"vbYesNo", 4},
    {"vbRetryCancel", 5},
    {"vbCritical", 16},
    {"vbQuestion", 32},
    {"vbExclamation", 48},
    {"vbInformation", 64},
    {"vbDefaultButton1", 0},
    {"vbDefaultButton2", 256},
    {"vbDefaultButton3", 512},
    {"vbDefaultButton4", 768},
    {"vbApplicationModal", 0},
    {"vbSystemModal", 4096},
    {"vbMsgBoxHelpButton", 16384},
    {"vbMsgBoxSetForeground", 65536},
    {"vbMsgBoxRight", 524288},
    {"vbMsgBoxRtlReading", 1048576},
    {"MB_OK", 0},
    {"MB_OKCancel", 1},
    {"MB_AbortRetryIgnore", 2},
    {"MB_YesNoCancel", 3},
    {"MB_YesNo", 4},
    {"MB_RetryCancel", 5},
    {"MB_IconStop", 16},
    {"MB_IconHand", 16},
    {"MB_IconQuestion", 32},
    {"MB_IconExclamation", 48},
    {"MB_IconInformation", 64},
    {"MB_IconAsterisk", 64},
    {"MB_DefButton1", 0},
    {"MB_DefButton2", 256},
    {"MB_DefButton3", 512},
    {"MB_ApplModal", 0},
    {"MB_SystemModal", 4096},
    {"MB_TaskModal", 8192},
    {"True", -1},
    {"False", 0},
};

// What a design has no room for, by the bits that say it.
struct Refused {
    // A nonzero value must equal all the bits under the mask: 768 is caught by the first row,
    // while 1792 passes it and fails the later default-button check.
    qint64 mask;
    qint64 value; // 0: any value under the mask
    const char *what;
};

const Refused kRefused[] = {
    {0x0F00, 768, "vbDefaultButton4 (768): a design has no fourth default button"},
    {0x3000, 8192, "MB_TaskModal (8192): a design is application or system modal"},
    {0x4000, 0, "vbMsgBoxHelpButton (16384): a design's help button is an engine setting"},
    {0x10000, 0, "vbMsgBoxSetForeground (65536): a design cannot hold it"},
    {0x80000, 0, "vbMsgBoxRight (524288): a design's alignment is an engine setting"},
    {0x100000, 0, "vbMsgBoxRtlReading (1048576): a design cannot hold right-to-left reading"},
};

bool IsIcon(qint64 v) {
    return v == 0 || v == 16 || v == 32 || v == 48 || v == 64;
}

} // namespace

// Scans the table in order and returns nullopt for an unknown name, which keeps it distinct from
// names worth 0 such as vbOKOnly.
std::optional<double> NamedTypeValue(QStringView name) {
    for (const NamedValue &n : kTypeNames)
        if (Is(name, n.name))
            return n.value;
    return std::nullopt;
}

std::optional<TypeError> DecodeTypeCode(double code, const std::vector<TypeTerm> &terms,
                                        OptionState &options) {
    // Where the bits under a mask first came in.
    const auto at = [&](qint64 mask) {
        // A carry can set a bit that no single term has: 8192 + 8192 gives 16384, no term matches
        // 0x4000, and the position falls back to 0, 0.
        for (const TypeTerm &t : terms)
            if (std::isfinite(t.value) && (qint64(t.value) & mask) != 0)
                return t.pos;
        return SourcePos{0, 0};
    };
    // Must come before the cast to qint64, which is undefined for NaN or values out of range. A
    // lone True (-1) or 4.5 stops here.
    if (!std::isfinite(code) || code != std::floor(code) || code < 0 || code > 0x7FFFFFFF)
        return TypeError{
            {0, 0}, QStringLiteral("the type %1, which is not a sum of type constants").arg(code)};
    const qint64 v = qint64(code);
    // Runs before the field checks so that known constants get their own message instead of a
    // general one.
    for (const Refused &r : kRefused) {
        const qint64 bits = v & r.mask;
        if (bits != 0 && (r.value == 0 || bits == r.value))
            return TypeError{at(r.mask), QString::fromLatin1(r.what)};
    }
    const qint64 buttons = v & 0xF, icon = v & 0xF0, def = v & 0xF00, modal = v & 0xF000;
    if (buttons > 5)
        return TypeError{at(0xF),
                         QStringLiteral("the button set %1, which does not exist").arg(buttons)};
    if (!IsIcon(icon))
        return TypeError{at(0xF0), QStringLiteral("the icon %1, which does not exist").arg(icon)};
    if (def != 0 && def != 256 && def != 512)
        return TypeError{at(0xF00),
                         QStringLiteral("the default button %1, which does not exist").arg(def)};
    if (modal != 0 && modal != 4096)
        return TypeError{at(0xF000),
                         QStringLiteral("the modality %1, which does not exist").arg(modal)};
    // Catches high bits without a row in kRefused, such as 131072.
    if (v & ~qint64(0xFFFF))
        return TypeError{at(~qint64(0xFFFF)),
                         QStringLiteral("the type bits %1, which a design cannot hold")
                             .arg(v & ~qint64(0xFFFF))};
    // Written only after every check has passed, so an error leaves options unchanged. For
    // example, 292 gives buttons 4, icon 32, default button 256 and modality 0.
    options.buttons = int(buttons);
    options.icon = int(icon);
    options.defaultButton = int(def);
    options.modality = int(modal);
    return std::nullopt;
}

} // namespace vbread
