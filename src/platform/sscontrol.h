#pragma once
// What the four 3D controls share: a caption with an access key, the five 3D
// text styles, the classic colours, geometry in twips, and what a screen
// reader is told about them.
//
// SSControl is a mixin beside the Qt base class: SSPanel is a QWidget with it,
// the three button-like controls are QAbstractButtons with it (SSButton), so
// pressing, clicking, Space, option groups and access keys come from Qt while
// the look and the classic properties stay the kit's own.

#include "platform/threedpaint.h"

#include <QAccessible>
#include <QChar>
#include <QColor>
#include <QKeySequence>
#include <QRect>
#include <QString>

class QWidget;

namespace platform {

class SSControl {
  public:
    // self is the widget this mixin belongs to (the object itself).
    explicit SSControl(QWidget *self);
    virtual ~SSControl();
    SSControl(const SSControl &) = delete;
    SSControl &operator=(const SSControl &) = delete;

    // The caption as set; "&x" makes x the access key (drawn underlined, Alt+x
    // activates the control), "&&" is a literal ampersand.
    QString Caption() const { return caption_; }
    virtual void SetCaption(const QString &caption);
    // The access key's character, upper-cased; a null QChar when there is none.
    QChar AccessKey() const;
    // The access key as a key sequence ("Alt+Y"); empty when there is none.
    QKeySequence AccessKeySequence() const;

    // 3D text style of the caption: 0 none, 1 raised light, 2 raised heavy,
    // 3 inset light, 4 inset heavy. Values outside 0..4 are ignored.
    int Font3D() const { return font3D_; }
    void SetFont3D(int style);

    // Font shortcuts over QWidget::font(); the size is in points (8.25 allowed).
    // A name of the original platform is drawn with its substitute (see
    // platform/fonts.h) and reads back as set.
    QString FontName() const;
    void SetFontName(const QString &name);
    double FontSize() const;
    void SetFontSize(double points); // sizes <= 0 are ignored
    bool FontBold() const;
    void SetFontBold(bool bold);
    bool FontItalic() const;
    void SetFontItalic(bool italic);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor &color);
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor &color);

    // Geometry relative to the parent, in twips, converted with the screen's
    // twips per pixel (so reading back gives whole pixels, as the original did).
    // A hidden window gets no resize events, so reading brings a docked or
    // self-sizing panel up to date first.
    QRect TwipsGeometry() const;
    void SetTwipsGeometry(const QRect &twips);
    void SetTwipsLeft(int twips);
    void SetTwipsTop(int twips);
    void SetTwipsWidth(int twips);
    void SetTwipsHeight(int twips);

    // ---- Where the caption is drawn (platform/captionfit.h measures it) --------
    // The rectangle the caption and its 3D copies are drawn in, in the
    // control's own pixels.
    virtual QRect CaptionRect() const = 0;
    // True where the caption is made to wrap onto several lines (panels, push
    // buttons); an option or check box caption is one line.
    virtual bool CaptionWraps() const { return false; }
    // The caption as drawn (line breaks as "\n", "&" marks kept).
    QString CaptionText() const { return DisplayCaption(); }

    // ---- What a screen reader is told (platform/accessible.h reads it) --------
    // The caption as it reads: "&Yes" reads "Yes", "&&" reads "&" (without
    // mnemonics the caption as it stands); line breaks normalised to "\n".
    QString AccessibleName() const;
    virtual QAccessible::Role AccessibleRole() const = 0;
    // The control's own states (checked, pressed, default), added to those
    // every widget has (focused, disabled, invisible).
    virtual void AddAccessibleStates(QAccessible::State &) const {}
    // The default action (QAccessibleActionInterface::pressAction() or
    // toggleAction()); empty when the control offers none.
    virtual QString AccessibleAction() const { return {}; }
    // Carries the default action out as a click would, from the event loop: a
    // click that opens a modal window must not hold the screen reader's call.
    virtual void QueueAccessibleAction() {}

  protected:
    QWidget *Self() const { return self_; }
    // The caption as drawn: line breaks normalised to "\n", mnemonics kept.
    QString DisplayCaption() const;
    virtual void CaptionChanged() {}
    // Re-applies what depends on the geometry (a panel's docking and sizing).
    virtual void Relayout() {}
    // Tells a screen reader that the states set in `changed` may differ now.
    void AnnounceStates(const QAccessible::State &changed) const;
    // Tells a screen reader that the name changed.
    void AnnounceName() const;

    // When false, "&" is an ordinary character (no access key, no underline).
    bool useMnemonic_ = true;

  private:
    QWidget *self_;
    QString caption_;
    QString fontName_; // as last set by SetFontName
    int font3D_ = 0;
    QColor backColor_ = threed::kFace;
    QColor foreColor_{0, 0, 0};
};

} // namespace platform
