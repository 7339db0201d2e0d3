#pragma once
// Form3DMsgGenerate, "MsgBox Wizard": the wizard's one main window. Its
// controls and menus carry the names of the design; the rules they follow are
// in wizard/mainrules.h, the dialogs it opens go through wizard/wizarddialogs.h.

#include "platform/accessibletext.h"
#include "settings/wizardstate.h"
#include "util/menuitems.h"
#include "wizard/mainrules.h"

#include "settings/previewsection.h"

#include <QDateTime>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <span>

class QAction;
class QLabel;
class QMenu;
class PreviewWindow;
struct SourceRequest;
namespace vbread {
struct MsgBoxDesign;
}

namespace platform {
class SSCheck;
class SSCommand;
class SSOption;
class SSPanel;
} // namespace platform

class Form3DMsgGenerate : public QMainWindow {
    Q_OBJECT
  public:
    // The window with every control and menu in its design state; `settingsFile`
    // is the Wendrel.ini it reads and writes. Load() runs the startup.
    explicit Form3DMsgGenerate(const QString &settingsFile, QWidget *parent = nullptr);
    ~Form3DMsgGenerate() override;

    // Startup: settings file, loaded state, placement, layout, What's New.
    void Load();

    // ---- Commands (also reached from the controls and menus) ---------------
    void ShowSample(int index);
    void ShowEngineSample();
    void ShowStandardSample();
    void ShowReturnValue(int code);
    void HideReturnValue(bool forget);
    void OpenMessageEditor();
    void RecordWindowPlacement();
    void ApplyMessageFont();
    void SaveOrRestoreDesignFont(bool save);
    void ApplyLoadedOptions();
    void ArrangeOptionButtons();
    void SetTabOrder();
    void PlaceMainWindow();
    void SetSampleTexts();
    void ResetOptionButtons();
    void ResetToFactorySettings();
    void CenterMe();
    void AlternateIconCommand();
    void HelpFileCommand();
    // File > Read a MsgBox Call: the first call on the clipboard or, when it
    // holds none, in a file the user picks, becomes the window's design.
    // Returns whether the design was set; a call that cannot be read is said
    // in an engine message and changes nothing.
    bool ReadCallCommand();
    // Help > Save the Quorvel Basic Module...
    void SaveBasicModuleCommand();
    // File > Start Ossifer, the conversion utility: the MsgBox calls of a
    // module the user picks become engine calls, the original kept as .bak;
    // an engine message tells what was converted and what was left. Returns
    // the number of calls converted (-1 when no file was converted).
    int ConvertModuleCommand();
    // Sets every control and engine setting the design names.
    void ApplyReadDesign(const vbread::MsgBoxDesign &design);

    // ---- The source preview --------------------------------------------------
    // The design as both generators take it: the message (line marks turned
    // into breaks), the title, the option choices and the engine settings.
    // The samples' clipboard output and the preview are built from it alone.
    SourceRequest CurrentSourceRequest() const;
    // "Show Generated &Source" (F5): opens the preview, or brings it forward.
    void ShowPreview();
    // Startup: opens the preview where it was when the last run left it open.
    void RestorePreview();
    // Gives an open preview the source of the current design.
    void RefreshPreview();
    PreviewWindow *Preview() const;
    // Where the stamp line's moment comes from; by default the clock. Tests
    // pin it to compare whole texts.
    void SetSourceClock(std::function<QDateTime()> clock) { sourceClock_ = std::move(clock); }
    // The common end: help closed, preferences, placement and (when wanted)
    // the design written, the engine's dialog unloaded, the program ended.
    void ExitApplication();
    // The session's end (a logout, SIGTERM, SIGHUP, SIGINT): whatever shows
    // over the window is closed, the user's design is written as at an exit,
    // and the program ends.
    void EndSession();

    // What ends the program after ExitApplication's writes; by default the
    // event loop is left. Tests replace it to watch the end.
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // ---- State, for the commands and for tests ------------------------------
    bool Loading() const { return loading_; }
    const MainOptionState &Options() const { return options_; }
    const WizardState &State() const { return state_; }
    QString MessageText() const { return messageText_; }
    WizardState &State() { return state_; }
    QString SettingsFilePath() const { return settingsFile_; }
    bool ExitWritten() const { return exited_; }

    // ---- Controls and menu items by their design names -----------------------
    platform::SSPanel *SSPanelForAllOptions, *SSPanelForLeftOptions, *SSPanelForButtonOptions,
        *SSPanelForDefaultOptn, *SSPanelForRightOptions, *SSPanelForIconOptions,
        *SSPanelModalOptions, *SSPanelSubFun, *Panel3D1, *SSPanelForCommands;
    platform::SSPanel *Panel3DInput[3];
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *LabelMessage, *LabelFunctionValue;
    platform::SSCheck *Check3DNoButtons, *Check3DHelpButton, *Check3DAlternateIcon, *Check3DTitle;
    std::map<int, platform::SSOption *> Option3DButtons, Option3DDefaultButton, Option3DIcons,
        Option3DModal, Option3DSubFun;
    platform::LabelledTextBox *TextInput[2];
    platform::SSCommand *CommandEditMessage;
    platform::SSCommand *Command1[4];
    // Every menu item by its name ("MenuFileCenterMe", "MenuHelpAction(4)").
    QAction *Menu(const QString &name) const;

  protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

  private:
    void BuildControls();
    using MenuCheck = MenuItems::Check;
    using MenuRow = MenuItems::Row<Form3DMsgGenerate>;
    static std::span<const MenuRow> MenuTable(); // form3dmsggenerate_menus.cpp
    // Makes the menus from the table, each item connected to its command.
    void BuildMenus();
    void ConnectHandlers();
    void ConnectControls();
    // The preview follows every change of the design.
    void ConnectPreviewRefresh();
    void OptionClick(OptionGroup group, int index);
    void ApplyReturnValueDisplay();
    void TitleCheckClick();
    void HelpButtonClick();
    void AlternateIconClick();
    void WritePreference(const QString &key, bool value);
    bool TextInputKey(int box, QKeyEvent *e);
    void SavePreviewPlace(bool open);

    QString settingsFile_;
    bool loading_ = false;
    bool exited_ = false;
    bool exitSaveFailed_ = false; // an exit's save failed and the window stayed
    bool designRead_ = false;     // Load has read the settings file: an exit may write it
    bool iconChooserOpen_ = false;
    bool helpSetupOpen_ = false;
    MainOptionState options_;
    WizardState state_;
    QSize fixedSize_;
    QFont designFont_;
    // The message as the wizard holds it; the box shows it (and may show its
    // line breaks otherwise), only the editor and the startup change it.
    QString messageText_;
    MenuItems menus_;
    std::function<void()> endProgram_;
    std::function<QDateTime()> sourceClock_;
    QPointer<PreviewWindow> preview_; // a child window, made at its first opening
    PreviewPlacement previewPlace_;
    bool previewPlaceRead_ = false;
};
