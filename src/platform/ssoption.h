#pragma once
// SSOption: a 3D option button. The option buttons that share a parent form one
// group, in which at most one is selected.

#include "platform/sscontrol.h"

namespace platform {

class SSOption : public SSControl {
    Q_OBJECT
  public:
    explicit SSOption(QWidget *parent = nullptr);

    bool Value() const { return value_; }
    // True selects this option, clears its siblings and raises Click (also
    // when it was already selected, as the windows rely on); clearing a
    // selected option raises nothing, nor does being cleared by a sibling.
    void SetValue(bool value);

  protected:
    void ActivateByAccessKey() override;
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    void SelectFromUser();
    void MoveInGroup(bool forward);
    void UpdateGroupFocusPolicy();

    bool value_ = false;
    bool mouseDown_ = false;
};

} // namespace platform
