#include "platform/ssbutton.h"

#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>

namespace platform {

SSButton::SSButton(QWidget *parent) : QAbstractButton(parent), SSControl(this) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &SSButton::Click);
    // The pressed look is a state a screen reader reports too.
    const auto announcePressed = [this] {
        QAccessible::State changed;
        changed.pressed = true;
        AnnounceStates(changed);
    };
    connect(this, &QAbstractButton::pressed, this, announcePressed);
    connect(this, &QAbstractButton::released, this, announcePressed);
}

QString SSButton::AccessibleAction() const {
    return isCheckable() ? QAccessibleActionInterface::toggleAction()
                         : QAccessibleActionInterface::pressAction();
}

void SSButton::QueueAccessibleAction() {
    // Qt's own buttons answer a screen reader's press the same way: pressed
    // now, clicked from the event loop a moment later.
    animateClick();
}

void SSButton::AddAccessibleStates(QAccessible::State &state) const {
    state.checkable = isCheckable();
    state.checked = isChecked();
    state.pressed = isDown();
}

void SSButton::ActivateByAccessKey() {
    QPointer<SSButton> self(this);
    setFocus(Qt::ShortcutFocusReason);
    if (self)
        click();
}

void SSButton::CaptionChanged() {
    // Qt takes the access key from the text (and announces the new name).
    setText(Caption());
}

bool SSButton::event(QEvent *e) {
    if (e->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(e);
        // Two controls with the same key: Qt moves the focus on to the next
        // of them instead of guessing which one was meant.
        if (se->key() == shortcut() && !se->isAmbiguous()) {
            ActivateByAccessKey();
            return true;
        }
    }
    return QAbstractButton::event(e);
}

void SSButton::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Shift+Space and the like are the window's.
        if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier) {
            e->ignore();
            return;
        }
        QAbstractButton::keyPressEvent(e);
        return;
    case Qt::Key_Escape:
        // A button held down with Space lets go; otherwise Esc is the window's.
        QAbstractButton::keyPressEvent(e);
        return;
    default:
        // Qt's buttons move the focus with the arrows; the engine's dialog
        // and the windows decide what the arrows do.
        e->ignore();
    }
}

} // namespace platform
