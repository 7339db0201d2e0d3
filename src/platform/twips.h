#pragma once
// Screen geometry in twips (1440 per inch), the unit all layout works in.

#include <QRect>

class QWidget;

namespace platform {

// Twips per pixel: 1440 / the primary screen's logical DPI (15 at 96 DPI).
int TwipsPerPixelX();
int TwipsPerPixelY();
// The primary screen's size in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
// Twips to pixels, rounded to the nearest pixel.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
// A rectangle in twips (left, top, width, height) in pixels, each part rounded
// as above, and back.
QRect TwipsToPixels(const QRect &twips);
QRect PixelsToTwips(const QRect &pixels);
// Places a control by its design rectangle in twips; a size below zero is none.
void PlaceTwips(QWidget *control, const QRect &twips);

// A top-level window's frame (left, top, width, height) in whole twips.
QRect WindowRectTwips(const QWidget *window);
// Moves and sizes a top-level window's frame, given in twips.
void SetWindowRectTwips(QWidget *window, const QRect &twips);

// Tests may pin the twips per pixel (0 restores the screen's value).
void SetTwipsPerPixelForTesting(int twipsPerPixel);

} // namespace platform
