#pragma once
// SSCheck: a 3D check box, a sunken white box with a check mark.

#include "platform/ssbutton.h"

namespace platform {

class SSCheck : public SSButton {
    Q_OBJECT
  public:
    explicit SSCheck(QWidget *parent = nullptr);

    bool Value() const { return isChecked(); }
    // Raises Click when the value changes (the program's assignments included:
    // the windows' load code relies on it).
    void SetValue(bool value);

    QAccessible::Role AccessibleRole() const override { return QAccessible::CheckBox; }

    QRect CaptionRect() const override;

  protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace platform
