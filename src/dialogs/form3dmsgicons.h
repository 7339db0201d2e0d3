#pragma once
// Form3DMsgIcons, "Quorvel Alternate Icons": the chooser of the icon a Quorvel
// message shows instead of a standard one. One of the 24 built-in icons, none,
// or a picture file of the user's own, previewed at once; a file that cannot be
// shown as an icon is refused with a beep and the last good name comes back.
//
// The dialog works on a working copy of the two icon settings; OK puts the
// chosen pair into it, and the caller applies what changed. The geometry and the rules that need no
// window are plain functions below.

#include "engine/settingscopy.h"
#include "util/dialogoutcome.h"

#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QMenuBar;
namespace platform {
class SSCommand;
class SSOption;
} // namespace platform
class MsgIconsPicture;

// The two engine settings the chooser edits: QRV_Icon_Which (0 none, 1..24)
// and QRV_Icon_FileName (the user's own picture file; empty for none).
struct AlternateIconSettings {
    int which = 0;
    QString fileName;
    bool operator==(const AlternateIconSettings &) const = default;
};

// The two settings the chooser edits, in the order OK writes them.
std::vector<const engine::SettingDescriptor *> MsgIconsEditedSettings();

inline constexpr int kMsgIconsHelpContext = 1075;
// The client area (twips): the separators run to its edges.
inline constexpr int kMsgIconsClientWidth = 9375;
inline constexpr int kMsgIconsClientHeight = 6300;

// Design rectangles in twips. Icons 1..24 stand in three columns of eight;
// each option carries the icon's constant name, its picture stands left of it.
QRect MsgIconsOptionRect(int number);
QRect MsgIconsPictureRect(int number);
// The Browse button: right of the own icon's preview, or, with an empty file
// box, spread over the box's left and width so that it fills the preview's place.
QRect MsgIconsBrowseRect(bool fileBoxEmpty);
// The four etched grooves between the parts of the dialog, by index.
std::array<QRect, 4> MsgIconsSeparatorRects();

// The filters of the file chooser: icon files first, then the other picture
// formats the engine shows.
QStringList MsgIconsFileFilters();

// What OK writes: the chosen icon number, or the own file when the own icon
// is chosen (number 0, file as typed, blanks at either end taken off).
AlternateIconSettings MsgIconsResult(int workingChoice, bool noneChosen, const QString &fileBox);

// The user's picture file as the engine would show it, scaled to fit fitPx
// pixels, within the engine's limits for icon files (size, picture size,
// regular files only). Null when the file cannot be shown.
QPixmap LoadIconPreview(const QString &fileName, int fitPx);

class Form3DMsgIcons : public QDialog {
    Q_OBJECT
  public:
    // Loads a working copy of the icon settings in force: selects its icon
    // (or shows its file) and hides `parent`, the main window, while the
    // dialog is open.
    explicit Form3DMsgIcons(QWidget *parent = nullptr);

    // The working copy: the settings as OK left them; the loaded ones until then.
    const QuorvelSettings &Working() const { return copy_.working; }
    // Writes the working icon settings that differ; true when any did.
    bool ApplyChanged() const { return copy_.ApplyChanged(); }
    // File > Exit was chosen: the dialog closed without a result and the
    // program is to end.
    bool ExitChosen() const { return exitChosen_; }

    // The commands, as the buttons and menu items run them.
    void Browse();
    void OK();
    void Cancel();
    void Help();
    void Exit();

    // Option clicks: an icon number (0 = don't use one) and the own icon.
    void Option3D1Click(int index);
    void Option3DUserLoadedClick();
    // Loads the file named in the box into the preview (Enter, Browse, load).
    void RefreshOwnIcon();

    // The working state, for the window and for tests.
    int WorkingChoice() const { return choice_; }
    bool NoneChosen() const { return none_; }
    QString LastGoodFileName() const { return lastGood_; }
    QString LoadedFileName() const { return loaded_; }

    // Controls and menu items by their design names.
    std::array<platform::SSOption *, 25> Option3D1{}; // 0 "Don't use", 1..24 icons
    std::array<MsgIconsPicture *, 25> ImageOther{};   // 1..24; [0] unused
    platform::SSOption *Option3DUserLoaded = nullptr;
    QLineEdit *Text1 = nullptr;
    MsgIconsPicture *ImageUserLoaded = nullptr;
    std::array<platform::SSCommand *, 4> Command1{}; // 0 OK, 1 Cancel, 2 Help, 3 Browse
    QMenuBar *MenuBar = nullptr;
    QAction *MenuFileBrowse = nullptr, *MenuFileOK = nullptr, *MenuFileCancel = nullptr,
            *MenuFileExit = nullptr, *MenuHelp = nullptr;

  signals:
    // A file named in the box could not be shown; the beep has sounded.
    void IconFileRefused(const QString &fileName);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void Load(const AlternateIconSettings &current);
    void SelectQuietly(platform::SSOption *option);
    void FileBoxFocusIn();
    void FileBoxFocusOut();
    void SetFileBoxColour(const QColor &colour);

    engine::SettingsCopy copy_{MsgIconsEditedSettings()};
    QWidget *client_ = nullptr;
    bool loading_ = false;
    bool quiet_ = false;
    bool none_ = false;
    bool exitChosen_ = false;
    bool centred_ = false;
    int choice_ = 0;
    int previous_ = 0;
    QString lastGood_;
    QString loaded_;
};

// The picture of one icon: an alternate icon drawn from its SVG, or the
// user's own picture, painted at the screen's pixel density so that it stays
// sharp at any scale. A screen reader reads it as an image named after it.
class MsgIconsPicture : public QWidget {
    Q_OBJECT
  public:
    explicit MsgIconsPicture(QWidget *parent = nullptr);
    // Alternate icon 1..24, or 0 for the user's picture set with SetPicture.
    void SetIconNumber(int number);
    void SetPicture(const QPixmap &picture);
    int IconNumber() const { return number_; }
    const QPixmap &Picture() const { return picture_; }
    // The picture as painted at the given device pixel ratio, for tests.
    QPixmap Rendered(qreal dpr) const;

  signals:
    void Clicked();
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    int number_ = 0;
    QPixmap picture_;
};

// Runs the chooser modally over owner with the engine's two icon settings;
// on Ok they are written. ExitProgram when the user chose File > Exit
// (nothing written).
DialogOutcome RunAlternateIconChooser(QWidget *owner);
