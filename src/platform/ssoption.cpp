#include "platform/ssoption.h"

#include "platform/threedpaint.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {
namespace {

// The other option buttons of the same container: the group.
QList<SSOption *> Siblings(const SSOption *self) {
    QList<SSOption *> group;
    QWidget *parent = self->parentWidget();
    if (!parent)
        return group;
    for (QObject *o : parent->children()) {
        auto *option = qobject_cast<SSOption *>(o);
        if (option && option != self)
            group.append(option);
    }
    return group;
}

} // namespace

SSOption::SSOption(QWidget *parent) : SSControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void SSOption::SetValue(bool value) {
    if (!value) {
        if (value_) {
            value_ = false;
            update();
            UpdateGroupFocusPolicy();
        }
        return;
    }
    for (SSOption *other : Siblings(this)) {
        if (other->value_) {
            // Being cleared by a sibling raises no Click: only the newly
            // selected option reports, as VB does.
            other->value_ = false;
            other->update();
        }
    }
    value_ = true;
    update();
    UpdateGroupFocusPolicy();
    emit Click();
}

void SSOption::SelectFromUser() {
    SetValue(true);
}

void SSOption::ActivateByAccessKey() {
    QPointer<SSOption> self(this);
    setFocus(Qt::ShortcutFocusReason);
    if (self)
        SelectFromUser();
}

void SSOption::MoveInGroup(bool forward) {
    // Follow the tab order, so the arrows go the way the window arranged the
    // group, and skip what the user cannot reach.
    QWidget *w = forward ? nextInFocusChain() : previousInFocusChain();
    while (w && w != this) {
        auto *option = qobject_cast<SSOption *>(w);
        if (option && option->parentWidget() == parentWidget() && option->isVisible() &&
            option->isEnabled()) {
            QPointer<SSOption> target(option);
            option->setFocus(Qt::OtherFocusReason);
            if (target)
                target->SelectFromUser();
            return;
        }
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    }
}

void SSOption::UpdateGroupFocusPolicy() {
    // Tab reaches a group through its selected option only; with nothing
    // selected every option is a tab stop.
    QList<SSOption *> group = Siblings(this);
    group.append(this);
    bool anySelected = false;
    for (SSOption *o : group)
        anySelected = anySelected || o->value_;
    for (SSOption *o : group)
        o->setFocusPolicy(!anySelected || o->value_ ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SSOption::event(QEvent *e) {
    // An option added to a group that already has a selection is no tab stop.
    if (e->type() == QEvent::Polish || e->type() == QEvent::ParentChange)
        UpdateGroupFocusPolicy();
    return SSControl::event(e);
}

void SSOption::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(font());
    threed::DrawMarkControl(p, rect(), threed::MarkKind::Option, value_, isEnabled(), hasFocus(),
                            DisplayCaption(), Font3D(), BackColor(), ForeColor());
}

void SSOption::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    mouseDown_ = true;
}

void SSOption::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || !mouseDown_) {
        e->ignore();
        return;
    }
    mouseDown_ = false;
    // A click on the selected option reports again: the windows use it (a
    // click on an icon option ends the alternate icon).
    if (rect().contains(e->position().toPoint()))
        SelectFromUser();
}

void SSOption::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Space:
        if (!e->isAutoRepeat())
            SelectFromUser();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveInGroup(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveInGroup(true);
        return;
    default:
        SSControl::keyPressEvent(e);
    }
}

void SSOption::focusInEvent(QFocusEvent *e) {
    SSControl::focusInEvent(e);
    update();
}

void SSOption::focusOutEvent(QFocusEvent *e) {
    mouseDown_ = false;
    SSControl::focusOutEvent(e);
    update();
}

void SSOption::changeEvent(QEvent *e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        mouseDown_ = false;
    SSControl::changeEvent(e);
}

} // namespace platform
