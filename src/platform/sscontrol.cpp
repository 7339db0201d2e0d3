#include "platform/sscontrol.h"

#include "platform/accessible.h"
#include "platform/fonts.h"
#include "platform/linebreaks.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"

#include <QAccessibleEvent>
#include <QWidget>

namespace platform {

SSControl::SSControl(QWidget *self) : self_(self) {
    // The controls paint their whole face in their own back colour.
    self_->setAttribute(Qt::WA_OpaquePaintEvent);
    // Every control needs its accessible interface before a screen reader or
    // a test first asks for it; the factory goes in once, with the first one.
    InstallAccessibleControls();
}

SSControl::~SSControl() = default;

void SSControl::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    CaptionChanged();
    self_->update();
}

QChar SSControl::AccessKey() const {
    if (!useMnemonic_)
        return QChar();
    return threed::MnemonicChar(caption_).toUpper();
}

QKeySequence SSControl::AccessKeySequence() const {
    if (!useMnemonic_)
        return QKeySequence();
    return QKeySequence::mnemonic(caption_);
}

void SSControl::SetFont3D(int style) {
    if (style < 0 || style > 4 || style == font3D_)
        return;
    font3D_ = style;
    // A self-sizing panel makes room for the shaded copies of its caption.
    Relayout();
    self_->update();
}

QString SSControl::FontName() const {
    // The name as the program set it reads back ("MS Sans Serif"), though the
    // font drawn is its substitute; a font set otherwise reads as its family.
    if (!fontName_.isEmpty() && self_->font().family() == SubstituteFontName(fontName_))
        return fontName_;
    return self_->font().family();
}

void SSControl::SetFontName(const QString &name) {
    if (name.trimmed().isEmpty())
        return;
    // The original platform's font names ("MS Sans Serif", "FixedSys") name no
    // font here: draw with the sans-serif or monospace family they stand for.
    const QFont substitute = MakeFont(name, 0);
    QFont f = self_->font();
    f.setFamilies(substitute.families());
    f.setStyleHint(substitute.styleHint());
    fontName_ = name;
    self_->setFont(f);
}

double SSControl::FontSize() const {
    return self_->font().pointSizeF();
}

void SSControl::SetFontSize(double points) {
    if (!(points > 0))
        return;
    QFont f = self_->font();
    f.setPointSizeF(points);
    self_->setFont(f);
}

bool SSControl::FontBold() const {
    return self_->font().bold();
}

void SSControl::SetFontBold(bool bold) {
    QFont f = self_->font();
    f.setBold(bold);
    self_->setFont(f);
}

bool SSControl::FontItalic() const {
    return self_->font().italic();
}

void SSControl::SetFontItalic(bool italic) {
    QFont f = self_->font();
    f.setItalic(italic);
    self_->setFont(f);
}

void SSControl::SetBackColor(const QColor &color) {
    backColor_ = color;
    self_->update();
}

void SSControl::SetForeColor(const QColor &color) {
    foreColor_ = color;
    self_->update();
}

QRect SSControl::TwipsGeometry() const {
    const_cast<SSControl *>(this)->Relayout();
    const QRect g = self_->geometry();
    return QRect(PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
                 PixelsToTwipsY(g.height()));
}

void SSControl::SetTwipsGeometry(const QRect &twips) {
    PlaceTwips(self_, twips);
    Relayout();
}

void SSControl::SetTwipsLeft(int twips) {
    QRect t = TwipsGeometry();
    t.moveLeft(twips);
    SetTwipsGeometry(t);
}

void SSControl::SetTwipsTop(int twips) {
    QRect t = TwipsGeometry();
    t.moveTop(twips);
    SetTwipsGeometry(t);
}

void SSControl::SetTwipsWidth(int twips) {
    QRect t = TwipsGeometry();
    t.setWidth(twips);
    SetTwipsGeometry(t);
}

void SSControl::SetTwipsHeight(int twips) {
    QRect t = TwipsGeometry();
    t.setHeight(twips);
    SetTwipsGeometry(t);
}

QString SSControl::DisplayCaption() const {
    QString text = ToLineFeeds(caption_);
    if (!useMnemonic_)
        text.replace(u'&', QStringLiteral("&&"));
    return text;
}

QString SSControl::AccessibleName() const {
    // DisplayCaption doubles the ampersands of a caption without mnemonics, so
    // stripping gives back the caption as it stands in either case.
    return threed::StripMnemonic(DisplayCaption());
}

void SSControl::AnnounceStates(const QAccessible::State &changed) const {
    QAccessibleStateChangeEvent event(self_, changed);
    QAccessible::updateAccessibility(&event);
}

void SSControl::AnnounceName() const {
    QAccessibleEvent event(self_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
