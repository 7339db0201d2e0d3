#pragma once
// The geometry of the engine's dialog as pure functions over plain values, in
// twips. The dialog window measures text, calls these and applies the results;
// nothing here reads the program-wide settings or touches a widget: the
// settings come in as a QuorvelSettings value.

#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "platform/threedpaint.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace engine {

// ---- Line breaks ---------------------------------------------------------------
// Every line break becomes one CR: CR LF and a lone LF give one CR, a lone CR stays;
// LF CR gives two CRs (an empty line between).
QString NormaliseLineBreaks(QString text);

// ---- Fonts ---------------------------------------------------------------------
// Alignment codes of the message: 0 left, 1 right, 2 centre.
Qt::Alignment QtAlignmentFor(int alignment);

struct MessageFontSettings {
    VbInteger alignment = 0;
    QString fontName;
    VbSingle fontSize = 0;
    VbBoolean fontNotBold = VbFalse;
    VbBoolean fontItalic = VbFalse;
    VbInteger font3D = 0;
    // Alignment, FontName, FontSize, FontNotBold, FontItalic, Font3D.
    static MessageFontSettings From(const QuorvelSettings &settings);
};

struct MessageFont {
    QFont font;
    int alignment = 0; // 0 left, 1 right, 2 centre
    int font3D = 0;    // 0 plain label, 1..4 the 3D panel's style
};

// The label's font and alignment after the message-font rule, starting from the
// label's design font and alignment.
MessageFont MessageFontFor(const QFont &designFont, int designAlignment,
                           const MessageFontSettings &settings);

struct ButtonFontSettings {
    QString fontName;
    VbSingle fontSize = 0;
    VbBoolean fontNotBold = VbFalse;
    VbBoolean fontItalic = VbFalse;
    VbInteger font3D = 0;
    VbBoolean no3D = VbFalse;
    // Commands_FontName, _FontSize, _FontNotBold, _FontItalic, _Font3D, _No3D.
    static ButtonFontSettings From(const QuorvelSettings &settings);
};

struct ButtonFont {
    QFont font;
    int font3D = QRV_DefaultCommandsFont3D;
};

// A button's font and 3D style after the button-font rule, from its current font.
ButtonFont ButtonFontFor(const QFont &currentFont, const ButtonFontSettings &settings);
// Just the 3D style: 0 with No3D, else Font3D when not 0, else 2.
int ButtonFont3DFor(VbInteger font3D, VbBoolean no3D);

// ---- Caption and minimum width -------------------------------------------------
// The title; if empty the application's title; if that is empty too the exe name.
QString CaptionFor(const QString &title, const QString &appTitle, const QString &exeName);
// widthOfT x the title's length (at most 78 characters); 0 without a title bar.
int MinimumWidthFor(const QString &title, int widthOfT, bool noTitle);

// ---- Message layout ------------------------------------------------------------
inline constexpr int kButtonHeight = 405;
inline constexpr int kStandardIconSize = 480;
inline constexpr int kVgaReferenceWidth = 9600;
inline constexpr int kSeparatorHeight = 10;
inline constexpr int kSnapButtonSize = 255;

// 9600 with VGA sizing, otherwise the screen width.
int ReferenceWidth(bool vgaMessages, int screenWidthTwips);
// The label width: the measured width, at most 60 % of the reference (rounded).
int MessageWidthFor(int measuredWidth, int referenceWidth);

struct MessageLayoutInput {
    QString message;
    int measuredWidth = 0; // widest line in the dialog's own font, twips
    int lineHeight = 0;    // height of "T" in the dialog's own font
    // Height of the message wrapped by the label at the given width (label font).
    std::function<int(int widthTwips)> wrappedHeight;
    int referenceWidth = 0; // ReferenceWidth()
    // > 0: the label's own width instead of the share of the reference width,
    // kept so narrow that the box still fits the reference width.
    int fixedWidth = 0;
    int iconSlot = 0; // 0, 16, 32, 48 or 64
    int iconWidth = kStandardIconSize;
    int iconHeight = kStandardIconSize;
    bool noButtons = false;
    int buttonHeight = kButtonHeight;
    int minimumWidth = 0; // MinimumWidthFor()
    int screenHeight = 0; // twips; 0 leaves the height uncapped
    // Outer size minus inner size; this program's dialog has no platform frame.
    int frameWidth = 0;
    int frameHeight = 0;
};

struct MessageLayout {
    int width = 0;  // D, outer
    int height = 0; // H, outer
    int innerWidth = 0;
    int innerHeight = 0;
    // The label; left and top are kept as computed (fractions of a twip allowed).
    double labelLeft = 0;
    double labelTop = 0;
    int labelWidth = 0;
    int labelHeight = 0; // shown height (capped when scroll)
    int textHeight = 0;  // the wrapped text's full height
    // The dialog was capped at the screen height: the label area must scroll.
    bool scroll = false;
    bool hasIcon = false;
    QPoint iconPos; // top left of the icon slot's picture
};

MessageLayout LayOutMessage(const MessageLayoutInput &in);

// Top left of the icon centred on the label's middle in the left margin (y >= 120).
QPoint PlaceIcon(double labelLeft, double labelTop, int labelHeight, int iconWidth, int iconHeight);

// ---- 3D text panel -------------------------------------------------------------
// The 3D panel keeps at most this many characters of its caption.
inline constexpr int kPanelCaptionCapacity = 256;

struct Panel3DDecision {
    bool showPanel = false; // else the plain label stays (and the panel is hidden)
    bool warn = false;      // show the warning with the standard message box
    QString warningText;
    QString warningTitle;
    int warningIcon = MB_IconExclamation;
    QString panelCaption;   // the caption as the panel keeps it
    int panelAlignment = 1; // alignment x 3 + 1
};

Panel3DDecision ShowTextIn3D(const QString &labelCaption, int font3D, int labelAlignment,
                             int capacity = kPanelCaptionCapacity);

// The fatal measuring error: text, stop icon, title " <number> - <text>".
QString MeasureFailureText(int messageLength);
QString ErrorTitle(int errorNumber, const QString &errorText);

// ---- Buttons -------------------------------------------------------------------
struct ButtonPlacementInput {
    int innerWidth = 0; // S
    int innerHeight = 0;
    int buttonHeight = kButtonHeight;
    int count = 1;     // n, message buttons 1..3
    bool help = false; // QRV_HelpCommand is not 0
    bool noTitle = false;
};

struct ButtonPlacement {
    int top = 0;                   // common top of all buttons
    std::array<int, 4> left{};     // by button index; 3 is the help button
    std::array<double, 4> width{}; // widths may be fractional when shrunk
    std::array<bool, 4> placed{};  // which indexes the rule placed
};

ButtonPlacement PlaceButtons(const ButtonPlacementInput &in);

// 2 for 0, 0 for a negative value, else the setting; none when outside 0..10.
std::optional<int> BevelWidthFor(int setting);

// ---- Separator -----------------------------------------------------------------
struct SeparatorInput {
    bool messageFrame = false;
    bool noSeparator = false;
    bool noButtons = false;
    double labelTop = 0;
    int labelHeight = 0;
    int button0Top = 0;
    int shapeHeight = kSeparatorHeight;
    int innerWidth = 0;
};

struct SeparatorPlacement {
    enum Action { Keep, Hide, Show };
    Action action = Keep;
    int left = 0;
    int top = 0;
    int width = 0;
};

SeparatorPlacement PlaceSeparator(const SeparatorInput &in);

// ---- Centring ------------------------------------------------------------------
struct CenterInput {
    VbLong zoneLeft = 0, zoneTop = 0, zoneWidth = 0, zoneHeight = 0;
    int screenWidth = 0, screenHeight = 0;
    QRect window; // the window's frame, twips
    bool minimised = false;
    bool maximised = false;
    int dx = 0, dy = 0;
};
// The zone of the settings; the rest left to the caller.
CenterInput CenterInputFor(const QuorvelSettings &settings);

// The new top left, or none when the window stays where it is.
std::optional<QPoint> CenterInZone(const CenterInput &in);

// ---- Lines ---------------------------------------------------------------------
using FrameLine = platform::threed::FrameLine;

// Top, left, bottom, right around a control's rectangle; sunken is grey then white.
QList<FrameLine> DrawLinesAround(const QRectF &control, bool sunken, int distance,
                                 int twipsPerPixelX, int twipsPerPixelY);

struct FrameLinesInput {
    int innerWidth = 0;
    int innerHeight = 0;
    bool hasTitle = true;
    bool useCtl3D = false;
    bool messageFrame = false;
    bool noButtons = false;
    bool separatorVisible = false;
    QRectF label;
    QRectF separator;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

// Every line the dialog paints (the drawing is cleared first).
QList<FrameLine> DrawFrameLines(const FrameLinesInput &in);

} // namespace engine
