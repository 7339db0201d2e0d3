#pragma once
// Form3DFonts, "Select a Message Font and Alignment": how the engine draws
// the message text, its alignment, font and 3D style. The dialog works on
// working copies of six engine settings, previews them on its instruction
// text and its font description, and OK writes back only those that differ.
//
// The rules in twips and the texts are plain functions here (form3dfonts_rules.cpp);
// the form (form3dfonts.cpp) applies them. The 3D toggles are the shared
// group of dialogs/toggle3d.h.

#include "engine/quorvel.h"
#include "engine/settingscopy.h"
#include "util/dialogoutcome.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class Toggle3DButtons;
namespace platform {
class SSCommand;
class SSOption;
class SSPanel;
} // namespace platform

// The dialog's help topic; its font chooser's sizes; the resize timer's delay.
inline constexpr int kFontsHelpContext = 1027;
inline constexpr int kFontsMinSize = 8;
inline constexpr int kFontsMaxSize = 15;
inline constexpr int kFontsResizeInterval = 100;

// The six engine settings the dialog edits, in the order OK writes them:
// alignment (0 left, 1 right, 2 centre), size, name, not-bold, italic and 3D
// style (0..4).
std::vector<const engine::SettingDescriptor *> MessageFontEditedSettings();
// What Default puts into a working copy: left, "MS Sans Serif" 8.25, bold,
// not italic, no 3D.
void SetFactoryMessageFont(QuorvelSettings &settings);

// The instruction text, with CR line breaks.
QString FontsInstructionText();

// The font description: name, ",", the size with one leading blank, the
// style (", Bold", ", Italic", ", Bold, Italic" or ", Regular") and, for a 3D
// style, CR and its name ("Raised Light" ... "Inset Heavy").
QString FontDescriptionCaption(const QString &name, double size, bool bold, bool italic,
                               int font3D);

// The command row on the centre line, with 350 twips between the buttons:
// the four buttons' lefts (0 Default, 1 OK, 2 Cancel, 3 Help) and the
// select-font button's rectangle spanning the row, 12 twips higher than it
// was designed. `widths` are the buttons' widths by index.
struct CommandRow {
    std::array<int, 4> lefts{};
    QRect selectFont;
};
CommandRow FontsCommandRow(int centre, const std::array<int, 4> &widths, const QRect &selectFont);

// The alignment options' lefts by index (0 Left, 1 Right, 2 Center): Center
// centred on the centre line, Left and Right 200 twips beside it.
std::array<int, 3> AlignmentOptionLefts(int centre, int optionWidth);

// The caption position of the instruction text for an alignment index:
// 1 left-middle, 4 right-middle, 7 centre-middle.
inline int TextAlignmentFor(int alignmentIndex) {
    return alignmentIndex * 3 + 1;
}

// The resize timer: the window's new height (twips), so that the alignment
// options end up 50 twips below the instruction text's bottom.
int ResizedFontsHeight(int windowHeight, int textTop, int textHeight, int optionTop);
// The size the dialog draws a working font size in: 0 for none (0, or not a
// number), which leaves the panels their own, else the size held within the
// chooser's limits. A hand-edited 32767 would make a window taller than any
// screen; the working copy keeps the stored value, so Cancel and an
// unchanged OK write nothing.
double ShownFontSize(double size);
// A window whose bottom runs below the screen moves up to 150 twips above
// the screen's bottom; otherwise its top stays.
int KeptOnScreenTop(int top, int height, int screenHeight);

class Form3DFonts : public QDialog {
    Q_OBJECT
  public:
    // Loads from the engine settings: working copies, layout, toggles; hides
    // the parent (the main window) while it is open.
    explicit Form3DFonts(QWidget *parent = nullptr);
    ~Form3DFonts() override;

    // ---- Commands -------------------------------------------------------
    // The buttons by index: 0 Default, 1 OK, 2 Cancel, 3 Help.
    void CommandForFormClick(int index);
    void SelectFont();
    void AlignmentClick(int index);
    // The font description on Panel3DFont, from the working copies.
    void ShowFontDescription();
    // The instruction text in the working font, centred.
    void ShowInstructionText();
    // The one-shot resize step (TimerForResize's timeout).
    void TimerForResizeTick();

    // The working copy of the settings; only the six it edits change.
    const QuorvelSettings &Working() const { return working_; }
    // File > Exit closed the dialog: the caller ends the program.
    bool ExitRequested() const { return exitRequested_; }
    QSize LockedSize() const { return lockedSize_; }

    // ---- Controls and menu items by their design names -------------------
    QMenuBar *MenuBar = nullptr;
    QWidget *Client = nullptr; // the form's client area, below the menu bar
    platform::SSPanel *Panel3DFont = nullptr;
    platform::SSPanel *Panel3DAlignment = nullptr;
    platform::SSPanel *Panel3DText = nullptr;
    std::array<platform::SSOption *, 3> Option3DAlignment{};
    platform::SSPanel *Panel3DFont3D = nullptr;
    Toggle3DButtons *Toggles = nullptr; // Panel3DFont3DCommand(i), Menu3DFont(i)
    platform::SSPanel *Panel3DCommands = nullptr;
    platform::SSCommand *CommandSelectFont = nullptr;
    std::array<platform::SSCommand *, 4> CommandForForm{};
    QTimer *TimerForResize = nullptr;
    QAction *MenuFileOK = nullptr, *MenuFileCancel = nullptr, *MenuFileExit = nullptr;
    QAction *MenuAlignmentLeft = nullptr, *MenuAlignmentCenter = nullptr,
            *MenuAlignmentRight = nullptr;
    QAction *MenuFileDefault = nullptr, *MenuFileSelectFont = nullptr, *MenuHelp = nullptr;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void LayOut();
    void LockSize(const QSize &size);
    void ArmResizeTimer();

    engine::SettingsCopy copy_{MessageFontEditedSettings()};
    QuorvelSettings &working_ = copy_.working;
    int centre_ = 0;
    QSize lockedSize_;
    bool firstLayoutDone_ = false;
    bool exitRequested_ = false;
};

// Runs the dialog modally over owner. OK writes the settings that differ and
// sets MessageFontChanged when any did; ExitProgram when File > Exit closed it.
DialogOutcome RunMessageFontDialog(QWidget *owner);
