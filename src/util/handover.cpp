/*
 * Defines the shared values once, each starting as false, zero or empty text.
 */
#include "util/handover.h"

bool MessageFontChanged = false;
bool CaptionsChanged = false;
VbInteger LastCaptionSample = 0;

QString MessageEditText;
std::int32_t MessageEditLeft = 0;
std::int32_t MessageEditBottom = 0;
std::int32_t MessageEditWidth = 0;
std::int32_t MessageEditHeight = 0;
