#pragma once
// Form3DMsgBox: the engine's dialog window. It draws its own caption bar and
// 3D frame (a frameless top-level window), applies the geometry the pure
// layout rules compute in twips, and forwards keys, mouse and timers to the
// behaviour rules. One window is built once and reused for every message.

#include "engine/behaviour.h"
#include "engine/decode.h"
#include "engine/layout.h"
#include "engine/quorvel.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class CaptionBar;
class SystemMenu;
namespace platform {
class SSCommand;
class SSPanel;
} // namespace platform

// What the message run decoded and chose for the message on show; the window
// reads it and writes the return code.
struct QuorvelRunState {
    QString currentMessage; // line breaks normalised to CR
    QString currentTitle;
    VbInteger returnCode = 0; // never cleared: a close without a code keeps the last one
    engine::DecodedType decoded = engine::DecodeTypeCode(0);
    engine::ButtonSetInfo buttons = engine::ButtonSetFor(engine::ButtonSet::OK);
    int iconSlot = 0;
    bool userIconShown = false;
    int minimumWidth = 0;
};
QuorvelRunState &RunState();

// The label, panel and button fonts as the window was designed; the cleanup
// puts them back after a message changed them.
struct DesignSnapshot {
    bool taken = false;
    int labelAlignment = 0;
    QFont labelFont;
    int panelFont3D = 0;
    int buttonFont3D = 0;
    QFont buttonFont;
};

class Form3DMsgBox : public QDialog {
    Q_OBJECT
  public:
    Form3DMsgBox();
    ~Form3DMsgBox() override;

    // ---- The build, step by step (called by the message run) ---------------
    void SetFrameStyle(bool noTitle, bool useCtl3D);
    void ApplyMessageFont();
    void ApplyButtonFonts();
    void ChooseIcon();
    void SetCaptionAndMinimumWidth();
    void LayOutMessage();
    void SetUpButtons();
    void ApplyBevelWidth();
    void PlaceSeparator();
    void DrawFrameLines();
    void RebuildSystemMenu();
    void SetSplashInterval(int ms);
    void SetSysModalWindow(bool systemModal);
    // Places the window by the call's options (engine/run_options.h): at a
    // position, on the mouse, or centred in the zone of a chosen screen.
    void PlaceOnScreen();
    // Shows the window modally until it hides itself or is closed.
    void ShowModal();
    // Cleanup after a message: stop the splash timer, put the design fonts
    // back, and reset the controls for the next use.
    void StopSplash();
    void RestoreDesignSnapshot(const DesignSnapshot &snapshot);
    void ResetForNextUse();
    // Lets go of the message's text (the label's and the 3D panel's copy).
    void ForgetMessageText();
    DesignSnapshot TakeDesignSnapshot() const;

    // ---- Behaviour -----------------------------------------------------------
    void CommandClick(int index);
    void CloseWithDefaultCode();
    void ToggleAbout();
    bool AboutMode() const { return aboutMode_; }
    // Runs the help button; returns WinHelp's result (0 beeps).
    int CallHelp();
    void StartDrag();
    // A close that comes from the system menu (or the window manager).
    void CloseFromSystemMenu();
    // True when the last message ended by a close that destroys the window.
    bool ClosedFromSystemMenu() const { return closedFromMenu_; }
    // True when the call's timeout ended the last message.
    bool TimedOut() const { return timedOut_; }
    // The message's content as plain text (title, message, the shown buttons'
    // captions), as Ctrl+C or Ctrl+Insert puts it on the clipboard.
    QString CopyText() const;
    // The countdown's text as shown (caption bar, or under the message without
    // a title bar); empty without a countdown.
    QString CountdownShown() const;

    // ---- What a screen reader is told ------------------------------------------
    // The window reads as an alert named by its title (also without a title
    // bar), the message as a label (on the 3D panel a label too), the icon by
    // its kind. A message without buttons offers its close as the window's
    // action, named by the caption of the button whose code it returns ("OK");
    // the name is empty while the message has buttons to press.
    QString CloseActionName() const;

    // ---- Controls, by their names --------------------------------------------
    QLabel *LabelBox() const { return labelBox_; }
    platform::SSPanel *Panel3DBox() const { return panel3DBox_; }
    // Buttons 0..3; 1 and 2 are null until a set first needs them.
    platform::SSCommand *Command3DCommand(int index) const;
    QLabel *PictureForBmp(int slot) const;
    // Alternate icon 1..24; null until first shown.
    QLabel *ImageOther(int number) const;
    QLabel *ImageUserLoaded() const { return imageUserLoaded_; }
    QWidget *Shape1() const { return shape1_; }
    QPushButton *CommandForMouseSnap() const { return commandForMouseSnap_; }
    QTimer &TimerSetCommandFocus() { return timerSetCommandFocus_; }
    QTimer &TimerForSplash() { return timerForSplash_; }
    QTimer &TimerForTimeout() { return timerForTimeout_; }
    CaptionBar *Caption() const { return captionBar_; }
    SystemMenu *Menu() const { return systemMenu_; }
    // The message area scrolls (a message taller than the screen).
    bool MessageScrolls() const;
    QScrollArea *MessageScrollArea() const { return scrollArea_; }
    // The persistent drawing, in twips of the inner area.
    const QList<engine::FrameLine> &FrameLines() const { return frameLines_; }
    // The inner (client) area that the layout works in, twips.
    int InnerWidthTwips() const;
    int InnerHeightTwips() const;
    // The window's own design font, used for every measurement.
    QFont DesignFont() const { return designFont_; }
    bool NoTitleFrame() const { return noTitle_; }
    // The window's outer frame size in twips.
    QSize OuterSizeTwips() const;
    // The buttons in tab order (3 is the help button).
    QList<int> TabOrder() const { return tabOrder_; }

  signals:
    // The window hid itself: the modal show is over.
    void MessageEnded();

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    friend class FormBody;
    // The build steps of the window, in the order the constructor runs them.
    void BuildMessageArea();
    void BuildButtons();
    void BuildIconPlaces();
    void BuildHiddenHelpers();
    void ConnectTimers();
    void ConnectCaptionBar();
    engine::DialogContext Context() const;
    void Execute(const engine::Decision &d);
    // Key preview: the window sees every key before its controls.
    bool PreviewKey(QKeyEvent *e);
    void BodyMouseDown(Qt::MouseButton button);
    void MouseDownOn(engine::MouseTarget target, Qt::MouseButton button);
    void DragMove(QMouseEvent *e);
    void SplashElapsed();
    void TimeoutElapsed();
    void UpdateCountdown();
    void StartTimeout();
    void StopTimeout();
    // The screen the call's options name, in twips on the desktop (the
    // primary screen's size at 0, 0 without options).
    QRect TargetScreenTwips() const;
    void SystemCommand(int command);
    void HideMessage();
    void SetOuterSizeTwips(int width, int height);
    void PlaceBody();
    void SetLabelAlignment(int alignment);
    void ShowTextIn3D();
    platform::SSCommand *CreateCommand(int index);
    platform::SSCommand *EnsureCommand(int index);
    void OrderTabsFromDefault();
    void PlaceSnapButton(int buttonIndex);
    // The button the focus goes to when the message shows; none without buttons.
    platform::SSCommand *DefaultFocusButton() const;
    void FocusDefaultButton();
    QLabel *EnsureImageOther(int number);
    QLabel *ShownIconWidget() const;
    void UseScrollArea(bool scroll, const QRect &area);
    void ShowAboutText();
    void RestoreFromAbout();
    void OpenSystemMenu(const QPoint &globalPos);
    int FrameBorderPixels() const;
    int CaptionPixels() const;
    // Names the icon pictures for a screen reader.
    static void NameIcon(QLabel *icon, const QString &kind);
    static void InstallAccessibleInterface();

    QWidget *body_ = nullptr; // the inner area: every control lives on it
    CaptionBar *captionBar_ = nullptr;
    SystemMenu *systemMenu_ = nullptr;
    QLabel *labelBox_ = nullptr;
    QScrollArea *scrollArea_ = nullptr;
    platform::SSPanel *panel3DBox_ = nullptr;
    std::array<platform::SSCommand *, 4> commands_{};
    std::array<QLabel *, 4> pictureForBmp_{}; // slots 16, 32, 48, 64
    std::array<QLabel *, QRV_IconCount + 1> imageOther_{};
    QLabel *imageUserLoaded_ = nullptr;
    QWidget *shape1_ = nullptr;
    QPushButton *commandForMouseSnap_ = nullptr;
    QTimer timerSetCommandFocus_;
    QTimer timerForSplash_;
    QTimer timerForTimeout_;
    QTimer timerForCountdown_;
    QDeadlineTimer timeoutDeadline_;
    QLabel *countdownLabel_ = nullptr; // under the message, without a title bar
    QFont designFont_;
    QList<engine::FrameLine> frameLines_;
    // The message label's place as laid out, before its wrap slack (pixels).
    QRect laidOutLabel_;

    bool noTitle_ = false;
    bool ctl3DFrame_ = false;
    bool aboutMode_ = false;
    bool closedFromMenu_ = false;
    bool timedOut_ = false;
    bool shownModal_ = false;
    bool dragging_ = false;
    bool keyboardMove_ = false;
    QPoint dragOffset_;
    QPixmap userIconPixmap_;
    std::uint32_t styleWord_ = 0;
    int labelAlignment_ = 0;
    QString labelCaption_; // the message as given, CR line breaks
    engine::MessageLayout layout_;
    engine::ButtonPlacement placement_;
    QList<int> tabOrder_;

    // The message layout saved while the About text is shown.
    struct AboutSave {
        bool panelShown = false;
        QString windowCaption;
        QString labelCaption;
        int labelAlignment = 0;
        QFont labelFont;
        QString button0Caption;
        QRect button0Geometry; // pixels
        QFont button0Font;
        int button0Font3D = 0;
        bool button0Visible = false;
        bool button0Outline = true;
        QRect windowTwips;
        QRect labelGeometry; // pixels, relative to the body
        bool labelScrolled = false;
        int labelWidth = 0;
        QPoint iconPos; // pixels
        QRect separatorGeometry;
        bool separatorVisible = false;
    } aboutSave_;
};

// The loaded window, or null (tests and the message run).
Form3DMsgBox *LoadedForm3DMsgBox();

// The help button's action for a window: sends the current help settings to
// the help program with the window as owner; returns its result, and beeps
// when it is 0. The message's Help button runs it, as does every test of a
// help setup before it is stored.
int CallHelp(QWidget *window);
