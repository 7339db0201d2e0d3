#pragma once
// The developer's test message (menu "Test" and Ctrl+F12 in developer mode):
// one engine message that exercises captions, alternate icon, help on help,
// VGA fonts and Ctl3D at once, with the user's design put back afterwards.

#include <QString>

inline constexpr int kDeveloperTestType = 17; // OK/Cancel + stop icon

// The message's text and title.
QString DeveloperTestText();
QString DeveloperTestTitle();

// Applies the test message's settings to the engine settings in force.
void ApplyDeveloperTestSettings();

// Shows the message; every engine setting is as before afterwards.
void DeveloperTestMessage();
