#pragma once
// Form3DCaptions: the replacement captions of the message box's seven command
// buttons, their font, 3D font style and bevel width. Two columns of 3D
// buttons preview every change at once: the left one with the standard
// captions, the right one with the replacements, both in the chosen look.
//
// The dialog works on a working copy of the settings (engine::SettingsCopy);
// the caller writes back only what differs. The numbers of the
// layout, the caption sets and the bevel-width menu are plain functions here;
// the form only applies them.

#include "engine/quorvel.h"
#include "engine/settingscopy.h"
#include "util/dialogoutcome.h"
#include "util/menuitems.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;
class Toggle3DButtons;
namespace platform {
class SSCommand;
class SSPanel;
} // namespace platform

inline constexpr int kCaptionsHelpContext = 1030;
// The sizes the font chooser offers for the captions.
inline constexpr int kCaptionFontMinSize = 8;
inline constexpr int kCaptionFontMaxSize = 11;
// Rows in caption index order: 0 OK, 1 Cancel, 2 Abort, 3 Retry, 4 Ignore, 5 Yes, 6 No.
inline constexpr int kCaptionRows = 7;
// The right-hand button of row i is Command3DDefaultCaption(i + this).
inline constexpr int kReplacementOffset = 10;
// The client area below the menu bar, twips.
inline constexpr int kCaptionsClientWidth = 5580;
inline constexpr int kCaptionsClientHeight = 5640;

using CaptionTexts = std::array<QString, kCaptionRows>;

// The caption setting of each row: QRV_UD_OK ... QRV_UD_No.
inline constexpr QString QuorvelSettings::*kCaptionFields[kCaptionRows] = {
    &QuorvelSettings::UD_OK,    &QuorvelSettings::UD_Cancel, &QuorvelSettings::UD_Abort,
    &QuorvelSettings::UD_Retry, &QuorvelSettings::UD_Ignore, &QuorvelSettings::UD_Yes,
    &QuorvelSettings::UD_No};

// The engine settings the dialog edits, in the order OK writes them: the
// captions, then the buttons' font size, name, not-bold, italic, 3D style,
// no-3D, and the bevel width.
std::vector<const engine::SettingDescriptor *> CaptionsEditedSettings();

// The standard caption of a row ("&OK" ... "&No") and the row's name as a
// screen reader says it ("OK" ... "No").
QString StandardCaption(int row);
QString RowName(int row);

// The "Ca&ptions" menu: the caption set of item index 1 (Some Samples),
// 3 (Spanish), 4 (French) or 5 (German); nothing for the others (0, the
// factory set, empties the captions and puts the look back; 2 is a separator).
std::optional<CaptionTexts> CaptionSet(int index);
inline constexpr int kCaptionSetCount = 6;

// ---- The bevel-width menu ------------------------------------------------------
inline constexpr int kBevelItems = 11; // MenuBevelWidthNumber(0..10); there is no item 2

// "&Default [2]".
QString BevelWidthDefaultCaption();
// "&Zero", "&1", "&3" ... "&9", "&Ten"; empty for 2, which has no item.
QString BevelWidthItemCaption(int index);
// The working width an item stands for: "&Zero" is -1 (no bevel), the others their number.
int BevelWidthOfItem(int index);
// The width the buttons get: 2 for 0 (the default), 0 for a negative width.
int EffectiveBevelWidth(int working);

// Which item is checked when the dialog loads with a working width, given the
// bevel width the preview buttons have until then. A width no item stands for
// checks none.
struct BevelMenuChecks {
    bool defaultChecked = false;
    std::array<bool, kBevelItems> number{};
    bool operator==(const BevelMenuChecks &) const = default;
};
BevelMenuChecks BevelMenuAtLoad(int working, int currentBevel);

// ---- Layout at load, twips -----------------------------------------------------
struct CaptionsLayout {
    int centre = 0; // half the client width
    // In the client area.
    QRect heading, whichCommand, font3D, commands;
    // In Panel3DCommands: CommandSelectFont and CommandForForm(0..3).
    QRect selectFont;
    std::array<QRect, 4> commandForForm;
    // In Panel3DWhichCommand, by row: the text box's panel, the two buttons.
    std::array<QRect, kCaptionRows> textPanel, leftButton, rightButton;
};
CaptionsLayout LayOutCaptions(int clientWidth, int clientHeight);

// A heading's left edge when centred over a control.
int HeadingLeft(int controlLeft, int controlWidth, int headingWidth);

// ---- The form --------------------------------------------------------------------
class Form3DCaptions : public QDialog {
    Q_OBJECT
  public:
    // Loads: a working copy of the settings in force, the preview in their
    // look, the layout, the bevel-width menu, the check of the caption set
    // chosen last. Sets CaptionsChanged false and hides the parent's window
    // while it is open.
    explicit Form3DCaptions(QWidget *parent = nullptr);
    ~Form3DCaptions() override;

    // The working values; after OK the captions are those of the right-hand buttons.
    const QuorvelSettings &Working() const { return working_; }
    // Writes the working settings that differ; true when any did.
    bool ApplyChanged() const { return copy_.ApplyChanged(); }
    // Whether File > Exit closed the dialog (the program is to end).
    bool ExitChosen() const { return exitChosen_; }

    // ---- Handlers ---------------------------------------------------------------
    // 0 Default, 1 OK, 2 Cancel, 3 Help.
    void CommandForFormClick(int index);
    void MenuSampleCaptionsClick(int index);
    void MenuBevelWidthDefaultClick();
    void MenuBevelWidthNumberClick(int index);
    void SelectCaptionFont();

    // ---- Controls and menu items by their design names ---------------------------
    platform::SSPanel *Panel3DHeading = nullptr;
    std::array<platform::SSPanel *, 3> Panel3DHeadingCaptions{};
    platform::SSPanel *Panel3DWhichCommand = nullptr;
    // 0..6 the standard captions, 10..16 the replacements.
    std::map<int, platform::SSCommand *> Command3DDefaultCaption;
    std::array<platform::SSPanel *, kCaptionRows> Panel3D1{};
    std::array<QLineEdit *, kCaptionRows> TextInput{};
    platform::SSPanel *Panel3DFont3D = nullptr;
    platform::SSPanel *Panel3DCommands = nullptr;
    platform::SSCommand *CommandSelectFont = nullptr;
    std::array<platform::SSCommand *, 4> CommandForForm{};
    QTimer *TimerForResize = nullptr;
    Toggle3DButtons *Toggles = nullptr;
    QMenuBar *MenuBar = nullptr;
    // "MenuFileOK", "MenuSampleCaptions(5)", "MenuBevelWidthNumber(10)", "Menu3DFont(1)" ...
    QAction *Menu(const QString &name) const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void BuildControls();
    using MenuRow = MenuItems::Row<Form3DCaptions>;
    static std::span<const MenuRow> MenuTable(); // form3dcaptions_form.cpp
    // Makes the menus from the table, each item connected to its command.
    void BuildMenus();
    void LayOut();
    void BuildBevelWidthMenu();
    void ApplyBevelWidth();
    void UncheckBevelItems();
    // The working font on every caption button, in the given 3D style.
    void ApplyButtonFonts(int style);
    void SetReplacement(int row, const QString &caption);
    void Toggle3DChosen(int style);
    void PlaceHeadings();

    engine::SettingsCopy copy_{CaptionsEditedSettings()};
    QuorvelSettings &working_ = copy_.working;
    QWidget *client_ = nullptr;
    QSize lockedSize_;
    bool exitChosen_ = false;
    bool placedOnce_ = false;
    MenuItems menus_;
    // The items whose marks the handlers set; the sets' [2] is the separator,
    // and there is no bevel item 2 (it is the default's).
    std::array<QAction *, kCaptionSetCount> MenuSampleCaptions{};
    QAction *MenuBevelWidthDefault = nullptr;
    std::array<QAction *, kBevelItems> MenuBevelWidthNumber{};
};

// Runs the dialog modally over owner from the engine settings. OK writes the
// settings that differ and sets CaptionsChanged when any did; Cancel, Esc
// and the window's close write nothing. Exit: nothing written either, and
// the caller ends the program.
DialogOutcome RunCaptionsDialog(QWidget *owner);
