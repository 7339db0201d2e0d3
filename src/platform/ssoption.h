#pragma once
// SSOption: a 3D option button. The option buttons that share a parent form one
// group, in which at most one is selected.

#include "platform/ssbutton.h"

namespace platform {

class SSOption : public SSButton {
    Q_OBJECT
  public:
    explicit SSOption(QWidget *parent = nullptr);

    bool Value() const { return isChecked(); }
    // True selects this option, clears its siblings and raises Click (also
    // when it was already selected, as the windows rely on); clearing a
    // selected option raises nothing, nor does being cleared by a sibling.
    void SetValue(bool value);

    QAccessible::Role AccessibleRole() const override { return QAccessible::RadioButton; }

    QRect CaptionRect() const override;

  protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // The arrows move and select within the group; the rest as SSButton.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

  private:
    void JoinGroup();
    void MoveInGroup(bool forward);
    void UpdateGroupFocusPolicy();
};

} // namespace platform
