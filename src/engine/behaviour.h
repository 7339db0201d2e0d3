#pragma once
// What the engine's dialog does, as decisions over plain values: the button
// sets, tab order, default and focus button, the key, click, mouse and splash
// rules, the help call and the system menu. The dialog window forwards its
// events here and carries out the returned action.

#include "engine/decode.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>
#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// ---- Button sets -----------------------------------------------------------------
// n (the message buttons 1..3), the return code of buttons 0..n-1 and whether
// one is Cancel.
using ButtonSetInfo = platform::ButtonSetCodes;

inline const ButtonSetInfo &ButtonSetFor(ButtonSet set) {
    return platform::ButtonSetOf(static_cast<int>(set));
}

// The caption of the button with this return code: the UD_ setting as it
// stands when it is not blank after trimming, else the default caption.
QString ButtonCaption(const QuorvelSettings &settings, int returnCode);
// Captions of buttons 0..n-1 of a set, by the same rule.
QStringList ButtonCaptions(const QuorvelSettings &settings, ButtonSet set);
// The help button's caption: QRV_HelpCaption when not empty, else "&Help".
QString HelpButtonCaption(const QString &helpCaption);

// ---- Tab order, focus, default ---------------------------------------------------
inline constexpr int kHelpButton = QRV_HelpButtonIndex;

struct TabOrderPlan {
    QList<int> tabIndexZeroSequence; // buttons given tab index 0, in turn
    QList<int> order;                // the resulting tab order (3 = help)
    int snapButton = 0;              // the button the snap button sits on
};

TabOrderPlan OrderTabsFromDefault(int count, const DefaultFlags &defaults);

// The hidden snap button's top left, centred on a button.
QPoint SnapPosition(double buttonLeft, double buttonTop, double buttonWidth, double buttonHeight,
                    int snapWidth = 255, int snapHeight = 255);

// The button that gets the focus shortly after the dialog is shown; -1 for none.
// With 768 (defaults 2 and 3) this is button 1.
int FocusButton(int count, const DefaultFlags &defaults);
// The button whose code a no-buttons close returns; with 768 this is button 2.
int DefaultCloseButton(int count, const DefaultFlags &defaults);

// ---- Events ------------------------------------------------------------------------
// The state a decision depends on.
struct DialogContext {
    int count = 1;
    std::array<int, 3> codes{IDOK, 0, 0};
    bool hasCancel = false;
    DefaultFlags defaults;
    bool noButtons = false; // QRV_NoButtons
    bool noTitle = false;   // QRV_NoTitle
    bool aboutMode = false;
    bool help = false;    // QRV_HelpCommand is not 0
    QStringList captions; // of buttons 0..n-1
    QString helpCaption = "&Help";
};

enum class DialogAction {
    None,          // nothing happens
    FocusPrevious, // Shift+Tab
    FocusNext,     // Tab
    ToggleAbout,   // start or end the About display
    CallHelp,      // run the help button; the dialog stays open
    Close,         // set the return code `code` (unless 0) and hide the window
    StartDrag,     // move the title-less window with the mouse
};

struct Decision {
    DialogAction action = DialogAction::None;
    int code = 0;         // for Close: the return code; 0 leaves it as it was
    bool swallow = false; // the key is consumed (not passed on to the focused control)
};

// CloseWithDefaultCode: only with no buttons; closes with the default button's code.
Decision CloseWithDefaultCode(const DialogContext &ctx);
// A click on Command3DCommand(index), 0..2 message buttons, 3 help.
Decision ButtonClick(int index, const DialogContext &ctx);

// A key as the dialog sees it: the key code of key down (VB codes: 13 Enter,
// 27 Esc, 37..40 arrows, 112 F1, 115 F4, 123 F12; 0 none), the shift state
// (1 Shift, 2 Ctrl, 4 Alt) and the character of key press (0 none).
struct KeyInput {
    int keyCode = 0;
    int shift = 0;
    int charCode = 0;
};
// A Qt key event's values as the dialog sees them.
KeyInput KeyInputFromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

// Runs the key rules in their order (key down first, then key press).
Decision DecideKey(const KeyInput &key, const DialogContext &ctx);

// The button whose access key ("&" + character) is this character, when exactly
// one candidate (buttons 0..n-1, and the help button when help is set) has it.
std::optional<int> FindAcceleratorButton(QChar key, const QStringList &captions, bool help,
                                         const QString &helpCaption);

enum class MouseTarget { Body, Label, Panel, Icon };
// A mouse button (1 left, 2 right, 4 middle) pressed on a part of the dialog.
Decision DecideMouseDown(MouseTarget target, int button, const DialogContext &ctx);

struct SplashDecision {
    bool stopTimer = false;
    bool clearSplash = false; // QRV_Splash := 0
    Decision then;
};
// The splash timer elapsed: ignored in About mode; otherwise a no-buttons close.
SplashDecision SplashElapsed(const DialogContext &ctx);

// The return code a close from the system menu sets: 2 with a Cancel button.
std::optional<int> SystemCloseCode(bool hasCancel);

// ---- Frame style -------------------------------------------------------------------
inline constexpr std::uint32_t DS_MODALFRAME = 0x80;
inline constexpr std::uint32_t WS_THICKFRAME = 0x40000;
inline constexpr std::uint32_t WS_SYSMENU = 0x80000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x400000;
inline constexpr std::uint32_t WS_BORDER = 0x800000;
inline constexpr std::uint32_t WS_CAPTION = 0xC00000;

// The window's style word after SetFrameStyle.
std::uint32_t FrameStyleFor(std::uint32_t style, bool noTitle, bool useCtl3D);

// ---- System menu -------------------------------------------------------------------
inline constexpr int SC_MOVE = 0xF010;
inline constexpr int SC_CLOSE = 0xF060;

struct SystemMenuItem {
    QString text;
    bool enabled = true;
    int id = 0;
    bool operator==(const SystemMenuItem &) const = default;
};

// The items of the dialog's system menu: none without a title; "&Move", then
// "&Close" with a Cancel button; a system-modal "&Move" is greyed with id 0.
// The About display keeps the message's menu.
QList<SystemMenuItem> RebuildSystemMenu(bool hasTitle, bool hasCancel, bool systemModal);

// ---- Help button -------------------------------------------------------------------
struct HelpCall {
    QString file;
    unsigned command = 0;
    QVariant data;
    bool operator==(const HelpCall &) const = default;
};

struct HelpPlan {
    // The calls in turn; a later call runs only when the one before succeeded.
    QList<HelpCall> calls;
    // No call can be made: the result is 0 and the dialog beeps.
    bool beepWithoutCall = false;
};

// What CallHelp asks of the help program for the settings and whether the help
// file exists. Any call returning 0 makes the result 0 (beep).
HelpPlan PlanHelpCall(int command, const QString &helpFile, const QVariant &helpData,
                      bool helpFileExists);

} // namespace engine
