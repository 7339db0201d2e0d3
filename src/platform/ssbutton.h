#pragma once
// SSButton: what SSCommand, SSOption and SSCheck share. Qt's QAbstractButton
// does the pressing: mouse press and release (sliding off lifts the button),
// Space, the access key's shortcut, checked state and option groups. The
// kit's own parts (caption, 3D text, fonts, twips) come from SSControl, and
// each control paints itself.

#include "platform/sscontrol.h"

#include <QAbstractButton>

namespace platform {

class SSButton : public QAbstractButton, public SSControl {
    Q_OBJECT
  public:
    explicit SSButton(QWidget *parent = nullptr);

    QString AccessibleAction() const override;
    void QueueAccessibleAction() override;
    void AddAccessibleStates(QAccessible::State &state) const override;

  signals:
    // Every click: the user's (mouse, Space, access key, a screen reader's
    // action) and, for options and check boxes, the program's assignments.
    void Click();

  protected:
    // Alt+access key: the focus comes to the control and it is clicked at
    // once, so what the click does has happened when the key returns.
    virtual void ActivateByAccessKey();
    void CaptionChanged() override;
    bool event(QEvent *e) override;
    // Space presses the button (clicked when it comes up) and Esc cancels a
    // press; every other key is left to the window.
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace platform
