// Keys, clicks, mouse and splash: which action and return code each gives.
#include "engine/behaviour.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

// Each mode except Buttons is a bit of its own, so modes combine with |. Buttons is 0, the state
// with no bit set, and adds nothing to a combination.
enum Mode : unsigned { Buttons = 0, NoButtons = 1, About = 2, NoTitle = 4, Help = 8 };

// Builds the context through the real decoder and button table, so a case needs only a type code:
// 3 + 256 becomes Yes, No and Cancel with the second button as default. Captions passed in replace
// the standard ones, but count and codes still come from the type code, so the list should have
// one caption for each button of that set.
DialogContext Ctx(int typeCode, unsigned mode = Buttons, QStringList captions = {}) {
    const DecodedType d = DecodeTypeCode(typeCode);
    const ButtonSetInfo info = ButtonSetFor(d.Set());
    DialogContext ctx;
    ctx.count = info.count;
    ctx.codes = info.codes;
    ctx.hasCancel = info.hasCancel;
    ctx.defaults = d.defaults;
    ctx.noButtons = mode & NoButtons;
    ctx.aboutMode = mode & About;
    ctx.noTitle = mode & NoTitle;
    ctx.help = mode & Help;
    if (captions.isEmpty()) {
        // Indexed by return code, not by button position. The codes 6, 7, 2 of YesNoCancel pick
        // "&Yes", "&No" and "&Cancel"; entry 0 only fills the place of a code no button has.
        static const char *const names[] = {"",       "&OK",     "&Cancel", "&Abort",
                                            "&Retry", "&Ignore", "&Yes",    "&No"};
        // Stops at count because the places after it hold 0 and would add empty captions.
        for (int i = 0; i < info.count; ++i)
            captions << names[info.codes[i]];
    }
    ctx.captions = captions;
    return ctx;
}

constexpr int kEsc = 27, kEnter = 13;
// A typed character, with key code and shift state left at 0. Esc, Enter and the access keys reach
// DecideKey this way.
KeyInput Press(int ch) {
    return KeyInput{0, 0, ch};
}
// A key that is recognised by its code and shift state and carries no character. In the shift
// state 1 is Shift, 2 is Ctrl and 4 is Alt, so Alt+Shift is 5.
KeyInput Down(int code, int shift = 0) {
    return KeyInput{code, shift, 0};
}

struct KeyCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    int typeCode;
    unsigned mode;
    KeyInput key;
    DialogAction action;
    // The return code the dialog closes with. It is 0 in each row whose action is not Close.
    int code;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Decision) {
    const KeyCase &c = GetParam();
    const Decision d = DecideKey(c.key, Ctx(c.typeCode, c.mode));
    EXPECT_EQ(d.action, c.action);
    EXPECT_EQ(d.code, c.code);
}

using A = DialogAction;
// Rows with 256 or 512 added show which code a close takes. 4 + 256 is Yes and No with the second
// as default, so Esc without buttons gives 7. 2 + 512 defaults to Ignore, so pressing "a" without
// buttons gives 5 and not Abort's 3. About mode comes before the access keys: there "r" toggles
// the display instead of returning Retry.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        // Esc by button set: OK is OK, a Cancel button is Cancel, else nothing.
        KeyCase{"EscOK", 0, Buttons, Press(kEsc), A::Close, 1},
        KeyCase{"EscOKCancel", 1, Buttons, Press(kEsc), A::Close, 2},
        KeyCase{"EscAbortRetryIgnore", 2, Buttons, Press(kEsc), A::None, 0},
        KeyCase{"EscYesNoCancel", 3, Buttons, Press(kEsc), A::Close, 2},
        KeyCase{"EscYesNo", 4, Buttons, Press(kEsc), A::None, 0},
        KeyCase{"EscRetryCancel", 5, Buttons, Press(kEsc), A::Close, 2},
        // Without buttons: Cancel when the set has one, else the default code.
        KeyCase{"EscNoButtonsYesNoCancel", 3 + 256, NoButtons, Press(kEsc), A::Close, 2},
        KeyCase{"EscNoButtonsYesNo", 4 + 256, NoButtons, Press(kEsc), A::Close, 7},
        KeyCase{"EscNoButtonsOK", 0, NoButtons, Press(kEsc), A::Close, 1},
        KeyCase{"EscEndsAbout", 4, About, Press(kEsc), A::ToggleAbout, 0},
        // Alt+F4 is Esc; with another shift state it is nothing.
        KeyCase{"AltF4YesNo", 4, Buttons, Down(115, 4), A::None, 0},
        KeyCase{"AltF4OKCancel", 1, Buttons, Down(115, 4), A::Close, 2},
        KeyCase{"AltShiftF4", 1, Buttons, Down(115, 5), A::None, 0},
        KeyCase{"F4", 1, Buttons, Down(115), A::None, 0},
        // Enter closes only a message without buttons, and not in About mode.
        KeyCase{"EnterNoButtons", 3 + 256, NoButtons, Press(kEnter), A::Close, 7},
        KeyCase{"EnterNoButtons768", 3 + 768, NoButtons, Press(kEnter), A::Close, 2},
        KeyCase{"EnterButtons", 3 + 256, Buttons, Press(kEnter), A::None, 0},
        KeyCase{"EnterAbout", 3, NoButtons | About, Press(kEnter), A::None, 0},
        // F1 is the help button even without one (it then beeps); without
        // buttons it closes with the default code.
        KeyCase{"F1Help", 0, Help, Down(112), A::CallHelp, 0},
        KeyCase{"F1NoHelp", 0, Buttons, Down(112), A::CallHelp, 0},
        KeyCase{"F1NoButtons", 4 + 256, NoButtons, Down(112), A::Close, 7},
        KeyCase{"F1About", 0, About, Down(112), A::ToggleAbout, 0},
        KeyCase{"F12", 0, Buttons, Down(123), A::ToggleAbout, 0},
        KeyCase{"F12About", 0, About, Down(123), A::ToggleAbout, 0},
        KeyCase{"Left", 3, Buttons, Down(37), A::FocusPrevious, 0},
        KeyCase{"Up", 3, Buttons, Down(38), A::FocusPrevious, 0},
        KeyCase{"Right", 3, Buttons, Down(39), A::FocusNext, 0},
        KeyCase{"Down", 3, Buttons, Down(40), A::FocusNext, 0},
        // Access keys, upper or lower case.
        KeyCase{"RetryByR", 2, Buttons, Press('R'), A::Close, 4},
        KeyCase{"RetryByr", 2, Buttons, Press('r'), A::Close, 4},
        KeyCase{"NoAccessKey", 2, Buttons, Press('x'), A::None, 0},
        KeyCase{"HelpByH", 1, Help, Press('h'), A::CallHelp, 0},
        KeyCase{"HByWithoutHelp", 1, Buttons, Press('h'), A::None, 0},
        KeyCase{"AccessKeyInAbout", 2, About, Press('r'), A::ToggleAbout, 0},
        KeyCase{"AccessKeyNoButtons", 2 + 512, NoButtons, Press('a'), A::Close, 5}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Swallowing is separate from acting: a key can be consumed although its action is None, and the
// table above does not look at this flag.
TEST(KeyRules, ConsumedKeysAreSwallowed) {
    EXPECT_TRUE(DecideKey(Down(112), Ctx(0)).swallow);
    EXPECT_TRUE(DecideKey(Down(123), Ctx(0)).swallow);
    EXPECT_TRUE(DecideKey(Press(kEsc), Ctx(4)).swallow); // even when nothing happens
    // Enter with buttons belongs to the focused button.
    EXPECT_FALSE(DecideKey(Press(kEnter), Ctx(4)).swallow);
    // No caption of Yes and No has the access key Q, so the key is passed on.
    EXPECT_FALSE(DecideKey(Press('q'), Ctx(4)).swallow);
}

// Both captions mark Y. Choosing the first would answer for the user, so a key that fits more than
// one button selects none.
TEST(Accelerator, SharedAccessKeyDoesNothing) {
    const QStringList captions = {"&Yes", "&Yep"};
    EXPECT_EQ(FindAcceleratorButton('Y', captions, false, ""), std::nullopt);
    // Type 4 has two buttons, which matches the two captions passed in.
    EXPECT_EQ(DecideKey(Press('y'), Ctx(4, Buttons, captions)).action, DialogAction::None);
    EXPECT_EQ(FindAcceleratorButton('E', captions, false, ""), std::nullopt); // "&" marks only one
}

TEST(Accelerator, CandidatesAndTheirKeys) {
    const QStringList captions = {"Save &As", "No&w", "Plain"};
    // The result is the button's index, not its return code, and the marked letter may stand
    // anywhere in the caption.
    EXPECT_EQ(FindAcceleratorButton('a', captions, false, ""), 0);
    EXPECT_EQ(FindAcceleratorButton('W', captions, false, ""), 1);
    // A caption without "&" has no access key; its first letter does not stand in for one.
    EXPECT_EQ(FindAcceleratorButton('P', captions, false, ""), std::nullopt);
    // The help button counts only when help is on, visible or not.
    EXPECT_EQ(FindAcceleratorButton('h', captions, true, ""), 3);
    // The help button is reported as 3. An empty help caption counts as "&Help", which is why "h"
    // finds it in the call before, while a caption of its own brings its own key.
    EXPECT_EQ(FindAcceleratorButton('d', captions, true, "&Details"), 3);
    EXPECT_EQ(FindAcceleratorButton('d', captions, false, "&Details"), std::nullopt);
    // A help caption sharing a message button's key cancels both.
    EXPECT_EQ(FindAcceleratorButton('a', captions, true, "&About it"), std::nullopt);
    // A trailing "&" marks the blank after the caption.
    EXPECT_EQ(FindAcceleratorButton(' ', {"Odd&"}, false, ""), 0);
}

TEST(Clicks, ButtonsHelpAndAbout) {
    // Type 3 has the codes 6, 7, 2, so index 1 is No with 7 and index 2 is Cancel with 2.
    EXPECT_EQ(ButtonClick(1, Ctx(3)).code, 7);
    EXPECT_EQ(ButtonClick(2, Ctx(3)).code, 2);
    EXPECT_EQ(ButtonClick(3, Ctx(3, Help)).action, DialogAction::CallHelp);
    // In About mode the click on the first button toggles the display and does not answer Yes.
    EXPECT_EQ(ButtonClick(0, Ctx(3, About)).action, DialogAction::ToggleAbout);
    // Without buttons any click closes with the default code.
    const Decision d = ButtonClick(0, Ctx(3 + 512, NoButtons));
    EXPECT_EQ(d.action, DialogAction::Close);
    // 512 makes the third button the default, so the result is Cancel's 2 although the click named
    // button 0, whose own code is 6.
    EXPECT_EQ(d.code, 2);
    // The same type with its buttons shown must not close: the function itself checks for the mode
    // without buttons.
    EXPECT_EQ(CloseWithDefaultCode(Ctx(3 + 512)).action, DialogAction::None);
}

struct MouseCase {
    const char *name;
    MouseTarget target;
    // 1 is the left mouse button and 2 the right one.
    int button;
    int typeCode;
    unsigned mode;
    DialogAction action;
    int code;
};

class MouseTable : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseTable, Decision) {
    const MouseCase &c = GetParam();
    const Decision d = DecideMouseDown(c.target, c.button, Ctx(c.typeCode, c.mode));
    EXPECT_EQ(d.action, c.action);
    EXPECT_EQ(d.code, c.code);
}

using T = MouseTarget;
// The order of the rules shows where modes meet. Dragging comes before closing, so the body of a
// title-less message without buttons starts a drag, while its icon closes with 7. On the icon
// About mode comes before closing, so the left button toggles the display even when there are no
// buttons.
INSTANTIATE_TEST_SUITE_P(
    Mouse, MouseTable,
    ::testing::Values(
        MouseCase{"BodyNoButtons", T::Body, 1, 3 + 256, NoButtons, A::Close, 7},
        MouseCase{"LabelNoButtons", T::Label, 1, 3 + 256, NoButtons, A::Close, 7},
        MouseCase{"PanelNoButtons", T::Panel, 2, 3 + 256, NoButtons, A::Close, 7},
        MouseCase{"BodyWithButtons", T::Body, 1, 3 + 256, Buttons, A::None, 0},
        // A title-less dialog is dragged by its body, label and panel.
        MouseCase{"BodyNoTitle", T::Body, 1, 3, NoButtons | NoTitle, A::StartDrag, 0},
        MouseCase{"LabelNoTitle", T::Label, 1, 3, NoTitle, A::StartDrag, 0},
        // The icon still closes a title-less message without buttons.
        MouseCase{"IconNoTitle", T::Icon, 1, 3 + 256, NoButtons | NoTitle, A::Close, 7},
        MouseCase{"IconWithButtons", T::Icon, 1, 3, Buttons, A::None, 0},
        MouseCase{"IconRight", T::Icon, 2, 3, Buttons, A::ToggleAbout, 0},
        MouseCase{"IconInAbout", T::Icon, 1, 3, NoButtons | About, A::ToggleAbout, 0}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(Splash, ClosesOnlyAMessageWithoutButtonsAndWaitsForAbout) {
    SplashDecision s = SplashElapsed(Ctx(3 + 256, NoButtons));
    EXPECT_TRUE(s.stopTimer);
    EXPECT_TRUE(s.clearSplash);
    EXPECT_EQ(s.then.action, DialogAction::Close);
    EXPECT_EQ(s.then.code, 7);

    // With buttons the elapsed time closes nothing, but the timer is still stopped and the setting
    // cleared, so the splash does not fire again.
    s = SplashElapsed(Ctx(3 + 256, Buttons));
    EXPECT_TRUE(s.stopTimer);
    EXPECT_TRUE(s.clearSplash); // QRV_Splash is 0 afterwards
    EXPECT_EQ(s.then.action, DialogAction::None);

    // While About is showing, the timer keeps running and the setting stays, so a later tick can
    // still close the message.
    s = SplashElapsed(Ctx(3, NoButtons | About));
    EXPECT_FALSE(s.stopTimer);
    EXPECT_FALSE(s.clearSplash);
    EXPECT_EQ(s.then.action, DialogAction::None);
}

TEST(QtKeys, MapToTheDialogsKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        QString text;
        KeyInput expected;
    };
    // The character comes from the event's text where that is printable. With Alt the text is
    // empty, so the letter is taken from the key itself, in upper case. Ctrl+R delivers the
    // control character 0x12, which is dropped to 0, whereas Esc and Enter keep 27 and 13. Letters
    // get key code 0, and the keypad modifier adds nothing to the shift state.
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", {27, 0, 27}},
        {Qt::Key_Return, Qt::NoModifier, "\r", {13, 0, 13}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", {13, 0, 13}},
        {Qt::Key_F4, Qt::AltModifier, "", {115, 4, 0}},
        {Qt::Key_Left, Qt::NoModifier, "", {37, 0, 0}},
        {Qt::Key_F12, Qt::ShiftModifier, "", {123, 1, 0}},
        {Qt::Key_R, Qt::NoModifier, "r", {0, 0, 'r'}},
        {Qt::Key_R, Qt::AltModifier, "", {0, 4, 'R'}},
        {Qt::Key_R, Qt::ControlModifier, "\x12", {0, 2, 0}},
    };
    for (const Case &c : cases) {
        const KeyInput k = KeyInputFromQt(c.qtKey, c.mods, c.text);
        // The Qt key in the message tells which row failed. The three R rows share one key, so
        // compare the values as well.
        EXPECT_EQ(k.keyCode, c.expected.keyCode) << c.qtKey;
        EXPECT_EQ(k.shift, c.expected.shift) << c.qtKey;
        EXPECT_EQ(k.charCode, c.expected.charCode) << c.qtKey;
    }
}

} // namespace
