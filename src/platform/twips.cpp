/*
 * Converts positions and sizes between twips and pixels, separately for each axis, and places
 * widgets by rectangles given in twips. Each conversion goes through a whole number of twips per
 * pixel, derived from the primary screen's logical DPI at every call, not cached, so a changed DPI
 * shows in the next conversion. A pinned positive value replaces the screen's figure on both axes
 * at once.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
int pinnedTwipsPerPixel = 0;

// The ratio is rounded to a whole number, so 144 DPI gives 10 and 110 DPI gives 13 (from 13.09).
int TwipsPerPixelFor(double dpi) {
    if (pinnedTwipsPerPixel > 0)
        return pinnedTwipsPerPixel;
    if (dpi <= 0)
        return 15;
    int t = static_cast<int>(std::lround(1440.0 / dpi));
    // Above 2880 DPI the quotient rounds to 0; 1 keeps it usable as the divisor in TwipsToPixelsX
    // and TwipsToPixelsY.
    return t > 0 ? t : 1;
}

QScreen *Primary() {
    return QGuiApplication::primaryScreen();
}
} // namespace

int TwipsPerPixelX() {
    QScreen *s = Primary();
    return TwipsPerPixelFor(s ? s->logicalDotsPerInchX() : 96.0);
}

int TwipsPerPixelY() {
    QScreen *s = Primary();
    return TwipsPerPixelFor(s ? s->logicalDotsPerInchY() : 96.0);
}

int ScreenWidthTwips() {
    QScreen *s = Primary();
    return (s ? s->geometry().width() : 640) * TwipsPerPixelX();
}

int ScreenHeightTwips() {
    QScreen *s = Primary();
    return (s ? s->geometry().height() : 480) * TwipsPerPixelY();
}

int PixelsToTwipsX(int pixels) {
    return pixels * TwipsPerPixelX();
}
int PixelsToTwipsY(int pixels) {
    return pixels * TwipsPerPixelY();
}

int TwipsToPixelsX(int twips) {
    return static_cast<int>(std::lround(double(twips) / TwipsPerPixelX()));
}

int TwipsToPixelsY(int twips) {
    return static_cast<int>(std::lround(double(twips) / TwipsPerPixelY()));
}

QRect TwipsToPixels(const QRect &twips) {
    // Sizes round apart from positions: at 15 twips per pixel, x 7 and width 7 both give 0, though
    // the right edge at 14 would round to 1 by itself.
    return QRect(TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y()),
                 TwipsToPixelsX(twips.width()), TwipsToPixelsY(twips.height()));
}

QRect PixelsToTwips(const QRect &pixels) {
    return QRect(PixelsToTwipsX(pixels.x()), PixelsToTwipsY(pixels.y()),
                 PixelsToTwipsX(pixels.width()), PixelsToTwipsY(pixels.height()));
}

void PlaceTwips(QWidget *control, const QRect &twips) {
    const QRect px = TwipsToPixels(twips);
    control->setGeometry(px.x(), px.y(), std::max(0, px.width()), std::max(0, px.height()));
}

QRect WindowRectTwips(const QWidget *window) {
    QRect f = window->frameGeometry();
    return QRect(PixelsToTwipsX(f.x()), PixelsToTwipsY(f.y()), PixelsToTwipsX(f.width()),
                 PixelsToTwipsY(f.height()));
}

void SetWindowRectTwips(QWidget *window, const QRect &twips) {
    // Qt positions the frame but sizes the client area; keep the frame's size.
    QRect frame = window->frameGeometry();
    QRect inner = window->geometry();
    // A frame 816 pixels wide around an 800 pixel client area leaves 16, so a wanted frame of 900
    // resizes the client area to 884.
    int extraW = frame.width() - inner.width();
    int extraH = frame.height() - inner.height();
    window->move(TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y()));
    window->resize(std::max(1, TwipsToPixelsX(twips.width()) - extraW),
                   std::max(1, TwipsToPixelsY(twips.height()) - extraH));
}

void SetTwipsPerPixelForTesting(int twipsPerPixel) {
    pinnedTwipsPerPixel = twipsPerPixel;
}

} // namespace platform
