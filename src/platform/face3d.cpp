/*
 * Paints a plain face with coloured lines given in twips. The lines are asked for and converted to
 * pixels on each paint, so a repaint picks up changed lines or a changed scale.
 */
#include "platform/face3d.h"

#include "platform/twips.h"
#include "platform/vbnum.h"

#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// LikeControls drops the fraction of a twip before dividing: 22.9 twips at 15 per pixel become 22
// / 15 = 1.47, hence 1 pixel, although 22.9 / 15 is 1.53.
int LineEnd(double twips, FaceRounding rounding, int twipsPerPixel) {
    if (rounding == FaceRounding::LikeControls)
        return static_cast<int>(std::lround(double(int(twips)) / twipsPerPixel));
    return vb::RoundToInt(twips / twipsPerPixel);
}

} // namespace

QLineF FaceLineInPixels(const QLineF &twips, FaceRounding rounding, int twipsPerPixelX,
                        int twipsPerPixelY) {
    return QLineF(LineEnd(twips.x1(), rounding, twipsPerPixelX),
                  LineEnd(twips.y1(), rounding, twipsPerPixelY),
                  LineEnd(twips.x2(), rounding, twipsPerPixelX),
                  LineEnd(twips.y2(), rounding, twipsPerPixelY));
}

Face3D::Face3D(QWidget *parent, Lines lines, FaceRounding rounding)
    : QWidget(parent), lines_(std::move(lines)), rounding_(rounding) {
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle, even
    // without lines.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Face3D::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), threed::kFace);
    if (!lines_)
        return;
    const int tx = TwipsPerPixelX();
    const int ty = TwipsPerPixelY();
    for (const threed::FrameLine &l : lines_()) {
        p.setPen(QPen(l.colour, 1));
        const QLineF px = FaceLineInPixels(l.line, rounding_, tx, ty);
        p.drawLine(px.p1().toPoint(), px.p2().toPoint());
    }
}

} // namespace platform
