#pragma once
// What a screen reader is told about the 3D controls. One accessible interface
// serves SSCommand, SSOption, SSCheck and SSPanel: each control describes its
// role, its own states and its default action (SSControl), and the interface
// adds the name (the caption without its access-key marks), the access key as
// the keyboard shortcut and what every widget reports (focus, enabled,
// visible). Qt's AT-SPI bridge serves it to Orca and the other screen readers.
//
// Announcements (focus, checked, pressed, a caption set at run time) are made
// by the controls with QAccessible::updateAccessibility as they happen.

#include <QAccessibleWidget>

namespace platform {

class SSControl;

// Installs the interface factory for the 3D controls. Every control calls it
// when it is made, so nothing else needs to; the factory goes in once.
void InstallAccessibleControls();

class AccessibleSSControl : public QAccessibleWidget {
  public:
    explicit AccessibleSSControl(QWidget *widget);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

  private:
    SSControl *Control() const;
};

} // namespace platform
