#include "platform/sscontrol.h"

#include "platform/fonts.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace platform {

SSControl::SSControl(QWidget *parent) : QWidget(parent) {
    // The controls paint their whole face in their own back colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SSControl::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    UpdateShortcut();
    CaptionChanged();
    update();
}

QChar SSControl::AccessKey() const {
    if (!useMnemonic_)
        return QChar();
    return threed::MnemonicChar(caption_).toUpper();
}

void SSControl::SetFont3D(int style) {
    if (style < 0 || style > 4 || style == font3D_)
        return;
    font3D_ = style;
    // A self-sizing panel makes room for the shaded copies of its caption.
    Relayout();
    update();
}

QString SSControl::FontName() const {
    // The name as the program set it reads back ("MS Sans Serif"), though the
    // font drawn is its substitute; a font set otherwise reads as its family.
    if (!fontName_.isEmpty() && font().family() == SubstituteFontName(fontName_))
        return fontName_;
    return font().family();
}

void SSControl::SetFontName(const QString &name) {
    if (name.trimmed().isEmpty())
        return;
    // The original platform's font names ("MS Sans Serif", "FixedSys") name no
    // font here: draw with the sans-serif or monospace family they stand for.
    const QFont substitute = MakeFont(name, 0);
    QFont f = font();
    f.setFamilies(substitute.families());
    f.setStyleHint(substitute.styleHint());
    fontName_ = name;
    setFont(f);
}

double SSControl::FontSize() const {
    return font().pointSizeF();
}

void SSControl::SetFontSize(double points) {
    if (!(points > 0))
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool SSControl::FontBold() const {
    return font().bold();
}

void SSControl::SetFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

bool SSControl::FontItalic() const {
    return font().italic();
}

void SSControl::SetFontItalic(bool italic) {
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

void SSControl::SetBackColor(const QColor &color) {
    backColor_ = color;
    update();
}

void SSControl::SetForeColor(const QColor &color) {
    foreColor_ = color;
    update();
}

QRect SSControl::TwipsGeometry() const {
    const_cast<SSControl *>(this)->Relayout();
    const QRect g = geometry();
    return QRect(PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
                 PixelsToTwipsY(g.height()));
}

void SSControl::SetTwipsGeometry(const QRect &twips) {
    setGeometry(TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y()),
                std::max(0, TwipsToPixelsX(twips.width())),
                std::max(0, TwipsToPixelsY(twips.height())));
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
    QString text = caption_;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!useMnemonic_)
        text.replace(u'&', QStringLiteral("&&"));
    return text;
}

bool SSControl::event(QEvent *e) {
    if (e->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(e);
        if (se->shortcutId() == shortcutId_ && shortcutId_ != 0) {
            // Two controls with the same key: each press moves the focus on
            // to the next of them instead of guessing which one was meant.
            if (se->isAmbiguous()) {
                if (focusPolicy() != Qt::NoFocus)
                    setFocus(Qt::ShortcutFocusReason);
            } else {
                ActivateByAccessKey();
            }
            return true;
        }
    }
    return QWidget::event(e);
}

void SSControl::changeEvent(QEvent *e) {
    if (e->type() == QEvent::EnabledChange) {
        if (shortcutId_ != 0)
            setShortcutEnabled(shortcutId_, isEnabled());
        update();
    } else if (e->type() == QEvent::FontChange) {
        update();
    }
    QWidget::changeEvent(e);
}

void SSControl::UpdateShortcut() {
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    if (!useMnemonic_)
        return;
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (key.isEmpty())
        return;
    shortcutId_ = grabShortcut(key);
    setShortcutEnabled(shortcutId_, isEnabled());
}

} // namespace platform
