#pragma once
// A part of a widget that a screen reader meets as an object of its own (a
// tab of a tab bar, a link of a text) though it has no widget: a leaf child
// of its widget's interface. What every such part answers alike is here; a
// part adds its role, texts, states, rectangle and actions.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

template <typename Widget>
class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit AccessiblePart(Widget *owner) : owner_(owner) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        const Widget *owner = owner_.data();
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        Widget *owner = owner_.data();
        return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

  protected:
    QPointer<Widget> owner_;
};

} // namespace platform
