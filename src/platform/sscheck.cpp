#include "platform/sscheck.h"

#include "platform/threedpaint.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

SSCheck::SSCheck(QWidget *parent) : SSControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void SSCheck::SetValue(bool value) {
    if (value == value_)
        return;
    value_ = value;
    update();
    emit Click();
}

void SSCheck::ActivateByAccessKey() {
    QPointer<SSCheck> self(this);
    setFocus(Qt::ShortcutFocusReason);
    if (self)
        SetValue(!value_);
}

void SSCheck::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(font());
    threed::DrawMarkControl(p, rect(), threed::MarkKind::Check, value_, isEnabled(), hasFocus(),
                            DisplayCaption(), Font3D(), BackColor(), ForeColor());
}

void SSCheck::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    mouseDown_ = true;
}

void SSCheck::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || !mouseDown_) {
        e->ignore();
        return;
    }
    mouseDown_ = false;
    if (rect().contains(e->position().toPoint()))
        SetValue(!value_);
}

void SSCheck::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Space) {
        if (!e->isAutoRepeat() && e->modifiers() == Qt::NoModifier)
            spaceDown_ = true;
        return;
    }
    SSControl::keyPressEvent(e);
}

void SSCheck::keyReleaseEvent(QKeyEvent *e) {
    // Toggled when Space comes up, like the system's check boxes.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        SetValue(!value_);
        return;
    }
    SSControl::keyReleaseEvent(e);
}

void SSCheck::focusInEvent(QFocusEvent *e) {
    SSControl::focusInEvent(e);
    update();
}

void SSCheck::focusOutEvent(QFocusEvent *e) {
    mouseDown_ = spaceDown_ = false;
    SSControl::focusOutEvent(e);
    update();
}

void SSCheck::changeEvent(QEvent *e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        mouseDown_ = spaceDown_ = false;
    SSControl::changeEvent(e);
}

} // namespace platform
