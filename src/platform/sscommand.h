#pragma once
// SSCommand: a 3D push button with a bevel width, the 3D text styles, a
// pressed look, a default-button look, a focus rectangle and an outline.

#include "platform/ssbutton.h"

namespace platform {

class SSCommand : public SSButton {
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
    bool IsPressed() const { return isDown(); }

    // Clicks the button as a user would (pressed look skipped); a disabled
    // button does nothing.
    void ClickNow();

    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
    void AddAccessibleStates(QAccessible::State &state) const override;

    QRect CaptionRect() const override;
    bool CaptionWraps() const override { return true; }

  protected:
    void paintEvent(QPaintEvent *e) override;
    // Enter and Return click the focused button; the rest as SSButton.
    void keyPressEvent(QKeyEvent *e) override;

  private:
    // The face inside the outline rings, and the bevel width drawn on it.
    QRect FaceRect() const;
    int DrawnBevelWidth() const;

    int bevelWidth_ = 2;
    bool outline_ = true;
    bool default_ = false;
};

} // namespace platform
