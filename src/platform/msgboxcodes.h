#pragma once
// The numbers a message box speaks, shared by the engine's dialog and the
// standard message box: the fields of the type code, the return codes with
// their names and default captions, and the buttons of each button set.

#include <QString>
#include <array>

// Type-code fields.
inline constexpr int MB_OK = 0;
inline constexpr int MB_OKCancel = 1;
inline constexpr int MB_AbortRetryIgnore = 2;
inline constexpr int MB_YesNoCancel = 3;
inline constexpr int MB_YesNo = 4;
inline constexpr int MB_RetryCancel = 5;
inline constexpr int MB_IconStop = 16;
inline constexpr int MB_IconQuestion = 32;
inline constexpr int MB_IconExclamation = 48;
inline constexpr int MB_IconInformation = 64;
inline constexpr int MB_DefButton1 = 0;
inline constexpr int MB_DefButton2 = 256;
inline constexpr int MB_DefButton3 = 512;
inline constexpr int MB_ApplModal = 0;
inline constexpr int MB_SystemModal = 4096;

// Return codes.
inline constexpr int IDOK = 1;
inline constexpr int IDCancel = 2;
inline constexpr int IDAbort = 3;
inline constexpr int IDRetry = 4;
inline constexpr int IDIgnore = 5;
inline constexpr int IDYes = 6;
inline constexpr int IDNo = 7;

namespace platform {

struct ReturnCodeInfo {
    int code;
    const char *name;    // as source names it: "IDOK"
    const char *caption; // the button's default caption: "&OK"
};

inline constexpr std::array<ReturnCodeInfo, 7> kReturnCodes = {{
    {IDOK, "IDOK", "&OK"},
    {IDCancel, "IDCancel", "&Cancel"},
    {IDAbort, "IDAbort", "&Abort"},
    {IDRetry, "IDRetry", "&Retry"},
    {IDIgnore, "IDIgnore", "&Ignore"},
    {IDYes, "IDYes", "&Yes"},
    {IDNo, "IDNo", "&No"},
}};

// The row of a return code 1..7; null for any other number.
inline const ReturnCodeInfo *FindReturnCode(int code) {
    return code >= 1 && code <= 7 ? &kReturnCodes[size_t(code - 1)] : nullptr;
}

// The buttons of a button set (the type code's low field, MB_OK ... MB_RetryCancel),
// left to right.
struct ButtonSetCodes {
    int count = 1;              // buttons 1..3
    std::array<int, 3> codes{}; // return code of each button (0 beyond count)
    bool hasCancel = false;     // one of them is Cancel, which Esc then gives
};

inline constexpr std::array<ButtonSetCodes, 6> kButtonSets = {{
    {1, {IDOK, 0, 0}, false},                 // MB_OK
    {2, {IDOK, IDCancel, 0}, true},           // MB_OKCancel
    {3, {IDAbort, IDRetry, IDIgnore}, false}, // MB_AbortRetryIgnore
    {3, {IDYes, IDNo, IDCancel}, true},       // MB_YesNoCancel
    {2, {IDYes, IDNo, 0}, false},             // MB_YesNo
    {2, {IDRetry, IDCancel, 0}, true},        // MB_RetryCancel
}};

// The set's buttons; a number outside 0..5 gets the OK set.
inline const ButtonSetCodes &ButtonSetOf(int buttonSet) {
    return kButtonSets[buttonSet >= 0 && buttonSet <= 5 ? size_t(buttonSet) : 0];
}

} // namespace platform
