/*
 * Paints a push button from the outside in (outline rings, bevel, caption, focus rectangle) and
 * adds Enter to the keys that click it. The setters store a value and request a repaint; painting
 * and CaptionRect() both derive their sizes from FaceRect(), so layout and drawing agree. Clicks
 * go through click(), which SSButton turns into Click.
 */
#include "platform/sscommand.h"

#include "platform/threedpaint.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

SSCommand::SSCommand(QWidget *parent) : SSButton(parent) {}

void SSCommand::SetBevelWidth(int pixels) {
    if (pixels < 0 || pixels > 10 || pixels == bevelWidth_)
        return;
    bevelWidth_ = pixels;
    update();
}

void SSCommand::SetOutline(bool on) {
    if (on == outline_)
        return;
    outline_ = on;
    update();
}

void SSCommand::SetDefault(bool on) {
    if (on == default_)
        return;
    default_ = on;
    update();
    QAccessible::State changed;
    // The flag names the state that changed, not its new value, so it is set when the default look
    // is removed too.
    changed.defaultButton = true;
    AnnounceStates(changed);
}

void SSCommand::ClickNow() {
    click();
}

void SSCommand::AddAccessibleStates(QAccessible::State &state) const {
    SSButton::AddAccessibleStates(state);
    state.defaultButton = default_;
}

QRect SSCommand::FaceRect() const {
    // Without an outline the default look adds no ring. An outlined default button of 100 x 30
    // pixels has a 96 x 26 face.
    const int rings = outline_ ? (default_ ? 2 : 1) : 0;
    return rect().adjusted(rings, rings, -rings, -rings);
}

int SSCommand::DrawnBevelWidth() const {
    const QRect r = FaceRect();
    return threed::FittingBevelWidth(bevelWidth_, std::min(r.width(), r.height()),
                                     fontMetrics().height());
}

QRect SSCommand::CaptionRect() const {
    // A drawn bevel of 2 insets the caption by 3 pixels; a bevel of 0 still insets it by 2.
    const int edge = std::max(DrawnBevelWidth(), 1) + 1;
    return FaceRect().adjusted(edge, edge, -edge, -edge);
}

void SSCommand::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, BackColor());
    if (outline_) {
        // The outline is a ring of black; the default button gets a second one.
        const int rings = default_ ? 2 : 1;
        for (int i = 0; i < rings; ++i) {
            QRect ring = r.adjusted(i, i, -i, -i);
            p.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), threed::kDark);
            p.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), threed::kDark);
            p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), threed::kDark);
            p.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), threed::kDark);
        }
        // From here r equals FaceRect(), which DrawnBevelWidth() measures, so both ring counts
        // must change together.
        r.adjust(rings, rings, -rings, -rings);
    }
    // Held down, the bevel turns inside out: the face sinks.
    threed::DrawBevel(p, r, DrawnBevelWidth(), !isDown());
    QRect text = CaptionRect();
    if (isDown())
        text.translate(1, 1);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QString caption = DisplayCaption();
    threed::Draw3DText(p, text, flags, caption, Font3D(), isEnabled(), ForeColor(), true);
    if (hasFocus()) {
        QRect around = p.fontMetrics()
                           .boundingRect(text, flags | Qt::TextShowMnemonic, caption)
                           .adjusted(-3, -1, 3, 1);
        // An empty caption has no text bounds to frame, so the caption area is used.
        if (caption.isEmpty())
            around = text.adjusted(1, 1, -1, -1);
        threed::DrawFocusRect(p, around.intersected(r.adjusted(2, 2, -2, -2)));
    }
}

void SSCommand::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding Enter clicks once; the repeats are swallowed here, not passed on.
        if (!e->isAutoRepeat())
            click();
        return;
    default:
        SSButton::keyPressEvent(e);
    }
}

} // namespace platform
