/*
 * Puts the 3D controls into Qt's accessibility tree. InstallAccessibleControls registers
 * ControlFactory, which wraps a widget that is also an SSControl in an AccessibleSSControl. That
 * interface asks the control for its role, name, states and action, and falls back on
 * QAccessibleWidget for the rest.
 */
#include "platform/accessible.h"

#include "platform/sscontrol.h"

#include <QWidget>

namespace platform {
namespace {

QAccessibleInterface *ControlFactory(const QString &, QObject *object) {
    // Any 3D control, a class derived from one included: Qt asks for the most
    // derived class first, so this answers before Qt's own factory would see
    // QAbstractButton or QWidget and describe the control as a plain one.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The isWidgetType check above makes this static cast valid; the dynamic cast then sorts out
    // widgets that are no SSControl.
    auto *widget = static_cast<QWidget *>(object);
    if (!dynamic_cast<SSControl *>(widget))
        return nullptr;
    return new AccessibleSSControl(widget);
}

} // namespace

void InstallAccessibleControls() {
    // A static local is initialised once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&ControlFactory);
        return true;
    }();
    (void)installed;
}

AccessibleSSControl::AccessibleSSControl(QWidget *widget) : QAccessibleWidget(widget) {}

SSControl *AccessibleSSControl::Control() const {
    return dynamic_cast<SSControl *>(widget());
}

QAccessible::Role AccessibleSSControl::role() const {
    const SSControl *c = Control();
    return c ? c->AccessibleRole() : QAccessibleWidget::role();
}

QString AccessibleSSControl::text(QAccessible::Text t) const {
    const SSControl *c = Control();
    if (!c)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name:
        // A name the program gave the widget outranks the caption.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return c->AccessibleName();
    case QAccessible::Accelerator:
        return c->AccessKeySequence().toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleSSControl::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (const SSControl *c = Control())
        c->AddAccessibleStates(s);
    return s;
}

QStringList AccessibleSSControl::actionNames() const {
    QStringList names;
    const SSControl *c = Control();
    // A disabled control offers no action of its own. doAction tests this again, since the state
    // may change between the two calls.
    if (c && widget()->isEnabled() && !c->AccessibleAction().isEmpty())
        names << c->AccessibleAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleSSControl::doAction(const QString &actionName) {
    SSControl *c = Control();
    // An empty name is refused here, as it would match a control whose AccessibleAction is empty.
    if (c && widget()->isEnabled() && !actionName.isEmpty() && actionName == c->AccessibleAction())
        c->QueueAccessibleAction();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleSSControl::keyBindingsForAction(const QString &actionName) const {
    const SSControl *c = Control();
    const QString key = text(QAccessible::Accelerator);
    if (c && !key.isEmpty() && actionName == c->AccessibleAction())
        return {key};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace platform
