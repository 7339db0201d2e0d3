#pragma once
// Form3DMsgHelp: sets up the Help button of a Quorvel message — the WinHelp
// command it sends, the help file, the data and the button's caption — with a
// sample of the button in the engine's button font and a Test that runs the
// engine's own help action on the entries.
//
// The rules in numbers and tables (the command list, which fields a command
// needs, the checks at OK, the button row, Browse's start folder) are plain
// functions below; the form applies them. The form edits a working copy of
// the four help settings; OK writes those that differ, and Cancel writes
// nothing, so the stored values stay exactly as they were, even those the
// fields cannot show. Test and the entry warnings borrow the settings.

#include "engine/helpbutton.h"
#include "engine/layout.h"
#include "engine/quorvel_settings.h"
#include "engine/setting_names.h"
#include "engine/settingscopy.h"
#include "util/dialogoutcome.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
namespace platform {
class SSCommand;
}

// ---- The command list ----------------------------------------------------------
// The entries and their names are the engine's (engine/setting_names.h).
using HelpCommandEntry = engine::HelpCommandName;
inline constexpr int kHelpCommandCount = int(std::size(engine::kHelpCommandNames));
// The dialog's help topic.
inline constexpr int kMsgHelpHelpContext = 1082;

// The 13 entries in list order.
std::span<const HelpCommandEntry> HelpCommandEntries();
// The command number of an entry (Help_PartialKey is 261); 0 for an index outside the list.
int HelpCommandOf(int index);
// The first entry whose value is the command (3 gives Contents, never Index;
// 5 gives SetIndex); 0, None, when no entry has it.
int HelpCommandEntryFor(int command);

// Which controls a command leaves usable. None disables every entry field,
// Browse, Test, the sample and the OK menu item (the OK button stays);
// Contents and Index take no data.
struct HelpFieldsEnabled {
    bool commands = true; // Browse, Test, the sample button, their menu items, OK's menu item
    bool fileAndCaption = true;
    bool data = true;
    bool operator==(const HelpFieldsEnabled &) const = default;
};
HelpFieldsEnabled HelpFieldsEnabledFor(int command);

// What OK finds wrong with the entries, the first fault only. Contents,
// PartialKey, Context and Quit need a file (blanks do not count); Context
// needs numeric data. Whether the file exists is the help program's concern.
enum class HelpEntryFault { None, MissingFile, NonNumericData };
HelpEntryFault CheckHelpEntries(int command, const QString &file, const QString &data);

// The bottom row's lefts, twips, for a client width and the buttons' width:
// Test, OK, Cancel, Help, centred with OK and Cancel 275 apart.
struct HelpButtonRow {
    int test = 0, ok = 0, cancel = 0, help = 0;
    bool operator==(const HelpButtonRow &) const = default;
};
HelpButtonRow HelpButtonRowFor(int clientWidth, int buttonWidth);

// A label's top beside its field: centred on the field and 30 twips lower,
// as the labels' baseline sits against the boxes' text.
int HelpLabelTopFor(int fieldTop, int fieldHeight, int labelHeight);

// The client area, twips.
inline constexpr int kMsgHelpClientWidth = 7815;
inline constexpr int kMsgHelpClientHeight = 2775;

// The four help settings the dialog edits, in the order OK writes them.
std::vector<const engine::SettingDescriptor *> HelpSetupEditedSettings();

class Form3DMsgHelp : public QDialog {
    Q_OBJECT
  public:
    // Loads: a working copy of the help settings, hides the owner, fills the list
    // and the fields from the help settings and locks its size.
    explicit Form3DMsgHelp(QWidget *owner = nullptr);

    // The buttons by index: 0 OK, 1 Cancel, 2 Help, 3 Browse, 5 Test.
    void Command1Click(int index);
    // OK's check: true when the entries are not acceptable (after the
    // engine message that says why, with the focus on the faulty field).
    bool ValidateHelpEntries();
    // The list's selection, as a click on entry index.
    void SelectCommand(int index);
    // The command of the selected entry.
    int SelectedCommand() const;

    // Whether the dialog was closed by File > Exit, which closes it as Cancel
    // does; the caller then ends the program.
    bool ExitChosen() const { return exitChosen_; }

    // The sunken frames around the boxes, the list and the value label, and
    // the white line above the buttons, twips in the client area.
    QList<engine::FrameLine> FrameLines() const;

    QWidget *Client = nullptr;
    QMenuBar *MenuBar = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *LabelValue = nullptr;
    std::array<QLabel *, 4> Label1{};
    std::array<QLineEdit *, 3> Text1{};
    std::array<platform::SSCommand *, 6> Command1{}; // index 4 unused
    platform::SSCommand *Command3DHelpSample = nullptr;
    QAction *MenuFileTest = nullptr;
    QAction *MenuFileBrowse = nullptr;
    QAction *MenuFileOK = nullptr;
    QAction *MenuFileCancel = nullptr;
    QAction *MenuFileExit = nullptr;
    QAction *MenuHelp = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void LoadInitialValues();
    void EnableFieldsFor(int command);
    void ApplySampleFont();
    // The four help settings as the fields and the list stand.
    HelpButtonFields FieldsFromControls() const;
    void Browse();
    void Test();
    void Ok();
    void ShowEntryMessage(const QString &text, const QString &title, int icon);
    void Exit();

    engine::SettingsCopy copy_{HelpSetupEditedSettings()};
    bool exitChosen_ = false;
};

// Runs the dialog modally over owner: Ok when OK wrote the help settings,
// ExitProgram when File > Exit closed it (nothing written).
DialogOutcome RunHelpSetup(QWidget *owner);
