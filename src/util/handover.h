#pragma once
// Values the main window and its dialogs hand each other. They are program-wide
// because a dialog is loaded, run and unloaded inside one call of the main
// window, which sets them before and reads them after.

#include "engine/quorvel.h"

#include <QString>
#include <cstdint>

// Set by the message font dialog's OK when it changed an engine setting.
extern bool MessageFontChanged;
// Set by the captions dialog's OK when it changed an engine setting.
extern bool CaptionsChanged;
// The caption set last chosen in the captions dialog's menu; kept between openings.
extern VbInteger LastCaptionSample;

// The message editor's text: in, the main window's message; out (OK only), the edit.
extern QString MessageEditText;
// Where the editor goes, in twips: the message field's screen left and bottom,
// its width + 820, half the main window's height + 30. 32 bits: at 15 twips per
// pixel a 16-bit value overflows past 2,184 pixels, which a large screen reaches.
extern std::int32_t MessageEditLeft;
extern std::int32_t MessageEditBottom;
extern std::int32_t MessageEditWidth;
extern std::int32_t MessageEditHeight;
