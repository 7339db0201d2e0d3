#pragma once
// SSPanel: a 3D panel with outer and inner bevels, an aligned, word-wrapped
// caption in one of the 3D text styles, automatic sizing and docking.

#include "platform/sscontrol.h"

#include <QMargins>
#include <QWidget>

namespace platform {

class SSPanel : public QWidget, public SSControl {
    Q_OBJECT
  public:
    // The panel keeps at most this many caption characters and drops the rest.
    static constexpr int kCaptionCapacity = 256;

    explicit SSPanel(QWidget *parent = nullptr);

    void SetCaption(const QString &caption) override;

    // Caption position, 0..8: 0 left-top, 1 left-middle, 2 left-bottom,
    // 3 right-top, 4 right-middle, 5 right-bottom, 6 centre-top,
    // 7 centre-middle, 8 centre-bottom. Other values are ignored.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);

    // Bevel styles 0 none, 1 inset, 2 raised (default outer 2, inner 0).
    int BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(int style);
    int BevelInner() const { return bevelInner_; }
    void SetBevelInner(int style);
    // Width in pixels of each bevel (default 1) and of the flat border between
    // the outer and the inner bevel (default 3); 0..30, others ignored.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int pixels);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);

    // 0 none, 1 width follows the caption, 2 height follows the caption
    // (wrapped at the current width), 3 the single child fills the panel's
    // inside. Other values are ignored.
    int AutoSize() const { return autoSize_; }
    void SetAutoSize(int mode);

    // Docking: 0 none, 1 top, 2 bottom of the parent; a docked panel keeps its
    // height and takes the parent's full width. Panels docked to the same edge
    // stack inwards in the order they were docked.
    int Align() const { return align_; }
    void SetAlign(int align);

    // Pixels from the panel's edge to its inside (bevels and border).
    int InsetPixels() const;
    // The inside rectangle (where the caption and a filling child go), pixels.
    QRect InnerRect() const;
    QRect CaptionRect() const override;
    bool CaptionWraps() const override { return true; }
    // Pixels between the panel's edge and the text it wraps, per side, for the
    // current bevels and 3D style: a panel set to a label's rect grown by these
    // wraps the caption exactly as the label wraps it.
    QMargins TextMargins() const;

    // The engine shows message text in a panel, where "&" must stay a plain
    // character. On by default, as for every 3D control.
    void SetUseMnemonic(bool use);
    bool UseMnemonic() const { return useMnemonic_; }

    // A dialog that uses the panel as a toggle button (raised is up, inset is
    // pressed, its Click flips the bevels) marks it, so that a screen reader
    // is told so: a toggle button, pressed while BevelOuter is inset, whose
    // action "Toggle" raises Click. Off by default.
    bool ActsAsToggle() const { return actsAsToggle_; }
    void SetActsAsToggle(bool on);

    // A toggle button when marked so; a label when it only carries its
    // caption (no controls inside); otherwise a panel (a grouping).
    QAccessible::Role AccessibleRole() const override;
    void AddAccessibleStates(QAccessible::State &state) const override;
    QString AccessibleAction() const override;
    void QueueAccessibleAction() override;

  signals:
    // A left click inside the panel (and a screen reader's Toggle).
    void Click();
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt;
    // x, y in twips from the panel's top-left corner.
    void MouseDown(int button, int shift, int x, int y);

  protected:
    void CaptionChanged() override;
    void Relayout() override;
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void childEvent(QChildEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void changeEvent(QEvent *e) override;

  private:
    // A panel takes no focus: like a frame's caption, its key moves the focus
    // to the next control that takes it.
    void ActivateByAccessKey();
    // Takes the access key from the caption again (after useMnemonic_ changed).
    void UpdateShortcut();
    bool IsPressedToggle() const;
    void ApplyAutoSize();
    void ApplyDocking();

    int alignment_ = 7;
    int bevelOuter_ = 2;
    int bevelInner_ = 0;
    int bevelWidth_ = 1;
    int borderWidth_ = 3;
    int autoSize_ = 0;
    int align_ = 0;
    quint64 dockOrder_ = 0;
    int shortcutId_ = 0;
    bool pressed_ = false;
    bool applying_ = false;
    bool actsAsToggle_ = false;
};

} // namespace platform
