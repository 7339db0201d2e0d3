#pragma once
// The engine's icon catalogue: which icon a message shows, the pictures of the
// four standard icons and the 24 alternates, the program's window icons, and
// loading the user's own icon file.
//
// Every picture is an SVG drawn on a 32 x 32 grid and compiled into the engine
// library; it is rendered at the size asked for, so a 32-pixel icon is crisp and
// a 64-pixel one is not a blown-up bitmap. The few that every message box shows
// come drawn in advance at their usual sizes (prerendered_icons.h).

#include <QIcon>
#include <QPixmap>
#include <QString>

// Registers the engine's compiled-in pictures. A static library's resources are
// not registered by themselves; every pixmap function below calls this, so a
// caller needs it only to open ":/icons/..." paths directly.
void EnsureIconResources();

// The icon a message shows, as ChooseIcon decides it.
//   slot      0, 16, 32, 48 or 64: the standard picture that gives the icon's place
//             and size (32 for a user or alternate icon).
//   alternate 1..24 when an alternate icon shows, else 0.
//   userIcon  the picture loaded from QRV_Icon_FileName shows.
//   standard  16, 32, 48 or 64 when that standard picture shows, else 0.
struct IconChoice {
    int slot = 0;
    int alternate = 0;
    bool userIcon = false;
    int standard = 0;
};
bool operator==(const IconChoice &a, const IconChoice &b);

// Pure rule: flags from the type-code decoding, QRV_Icon_Which (outside 0..24
// treated as 0), and whether the user icon file loaded.
IconChoice ChooseIconFor(bool stop, bool question, bool exclamation, bool information,
                         bool systemModal, int iconWhich, bool userIconLoaded);

// Largest picture edge any of the functions below renders or accepts.
inline constexpr int IconMaxRenderPx = 512;

// The standard icon of a slot (16 Stop, 32 Question, 48 Exclamation,
// 64 Information) at sizePx x sizePx (16, 32, 48 and 64 are the sizes the
// program uses; 1..IconMaxRenderPx are accepted). Null for any other slot or size.
QPixmap StandardIconPixmap(int slot, int sizePx = 32);
// Alternate icon 1..24 (QRV_Icon_Clip ... QRV_Icon_Balloon); null otherwise.
QPixmap AlternateIconPixmap(int number, int sizePx = 32);
// Renders any compiled-in icon picture by resource path; null when it is missing.
QPixmap RenderIconResource(const QString &path, int sizePx);

// Window icons at 16, 24, 32, 48 and 64 pixels: the wizard's (a message box with
// a wand) and the engine's own (a small 3D message box).
QIcon WendrelWindowIcon();
QIcon QuorvelIcon();

// Resource paths: ":/icons/bulb.svg" for QRV_Icon_Bulb; empty outside 1..24.
QString IconResourcePath(int number);
// ":/icons/stop.svg" for slot 16 ... ":/icons/information.svg" for 64; empty otherwise.
QString StandardIconResourcePath(int slot);
inline constexpr const char *WendrelIconResourcePath = ":/icons/wendrel.svg";
inline constexpr const char *QuorvelIconResourcePath = ":/icons/quorvel.svg";

// Limits for a user icon file: larger files or pictures are not icons, and
// refusing them keeps a stray photo or a hostile file from being decoded.
inline constexpr qint64 UserIconMaxBytes = 1024 * 1024;
inline constexpr int UserIconMaxPx = 256;
// Pictures an SVG icon embeds as data: URIs, all together, in characters.
inline constexpr qint64 UserIconMaxDataUriBytes = 256 * 1024;

// Whether an SVG document refers to nothing outside itself: every href and
// url() is a fragment of the document or a data: URI holding a raster picture
// within the icon limits; no entity declarations, no style sheet imports, not
// compressed. An SVG icon file that fails this cannot be loaded.
bool IsSelfContainedSvg(const QByteArray &bytes);

// Loads QRV_Icon_FileName: any picture the Qt image readers accept (.ico
// included); for a file with several images (an .ico) the one nearest to 32 x 32
// is taken. A name that is not found as written is looked up again with letter
// case ignored, because the icon chooser stores names upper-cased. A picture
// larger than fitPx on either edge is scaled down, keeping its proportions, to
// fit the fitPx x fitPx icon place. A file that cannot be loaded, or one larger
// than UserIconMaxBytes or UserIconMaxPx on an edge, clears QRV_Icon_FileName and
// returns false (out is then null).
bool LoadUserIcon(QPixmap &out, int fitPx = 32);

// The file a picture name refers to: the name itself when it exists, otherwise
// the one existing path that matches it with letter case ignored, component by
// component (an exact-case component is preferred); empty when there is none.
QString ResolveIconFilePath(const QString &name);
