#pragma once
// The engine's About message: text and title. The wizard's About command and
// the dialog's own About display (F12, right click on the icon) both use it.

#include "engine/quorvel_settings.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace engine {

struct AboutText {
    QString text;
    QString title; // "Quorvel, Version 3.04, June 1995"
};

// The lines are separated by one CR. A title-less message (QRV_NoTitle) starts
// with the product line and an empty line, because it has no title bar to show it.
AboutText BuildAboutText(bool noTitle, int year);
// With the settings' NoTitle and the current year.
AboutText BuildAboutText(const QuorvelSettings &settings);

// ---- The About display inside a message (F12), in twips ---------------------
// The text's label is 3200 wide and holds 1965 twips of text; a text that
// needs more (a larger substitute font) makes the label, and with it the
// window, taller, and moves the button, separator and icon down.
inline constexpr int kAboutLabelWidth = 3200;
inline constexpr int kAboutLabelHeight = 1965;

struct AboutLayout {
    int width = 0; // the window's outer size
    int height = 0;
    QRect label;
    QRect button; // button 0, "&OK"; its height stays the button's own
    int separatorTop = 0;
    QPoint icon; // the information icon's top left
};

// textHeight: the About text wrapped at kAboutLabelWidth in its font.
AboutLayout LayOutAbout(int textHeight);

} // namespace engine
