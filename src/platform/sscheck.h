#pragma once
// SSCheck: a 3D check box, a sunken white box with a check mark.

#include "platform/sscontrol.h"

namespace platform {

class SSCheck : public SSControl {
    Q_OBJECT
  public:
    explicit SSCheck(QWidget *parent = nullptr);

    bool Value() const { return value_; }
    // Raises Click when the value changes (the program's assignments included).
    void SetValue(bool value);

  protected:
    void ActivateByAccessKey() override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    bool value_ = false;
    bool mouseDown_ = false;
    bool spaceDown_ = false;
};

} // namespace platform
