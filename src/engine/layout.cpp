/*
 * Turns the settings of a message box into plain results: normalised text, fonts, sizes, positions
 * and the lines of its frame. The functions share no state and touch no window; a caller hands in
 * measurements and applies what comes back. Data runs in one direction: the reference width limits
 * the label, the label fixes the size of the box and the place of the icon, and the separator
 * depends on both the label and the first button. Positions are reckoned in the units of the
 * screen width, twips, and halves are rounded through the vb helpers.
 */
#include "engine/layout.h"

#include "platform/threedpaint.h"
#include "platform/vbnum.h"

#include <algorithm>

namespace engine {
namespace {
const QChar CR(13);
const QChar LF(10);

int IntDiv(double a, double b) {
    return static_cast<int>(vb::IntDiv(a, b));
}
} // namespace

// ---- Line breaks ---------------------------------------------------------------

QString NormaliseLineBreaks(QString text) {
    // Text without an LF is returned before data() is called, so a shared string is not copied for
    // nothing.
    if (!text.contains(LF))
        return text;
    // One pass, in place (the text only ever gets shorter): a CR stays; an LF
    // that follows a CR, with nothing but LFs between, merges into it; any
    // other LF is a break of its own and becomes a CR.
    QChar *out = text.data();
    // n is the write position and never passes the read position, because each character read
    // writes one at most. That is what makes it possible to read and write the same buffer.
    qsizetype n = 0;
    bool afterCr = false;
    for (const QChar c : std::as_const(text)) {
        if (c == LF) {
            if (!afterCr)
                out[n++] = CR;
            // afterCr is left as it was, so CR LF LF shrinks to one CR, while LF LF with no CR
            // before it gives two. For example a CR LF LF b LF c becomes a CR b CR c.
            continue;
        }
        afterCr = c == CR;
        out[n++] = c;
    }
    // Drops the leftover tail; without this the old characters beyond n would still be shown.
    text.truncate(n);
    return text;
}

// ---- Fonts ---------------------------------------------------------------------

Qt::Alignment QtAlignmentFor(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

MessageFontSettings MessageFontSettings::From(const QuorvelSettings &q) {
    MessageFontSettings s;
    s.alignment = q.Alignment;
    s.fontName = q.FontName;
    s.fontSize = q.FontSize;
    s.fontNotBold = q.FontNotBold;
    s.fontItalic = q.FontItalic;
    s.font3D = q.Font3D;
    return s;
}

// Zero and empty settings mean "not set" and keep the design value. Alignment follows the same
// rule: 0 takes designAlignment, not left.
MessageFont MessageFontFor(const QFont &designFont, int designAlignment,
                           const MessageFontSettings &s) {
    MessageFont r;
    r.font = designFont;
    r.alignment = s.alignment != 0 ? s.alignment : designAlignment;
    if (s.fontSize != 0)
        r.font.setPointSizeF(s.fontSize);
    if (!s.fontName.isEmpty())
        r.font.setFamily(s.fontName);
    // Bold and italic are always applied: False means bold, not "leave it".
    r.font.setBold(s.fontNotBold == VbFalse);
    r.font.setItalic(s.fontItalic != VbFalse);
    r.font3D = s.font3D;
    return r;
}

ButtonFontSettings ButtonFontSettings::From(const QuorvelSettings &q) {
    ButtonFontSettings s;
    s.fontName = q.Commands_FontName;
    s.fontSize = q.Commands_FontSize;
    s.fontNotBold = q.Commands_FontNotBold;
    s.fontItalic = q.Commands_FontItalic;
    s.font3D = q.Commands_Font3D;
    s.no3D = q.Commands_No3D;
    return s;
}

// no3D wins over font3D. A font3D of 0 asks for QRV_DefaultCommandsFont3D, so it does not by
// itself mean flat text.
int ButtonFont3DFor(VbInteger font3D, VbBoolean no3D) {
    if (no3D != VbFalse)
        return 0;
    return font3D != 0 ? font3D : QRV_DefaultCommandsFont3D;
}

ButtonFont ButtonFontFor(const QFont &currentFont, const ButtonFontSettings &s) {
    ButtonFont r;
    r.font = currentFont;
    r.font3D = ButtonFont3DFor(s.font3D, s.no3D);
    if (s.fontSize != 0)
        r.font.setPointSizeF(s.fontSize);
    // Blanks are trimmed only for the test: a name of blanks counts as not set, but a real name is
    // passed on as written.
    if (!s.fontName.trimmed().isEmpty())
        r.font.setFamily(s.fontName);
    // Unlike the message, False here leaves the button's weight and slant alone.
    if (s.fontNotBold != VbFalse)
        r.font.setBold(false);
    if (s.fontItalic != VbFalse)
        r.font.setItalic(true);
    return r;
}

// ---- Caption and minimum width -------------------------------------------------

QString CaptionFor(const QString &title, const QString &appTitle, const QString &exeName) {
    if (!title.isEmpty())
        return title;
    if (!appTitle.isEmpty())
        return appTitle;
    return exeName;
}

int MinimumWidthFor(const QString &title, int widthOfT, bool noTitle) {
    if (noTitle)
        return 0;
    // The minimum is taken before narrowing to int, so a very long title cannot overflow, and the
    // title's share of the width stops growing after QRV_TitleCharsForWidth characters.
    const int n = static_cast<int>(std::min<qsizetype>(title.size(), QRV_TitleCharsForWidth));
    return std::max(0, widthOfT * n);
}

// ---- Message layout ------------------------------------------------------------

int ReferenceWidth(bool vgaMessages, int screenWidthTwips) {
    return vgaMessages ? kVgaReferenceWidth : screenWidthTwips;
}

int MessageWidthFor(int measuredWidth, int referenceWidth) {
    // A label may take up to 60% of the reference width. With 9600, a text measuring 7000 is cut
    // to 5760 and has to wrap, while one of 4000 keeps its width.
    const double limit = referenceWidth * 0.6;
    return measuredWidth > limit ? vb::RoundToInt(limit) : measuredWidth;
}

QPoint PlaceIcon(double labelLeft, double labelTop, int labelHeight, int iconWidth,
                 int iconHeight) {
    // Centres the icon on the label's middle: a label at 300 that is 200 high has its middle at
    // 400, so an icon 480 high starts at 160. A result under 120 is raised to 120, which keeps the
    // icon off the top edge beside a short label.
    int y = vb::RoundToInt(labelTop + labelHeight / 2.0);
    y = vb::RoundToInt(y - iconHeight / 2.0);
    if (y < 120)
        y = 120;
    // Centres the icon between the box's left edge and the label: labelLeft 1200 and an icon 480
    // wide give 360.
    const int x = vb::RoundToInt(labelLeft / 2.0 - iconWidth / 2.0);
    return QPoint(x, y);
}

// The order matters: the label width decides the wrapped height, that decides the box size, and
// only then can the label and the icon be placed.
MessageLayout LayOutMessage(const MessageLayoutInput &in) {
    MessageLayout r;
    // The margin is applied on both sides, so the label stays centred and the left one has room
    // for the icon.
    const int margin = in.iconSlot != 0 ? 2 * in.iconWidth : 500;
    if (in.fixedWidth > 0)
        r.labelWidth = std::min(in.fixedWidth, std::max(1, in.referenceWidth - 2 * margin - 100));
    else
        r.labelWidth = MessageWidthFor(in.measuredWidth, in.referenceWidth);
    // wrappedHeight is optional; without it the text counts as a single line.
    r.textHeight = in.wrappedHeight ? in.wrappedHeight(r.labelWidth) : in.lineHeight;
    r.labelHeight = r.textHeight;

    int d = 2 * margin + r.labelWidth + 100;
    // Widening the box here leaves labelWidth alone; the extra space is split between both sides
    // when labelLeft is worked out.
    d = std::max({d, QRV_MinimumWidth, in.minimumWidth});

    // Everything of the height but the label's own.
    int fixed = 14 * QRV_SpacingUnit;
    if (!in.noButtons)
        fixed += -200 + in.buttonHeight + 150;
    fixed += 150;
    int h = std::max(r.labelHeight + fixed, QRV_MinimumHeight);

    // A message taller than the screen would push the buttons out of reach:
    // keep the dialog on the screen and let the message area scroll instead.
    if (in.screenHeight > 0 && h > in.screenHeight) {
        // The label gets what the fixed parts leave. With fixed 2000, text 6000 and a screen of
        // 7000, the box would be 8000 high, so it becomes 7000 and the label 5000, which scrolls.
        r.labelHeight = std::max(0, in.screenHeight - fixed);
        h = in.screenHeight;
        // QRV_MinimumHeight alone can push the box past the screen height. The text may then still
        // fit, and no scrolling is needed.
        r.scroll = r.labelHeight < r.textHeight;
    }

    r.width = d;
    r.height = h;
    r.innerWidth = d - in.frameWidth;
    r.innerHeight = h - in.frameHeight;

    r.labelLeft = (r.innerWidth - r.labelWidth) / 2.0;
    // With buttons, the label is centred in the space above the button strip: inner height 3000,
    // buttons 400 and label 450 give (3000 - 550 - 450) / 2 = 1000. Without them it sits 50 above
    // the true centre.
    if (!in.noButtons)
        r.labelTop = (r.innerHeight - (in.buttonHeight + 150) - r.labelHeight) / 2.0;
    else
        r.labelTop = (r.innerHeight - r.labelHeight) / 2.0 - 50;

    if (in.iconSlot != 0) {
        r.hasIcon = true;
        r.iconPos = PlaceIcon(r.labelLeft, r.labelTop, r.labelHeight, in.iconWidth, in.iconHeight);
    }
    return r;
}

// ---- 3D text panel -------------------------------------------------------------

Panel3DDecision ShowTextIn3D(const QString &labelCaption, int font3D, int labelAlignment,
                             int capacity) {
    Panel3DDecision r;
    if (font3D == 0)
        return r;
    // QString::left returns the whole string for a negative length, so the lower bound of 0 stops
    // a negative capacity from passing as "everything fits".
    r.panelCaption = labelCaption.left(std::max(0, capacity));
    const qsizetype c = labelCaption.size();
    const qsizetype p = r.panelCaption.size();
    if (p < c) {
        r.warn = true;
        r.warningText = "The " + QString::number(c) + " character " +
                        "Message is too long to display using a 3D Font by " +
                        QString::number(c - p) + " characters, and would be truncated by " +
                        QString::number(p) + " characters.  " +
                        "This a ThreeD.Vbx SSPanel restriction.";
        r.warningTitle = "Can't display entire Message - Will use a non-3D Font";
        r.warningIcon = MB_IconExclamation;
        // Returns with showPanel unset, so panelCaption holds a cut text that is not meant for
        // display.
        return r;
    }
    r.showPanel = true;
    // Maps label alignments 0, 1 and 2 to panel alignments 1, 4 and 7.
    r.panelAlignment = labelAlignment * 3 + 1;
    return r;
}

QString MeasureFailureText(int messageLength) {
    return "The message is " + QString::number(messageLength) +
           " characters long.  Can't handle it.  Will End.";
}

QString ErrorTitle(int errorNumber, const QString &errorText) {
    return vb::Str(errorNumber) + " - " + errorText;
}

// ---- Buttons -------------------------------------------------------------------

ButtonPlacement PlaceButtons(const ButtonPlacementInput &in) {
    ButtonPlacement r;
    const double s = in.innerWidth;
    const int bw = QRV_ButtonWidth;

    r.top = vb::RoundToInt(in.innerHeight - in.buttonHeight - 1.5 * QRV_SpacingUnit);
    if (in.noTitle)
        r.top -= QRV_SpacingUnit;

    auto place = [&r](int index, int left, double width) {
        r.left[index] = left;
        r.width[index] = width;
        r.placed[index] = true;
    };

    // The clamp keeps the button indexes within 0 to 2; a count of 0 is laid out as one button.
    const int n = std::clamp(in.count, 1, 3);
    if (!in.help) {
        if (n == 1) {
            const int g = QRV_SpacingUnit;
            const double w = s < bw ? s - 2 * g : bw;
            place(0, vb::RoundToInt((s - w) / 2), w);
        } else if (n == 2) {
            const int g = vb::RoundToInt(s * 0.1);
            // In a narrow box the two buttons and three gaps fill the width exactly: s 4000 gives
            // g 400 and w 1400, with buttons at 400 and 2200.
            const double w = s < 2 * bw + 3 * g ? s / 2 - 1.5 * g : bw;
            place(0, vb::RoundToInt(s / 2 - w - IntDiv(g, 2)), w);
            place(1, vb::RoundToInt(s / 2 + IntDiv(g, 2)), w);
        } else {
            const int g = vb::RoundToInt(s * 0.05);
            const double w = s < 3 * bw + 4 * g ? s / 3 - 2 * g : bw;
            // The middle button is centred first and the outer two are stepped off from it. In the
            // narrow case s 6000 gives g 300 and w 1400, so the lefts are 600, 2300 and 4000.
            const int left1 = vb::RoundToInt((s - w) / 2);
            place(1, left1, w);
            place(0, vb::RoundToInt(left1 - w - g), w);
            place(2, vb::RoundToInt(left1 + w + g), w);
        }
        return r;
    }

    // The help button is one more button on the right; the gap stays a fraction
    // except where it is halved.
    if (n == 1) {
        const double g = s * 0.1;
        const double w = s < 2 * bw + 3 * g ? s / 2 - 1.5 * g : bw;
        place(0, vb::RoundToInt(s / 2 - w - IntDiv(vb::RoundToInt(g), 2)), w);
        place(QRV_HelpButtonIndex, vb::RoundToInt(s / 2 + IntDiv(vb::RoundToInt(g), 2)), w);
    } else if (n == 2) {
        const double g = s * 0.05;
        const double w = s < 3 * bw + 4 * g ? s / 3 - 2 * g : bw;
        const int left1 = vb::RoundToInt((s - w) / 2);
        place(1, left1, w);
        place(0, vb::RoundToInt(left1 - w - g), w);
        place(QRV_HelpButtonIndex, vb::RoundToInt(left1 + w + g), w);
    } else {
        const double g = s * 0.025;
        const double width = s < 4 * bw + 5 * g ? s / 4 - 3 * g : bw;
        const int c = vb::RoundToInt(s / 2);
        // Positions step by the rounded width, while the stored width keeps its fraction. In the
        // narrow case s 8000 gives g 200 and width 1400, with buttons at 900, 2500, 4100 and 5700.
        const int w = vb::RoundToInt(width);
        const int left2 = vb::RoundToInt(c + IntDiv(vb::RoundToInt(g), 2));
        place(2, left2, width);
        place(QRV_HelpButtonIndex, vb::RoundToInt(left2 + w + g), width);
        const int left1 = vb::RoundToInt(c - w - IntDiv(vb::RoundToInt(g), 2));
        place(1, left1, width);
        place(0, vb::RoundToInt(left1 - w - g), width);
    }
    return r;
}

// 0 asks for the default, so a bevel of no width needs a negative setting. A width above
// QRV_MaxBevelWidth is not clamped but gives nullopt, which the caller must handle.
std::optional<int> BevelWidthFor(int setting) {
    int w = setting;
    if (setting == 0)
        w = QRV_DefaultBevelWidth;
    else if (setting < 0)
        w = 0;
    if (w < 0 || w > QRV_MaxBevelWidth)
        return std::nullopt;
    return w;
}

// ---- Separator -----------------------------------------------------------------

SeparatorPlacement PlaceSeparator(const SeparatorInput &in) {
    SeparatorPlacement r;
    if (in.messageFrame)
        return r; // the message frame replaces the separator; leave it as it is
    if (in.noSeparator || in.noButtons) {
        r.action = SeparatorPlacement::Hide;
        return r;
    }
    // Takes the middle between the label's bottom and the first button's top, then moves down by
    // four shape heights. Label top 500, height 900, button top 2000 and shape height 30 give
    // 1400, 1700 and finally 1820.
    int y = vb::RoundToInt(in.labelTop + in.labelHeight);
    y = vb::RoundToInt((y + in.button0Top) / 2.0);
    y = vb::RoundToInt(y + 4.0 * in.shapeHeight);
    r.action = SeparatorPlacement::Show;
    r.left = 0;
    r.top = y;
    r.width = in.innerWidth;
    return r;
}

// ---- Centring ------------------------------------------------------------------

CenterInput CenterInputFor(const QuorvelSettings &q) {
    // Fills in the zone alone; the window, screen size, offsets and window state are left for the
    // caller to set before CenterInZone.
    CenterInput in;
    in.zoneLeft = q.ZoneLeft;
    in.zoneTop = q.ZoneTop;
    in.zoneWidth = q.ZoneWidth;
    in.zoneHeight = q.ZoneHeight;
    return in;
}

// nullopt means "do not move": the window is minimised or maximised, or already stands at the
// computed place.
std::optional<QPoint> CenterInZone(const CenterInput &in) {
    if (in.minimised || in.maximised)
        return std::nullopt;
    const double w = in.window.width();
    const double h = in.window.height();
    double x = 0;
    double y = 0;
    // The sum is made in double so that two large integers cannot overflow. One positive dimension
    // can be enough to select the zone.
    if (static_cast<double>(in.zoneWidth) + in.zoneHeight > 0) {
        x = vb::Round(in.zoneLeft + vb::IntDiv(in.zoneWidth, 2) - w / 2 - in.dx);
        y = vb::Round(in.zoneTop + vb::IntDiv(in.zoneHeight, 2) - h / 2 + in.dy);
        if (x + w > in.screenWidth)
            x = in.screenWidth - w;
        if (y + h > in.screenHeight)
            y = in.screenHeight - h;
        // The left and top limits come after the right and bottom ones, so a window larger than
        // the screen keeps its top left corner visible: width 13000 on 12000 gives -1000, then 0.
        if (x < 0)
            x = 0;
        if (y < 0)
            y = 0;
    } else {
        // A little above the centre, where the eye expects a message.
        x = vb::Round((in.screenWidth - w) / 2 + in.dx);
        // The factor moves the window up by a tenth of its distance from the top: a screen of 9000
        // and a window of 3000 give 2700 instead of 3000 when dy is 0.
        y = vb::Round(((in.screenHeight - h) / 2 + in.dy) * 0.9);
    }
    const QPoint pos(static_cast<int>(x), static_cast<int>(y));
    if (pos == in.window.topLeft())
        return std::nullopt;
    return pos;
}

// ---- Lines ---------------------------------------------------------------------
namespace {
QList<FrameLine> Rectangle(double x1, double y1, double x2, double y2, const QColor &first,
                           const QColor &second) {
    return {
        {QLineF(x1, y1, x2, y1), first},  // top
        {QLineF(x1, y1, x1, y2), first},  // left
        {QLineF(x1, y2, x2, y2), second}, // bottom
        {QLineF(x2, y1, x2, y2), second}, // right
    };
}
} // namespace

// The rectangle lies one pixel plus d outside the control: left 1000, width 2000, 15 twips per
// pixel and d 50 give edges at 935 and 3065. Sunken swaps the two colours, putting the shadow at
// the top and left.
QList<FrameLine> DrawLinesAround(const QRectF &c, bool sunken, int d, int tppX, int tppY) {
    const QColor first = sunken ? platform::threed::kShadow : platform::threed::kHighlight;
    const QColor second = sunken ? platform::threed::kHighlight : platform::threed::kShadow;
    const int x1 = vb::RoundToInt(c.left() - tppX - d);
    const int y1 = vb::RoundToInt(c.top() - tppY - d);
    const int x2 = vb::RoundToInt(c.left() + c.width() + tppX + d);
    const int y2 = vb::RoundToInt(c.top() + c.height() + tppY + d);
    return Rectangle(x1, y1, x2, y2, first, second);
}

QList<FrameLine> DrawFrameLines(const FrameLinesInput &in) {
    QList<FrameLine> lines;
    // A titled Ctl3D dialog gets its frame from the library.
    if (!(in.hasTitle && in.useCtl3D)) {
        const int d = 8;
        lines += Rectangle(2 * d, 2 * d, in.innerWidth - 4 * d, in.innerHeight - 4 * d,
                           platform::threed::kHighlight, platform::threed::kShadow);
    }
    // The message frame takes precedence over the separator, matching PlaceSeparator, so the two
    // are never drawn together.
    if (in.messageFrame)
        lines += DrawLinesAround(in.label, true, 50, in.twipsPerPixelX, in.twipsPerPixelY);
    else if (!in.noButtons && in.separatorVisible)
        lines += DrawLinesAround(in.separator, true, 0, in.twipsPerPixelX, in.twipsPerPixelY);
    return lines;
}

} // namespace engine
