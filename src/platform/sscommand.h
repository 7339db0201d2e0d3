#pragma once
// SSCommand: a 3D push button with a bevel width, the 3D text styles, a
// pressed look, a default-button look, a focus rectangle and an outline.

#include "platform/sscontrol.h"

namespace platform {

class SSCommand : public SSControl {
    Q_OBJECT
  public:
    explicit SSCommand(QWidget *parent = nullptr);

    // Bevel width 0..10 pixels (2 by default); values outside are ignored.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int pixels);

    // The black one-pixel outline around the button (on by default).
    bool Outline() const { return outline_; }
    void SetOutline(bool on);

    // The default-button look (a heavier black frame). Only the look: Enter
    // clicks the button that has the focus, whichever it is.
    bool Default() const { return default_; }
    void SetDefault(bool on);

    // True while the button is held down by the mouse or the Space key.
    bool IsPressed() const { return pressed_; }

    // Clicks the button as a user would (pressed look skipped).
    void ClickNow();

  protected:
    void ActivateByAccessKey() override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    void SetPressed(bool pressed);

    int bevelWidth_ = 2;
    bool outline_ = true;
    bool default_ = false;
    bool pressed_ = false;
    bool mouseDown_ = false;
    bool spaceDown_ = false;
};

} // namespace platform
