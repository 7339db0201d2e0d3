#pragma once
// Drawing shared by the 3D controls: the classic palette, bevels and the five
// 3D text styles. Everything is painted here, never by the Qt style, so the
// controls look the same under every platform theme.

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

namespace platform::threed {

inline const QColor kFace{192, 192, 192};
inline const QColor kHighlight{255, 255, 255};
inline const QColor kShadow{128, 128, 128};
inline const QColor kDark{0, 0, 0};
// The white of a box that takes input (a text box, a list), beside the grey of one that does not.
inline const QColor kBox{255, 255, 255};

// A line of a form's persistent drawing, its ends in twips.
struct FrameLine {
    QLineF line;
    QColor colour;
};

// Bevel styles of a panel.
enum BevelStyle { kBevelNone = 0, kBevelInset = 1, kBevelRaised = 2 };

// A bevel `width` pixels wide just inside `r`: raised lights the top and left
// edges and shades the bottom and right ones, inset the other way round.
void DrawBevel(QPainter &p, const QRect &r, int width, bool raised);

// Offset of the shaded copies for a 3D text style: 0, 1 (light) or 2 (heavy).
int Font3DDepth(int style);
// True for the raised styles 1 and 2.
bool Font3DRaised(int style);

// Draws text (Qt alignment and wrap flags in `flags`) in the 3D style; a
// disabled control's text is etched (white copy below-right, grey on top).
// With mnemonic, "&x" underlines x and "&&" shows one ampersand.
void Draw3DText(QPainter &p, const QRect &r, int flags, const QString &text, int style,
                bool enabled, const QColor &fore, bool mnemonic);

// The text as shown: single "&" removed, "&&" made one "&".
QString StripMnemonic(const QString &caption);
// The access-key character ("&x" gives x), or a null QChar.
QChar MnemonicChar(const QString &caption);

// A dotted focus rectangle just inside r.
void DrawFocusRect(QPainter &p, const QRect &r);

// Side of the round option mark and the square check box at the device's DPI.
int MarkSize(const QPaintDevice *device);

// The classic round option mark (a sunken white circle, a black dot when set)
// and the sunken white check box with its tick, in the square `box`.
void DrawOptionMark(QPainter &p, const QRect &box, bool value, bool enabled);
void DrawCheckBox(QPainter &p, const QRect &box, bool value, bool enabled);

// Where an option button's or a check box's caption goes inside `r` (the
// control's rectangle), for a mark of side `markSize`.
QRect MarkCaptionRect(const QRect &r, int markSize);

// A bevel never covers a button's caption: the width actually drawn on a
// control whose smaller side is `span` pixels, so that a caption of
// `textHeight` pixels keeps its height (at least 1 for a bevel that is set).
int FittingBevelWidth(int bevel, int span, int textHeight);

// Paints an option button or a check box: face, mark at the left, the caption
// to its right in the 3D style, and the focus rectangle around the caption.
enum class MarkKind { Option, Check };
void DrawMarkControl(QPainter &p, const QRect &r, MarkKind kind, bool value, bool enabled,
                     bool focused, const QString &caption, int style, const QColor &back,
                     const QColor &fore);

} // namespace platform::threed
