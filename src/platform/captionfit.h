#pragma once
// Whether a caption fits the room it is drawn in. The windows were measured
// for the design's screen fonts; the substitutes here are close but not
// exact, and a user may pick another font, so a caption is checked where it
// is drawn: in the control's own font, in the rectangle its paint uses.

#include <QList>
#include <QString>

class QWidget;

namespace platform {

struct CaptionFit {
    QString text;        // the caption as shown (access-key marks removed)
    int widthShort = 0;  // pixels the widest line (or word, where it wraps) runs over
    int heightShort = 0; // pixels the lines run over the room's height
    bool wraps = false;  // the control lays its caption out on several lines
    bool Fits() const { return widthShort <= 0 && heightShort <= 0; }
};

// The fit of `w`'s caption: a 3D control, a label, a push button, a check box
// or an option button with a caption. False for anything else.
bool MeasureCaption(const QWidget *w, CaptionFit *fit);

// Every visible captioned control below `window` that does not fit, with its
// object name (or class name) and its fit.
struct CaptionMisfit {
    QString control;
    CaptionFit fit;
};
QList<CaptionMisfit> FindCaptionMisfits(const QWidget *window);

// Widens each one-line caption that runs over its control, keeping the side
// its text is aligned to (a right-aligned label grows to the left, a centred
// one both ways) and staying inside the parent's margin. Nothing moves but
// the control that grows.
void GrowToCaptions(QWidget *window);

} // namespace platform
