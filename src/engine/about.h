#pragma once
// The engine's About message: text and title. The wizard's About command and
// the dialog's own About display (F12, right click on the icon) both use it.

#include <QString>

namespace engine {

struct AboutText {
    QString text;
    QString title; // "Quorvel, Version 3.04, June 1995"
};

// The lines are separated by one CR. A title-less message (QRV_NoTitle) starts
// with the product line and an empty line, because it has no title bar to show it.
AboutText BuildAboutText(bool noTitle, int year);
// With QRV_NoTitle and the current year.
AboutText BuildAboutText();

} // namespace engine
