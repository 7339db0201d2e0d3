#pragma once
// What the four 3D controls share: a caption with an access key, the five 3D
// text styles, the classic colours, geometry in twips and the Click event.

#include <QChar>
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

class SSControl : public QWidget {
    Q_OBJECT
  public:
    explicit SSControl(QWidget *parent = nullptr);

    // The caption as set; "&x" makes x the access key (drawn underlined, Alt+x
    // activates the control), "&&" is a literal ampersand.
    QString Caption() const { return caption_; }
    virtual void SetCaption(const QString &caption);
    // The access key's character, upper-cased; a null QChar when there is none.
    QChar AccessKey() const;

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

  signals:
    void Click();

  protected:
    // Alt+access key: each control decides what activation means.
    virtual void ActivateByAccessKey() = 0;
    // The caption as drawn: line breaks normalised to "\n", mnemonics kept.
    QString DisplayCaption() const;
    virtual void CaptionChanged() {}
    // Re-applies what depends on the geometry (a panel's docking and sizing).
    virtual void Relayout() {}
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

    // When false, "&" is an ordinary character (no access key, no underline).
    bool useMnemonic_ = true;

    // Takes the access key from the caption again (after useMnemonic_ changed).
    void UpdateShortcut();

  private:
    QString caption_;
    QString fontName_; // as last set by SetFontName
    int font3D_ = 0;
    int shortcutId_ = 0;
    QColor backColor_{192, 192, 192};
    QColor foreColor_{0, 0, 0};
};

} // namespace platform
