#include "platform/sscommand.h"

#include "platform/threedpaint.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

SSCommand::SSCommand(QWidget *parent) : SSControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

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
}

void SSCommand::ClickNow() {
    emit Click();
}

void SSCommand::ActivateByAccessKey() {
    QPointer<SSCommand> self(this);
    setFocus(Qt::ShortcutFocusReason);
    if (self)
        ClickNow();
}

void SSCommand::SetPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    repaint();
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
        r.adjust(rings, rings, -rings, -rings);
    }
    // Held down, the bevel turns inside out: the face sinks.
    threed::DrawBevel(p, r, bevelWidth_, !pressed_);
    const int edge = std::max(bevelWidth_, 1) + 1;
    QRect text = r.adjusted(edge, edge, -edge, -edge);
    if (pressed_)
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
        if (caption.isEmpty())
            around = text.adjusted(1, 1, -1, -1);
        threed::DrawFocusRect(p, around.intersected(r.adjusted(2, 2, -2, -2)));
    }
}

void SSCommand::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    mouseDown_ = true;
    SetPressed(true);
}

void SSCommand::mouseMoveEvent(QMouseEvent *e) {
    // Sliding off the button lifts it; sliding back presses it again.
    if (mouseDown_)
        SetPressed(rect().contains(e->position().toPoint()));
}

void SSCommand::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || !mouseDown_) {
        e->ignore();
        return;
    }
    mouseDown_ = false;
    const bool inside = rect().contains(e->position().toPoint());
    SetPressed(false);
    if (inside)
        ClickNow();
}

void SSCommand::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Space:
        if (!e->isAutoRepeat() && e->modifiers() == Qt::NoModifier) {
            spaceDown_ = true;
            SetPressed(true);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!e->isAutoRepeat())
            ClickNow();
        return;
    default:
        SSControl::keyPressEvent(e);
    }
}

void SSCommand::keyReleaseEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        SetPressed(false);
        ClickNow();
        return;
    }
    SSControl::keyReleaseEvent(e);
}

void SSCommand::focusInEvent(QFocusEvent *e) {
    SSControl::focusInEvent(e);
    update();
}

void SSCommand::focusOutEvent(QFocusEvent *e) {
    // Losing the focus while Space is held cancels the press, as it should.
    spaceDown_ = false;
    if (!mouseDown_)
        SetPressed(false);
    SSControl::focusOutEvent(e);
    update();
}

void SSCommand::changeEvent(QEvent *e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        mouseDown_ = spaceDown_ = false;
        pressed_ = false;
    }
    SSControl::changeEvent(e);
}

} // namespace platform
