// The window as built: every control where the design puts it, findable by
// the name a screen reader reads, and every menu item with its caption,
// shortcut and check mark.
#include "platform/twips.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>

namespace {

// Turns a rectangle of the design, in twips, into pixels. Each of the four numbers is converted by
// itself, so a width does not depend on where the control stands. At 15 twips to the pixel, (720,
// 480, 2535, 255) becomes (48, 32, 169, 17).
QRect Pixels(int l, int t, int w, int h) {
    return QRect(platform::TwipsToPixelsX(l), platform::TwipsToPixelsY(t),
                 platform::TwipsToPixelsX(w), platform::TwipsToPixelsY(h));
}

// One row of the design table. The test looks the control up by its object name and compares the
// rest, so a control that is renamed, moved or given another parent needs its row changed too.
struct ControlCase {
    // Members of a control array carry their index in parentheses. The index need not be a running
    // number: the icon options use 0, 16, 32, 48 and 64.
    const char *object;
    // The object name of the direct parent; a panel further up does not match.
    const char *parent;
    // LabelFunctionValue, though a label, has null here too, so its name is not compared.
    const char *accessibleName; // null: not checked (a panel)
    // In twips and relative to the parent, not to the window. TextInput(0) at 15, 15 lies just
    // inside Panel3DInput(0), which itself stands at 1080, 120 in Panel3D1.
    int left, top, width, height;
};

// The design table, before the startup moves the options onto their pitches.
const ControlCase kControls[] = {
    {"SSPanelForAllOptions", "Form3DMsgGenerateClient", nullptr, 0, 0, 6795, 4440},
    {"SSPanelForLeftOptions", "SSPanelForAllOptions", nullptr, 0, 0, 3405, 4440},
    {"SSPanelForButtonOptions", "SSPanelForLeftOptions", nullptr, 0, 0, 3405, 2900},
    {"Label1", "SSPanelForButtonOptions", "Buttons", 90, 120, 3225, 225},
    {"Check3DNoButtons", "SSPanelForButtonOptions", "QRV_NoButtons", 720, 480, 2535, 255},
    {"Option3DButtons(0)", "SSPanelForButtonOptions", "MB_OK", 720, 840, 2205, 255},
    {"Option3DButtons(1)", "SSPanelForButtonOptions", "MB_OKCancel", 720, 1080, 2205, 255},
    {"Option3DButtons(2)", "SSPanelForButtonOptions", "MB_AbortRetryIgnore", 720, 1440, 2205, 255},
    {"Option3DButtons(3)", "SSPanelForButtonOptions", "MB_YesNoCancel", 720, 1680, 2205, 255},
    {"Option3DButtons(4)", "SSPanelForButtonOptions", "MB_YesNo", 720, 2040, 2205, 255},
    {"Option3DButtons(5)", "SSPanelForButtonOptions", "MB_RetryCancel", 720, 2280, 2205, 255},
    {"Check3DHelpButton", "SSPanelForButtonOptions", "Include a Help Button", 720, 2520, 2295, 255},
    {"SSPanelForDefaultOptn", "SSPanelForLeftOptions", nullptr, 0, 2900, 3405, 1540},
    {"Label3", "SSPanelForDefaultOptn", "Default Button", 400, 150, 2445, 345},
    {"Option3DDefaultButton(0)", "SSPanelForDefaultOptn", "MB_DefButton1", 750, 400, 2205, 255},
    {"Option3DDefaultButton(256)", "SSPanelForDefaultOptn", "MB_DefButton2", 750, 700, 2205, 255},
    {"Option3DDefaultButton(512)", "SSPanelForDefaultOptn", "MB_DefButton3", 750, 1000, 2205, 255},
    {"SSPanelForRightOptions", "SSPanelForAllOptions", nullptr, 3405, 0, 3390, 4440},
    {"SSPanelForIconOptions", "SSPanelForRightOptions", nullptr, 0, 0, 3390, 2160},
    {"Label2", "SSPanelForIconOptions", "Icons", 120, 120, 3210, 195},
    {"Option3DIcons(0)", "SSPanelForIconOptions", "None", 750, 300, 2190, 255},
    {"Option3DIcons(16)", "SSPanelForIconOptions", "MB_IconStop", 750, 615, 2190, 255},
    {"Option3DIcons(32)", "SSPanelForIconOptions", "MB_IconQuestion", 750, 885, 2190, 255},
    {"Option3DIcons(48)", "SSPanelForIconOptions", "MB_IconExclamation", 750, 1200, 2190, 255},
    {"Option3DIcons(64)", "SSPanelForIconOptions", "MB_IconInformation", 750, 1485, 2190, 255},
    {"Check3DAlternateIcon", "SSPanelForIconOptions", "Use an Alternate Icon", 750, 1820, 2295,
     255},
    {"SSPanelModalOptions", "SSPanelForRightOptions", nullptr, 0, 2160, 3390, 1110},
    {"Label4", "SSPanelModalOptions", "Modal Type", 120, 120, 3210, 255},
    {"Option3DModal(0)", "SSPanelModalOptions", "MB_ApplModal", 750, 420, 2190, 255},
    {"Option3DModal(4096)", "SSPanelModalOptions", "MB_SystemModal", 750, 750, 2190, 255},
    {"SSPanelSubFun", "SSPanelForRightOptions", nullptr, 0, 3275, 3390, 1165},
    {"Label5", "SSPanelSubFun", "MsgBox or x=MsgBox()", 90, 150, 3210, 200},
    {"Option3DSubFun(0)", "SSPanelSubFun", "Subroutine", 750, 460, 2085, 255},
    {"Option3DSubFun(1)", "SSPanelSubFun", "Function", 750, 775, 2085, 255},
    {"Panel3D1", "Form3DMsgGenerateClient", nullptr, 0, 4440, 6795, 1120},
    {"LabelMessage", "Panel3D1", "Message:", 120, 180, 855, 255},
    {"Panel3DInput(0)", "Panel3D1", nullptr, 1080, 120, 4700, 375},
    {"TextInput(0)", "Panel3DInput(0)", "Message", 15, 15, 4665, 345},
    {"CommandEditMessage", "Panel3D1", "Edit..", 5880, 120, 735, 375},
    {"Check3DTitle", "Panel3D1", "Title:", 275, 660, 700, 255},
    {"Panel3DInput(1)", "Panel3D1", nullptr, 1080, 600, 3250, 375},
    {"TextInput(1)", "Panel3DInput(1)", "Title", 15, 15, 3225, 345},
    {"Panel3DInput(2)", "Panel3D1", nullptr, 4680, 600, 1935, 375},
    {"LabelFunctionValue", "Panel3DInput(2)", nullptr, 15, 15, 1905, 345},
    {"SSPanelForCommands", "Form3DMsgGenerateClient", nullptr, 0, 5565, 6795, 780},
    {"Command1(0)", "SSPanelForCommands", "VB MsgBox", 150, 150, 1545, 480},
    {"Command1(1)", "SSPanelForCommands", "3D MsgBox", 1815, 150, 1515, 480},
    {"Command1(2)", "SSPanelForCommands", "Fonts...", 3480, 150, 1515, 480},
    {"Command1(3)", "SSPanelForCommands", "Captions...", 5145, 150, 1500, 480},
};

// Checks the freshly constructed window against the table, both the place of each control in the
// widget tree and its rectangle there.
TEST_F(WizardWindowTest, EveryControlIsWhereTheDesignPutsItUnderItsName) {
    // Constructed directly and not through Open, because startup moves the options away from the
    // positions in the table.
    Form3DMsgGenerate w(file_);
    EXPECT_EQ(w.windowTitle(), "MsgBox Wizard");
    // The height is where the lowest panel ends: SSPanelForCommands starts at 5565 and is 780
    // high, which gives 6345.
    EXPECT_EQ(w.centralWidget()->size(), Pixels(0, 0, 6795, 6345).size());
    for (const ControlCase &c : kControls) {
        SCOPED_TRACE(c.object);
        // findChild searches the whole tree below the window, so finding the control says nothing
        // about its depth. The parent is compared separately for that reason.
        auto *control = w.findChild<QWidget *>(QString::fromLatin1(c.object));
        // An ASSERT ends the whole test, not just this row, so later rows go unchecked after a
        // missing control; a wrong position is only recorded and the loop goes on.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        // geometry() is relative to the parent widget, as the table's numbers are.
        EXPECT_EQ(control->geometry(), Pixels(c.left, c.top, c.width, c.height));
        if (c.accessibleName) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr);
            // The name read aloud can differ from what is drawn: the label shows "Message:" while
            // the text box beside it must answer "Message".
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
        }
    }
}

// Covers what the table has no columns for: access keys, the 3D style of the options and the font
// sizes, again on a window that has only been constructed.
TEST_F(WizardWindowTest, TheCommandsAndOptionsHaveTheirAccessKeysAndLook) {
    Form3DMsgGenerate w(file_);
    EXPECT_EQ(w.Command1[1]->AccessKeySequence(), QKeySequence("Alt+M"));
    EXPECT_EQ(w.CommandEditMessage->AccessKeySequence(), QKeySequence("Alt+E"));
    EXPECT_EQ(w.Check3DTitle->AccessKeySequence(), QKeySequence("Alt+T"));
    // The title box starts out ticked, before startup has run.
    EXPECT_TRUE(w.Check3DTitle->Value());
    // The groups map an index to its option, so a failure prints the index of the control array,
    // such as 48 for an icon, and not a position.
    for (const auto *group : {&w.Option3DButtons, &w.Option3DIcons, &w.Option3DSubFun})
        for (const auto &[index, option] : *group)
            EXPECT_EQ(option->Font3D(), 3) << index; // inset light
    // pointSizeF is needed because pointSize gives whole points only. 9.75 is exact in binary, so
    // comparing with EXPECT_EQ is sound; at 96 dpi it comes to 13 pixels.
    EXPECT_EQ(w.LabelFunctionValue->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.Command1[0]->FontSize(), 9.75);
}

// One row of the menu table. A menu that only opens a submenu has a row of the same form as an
// item that does something.
struct MenuCase {
    const char *name;
    // Compared in full, with the ampersand that marks the access key and any trailing blanks, as
    // in the caption of MenuExit.
    const char *caption;
    const char *shortcut;
    bool checkable;
    // The mark right after construction. Of the five checkable items, the clipboard and ini file
    // ones start checked and the other three do not.
    bool checked;
};

// The test walks from this table to the window and not the other way, so a new menu item is
// checked only once it has a row here. Separators are listed in the test itself.
const MenuCase kMenus[] = {
    {"MenuFile", "&File", "", false, false},
    {"MenuFileFonts", "&Message Fonts...", "Ctrl+O", false, false},
    {"MenuFileCaptions", "&Command Captions...", "Ctrl+C", false, false},
    {"MenuFileAlternateIcon", "&Select an Alternate Icon...", "Ctrl+S", false, false},
    {"MenuFileSelectHelpFile", "Select a &Help File...", "Ctrl+H", false, false},
    {"MenuFileReadCall", "&Read a MsgBox Call...", "", false, false},
    {"MenuFileOutputToClipboard", "&Write Generated Code to the Clipboard", "Ctrl+W", true, true},
    {"MenuFileSaveOptionsToIni", "Save Selected Options in &Ini File", "Ctrl+I", true, true},
    {"MenuFileResetOptions", "Reset all Options to &Factory Settings", "Ctrl+R", false, false},
    {"MenuFileStartClipboard", "Start Clipboard &Viewer", "Ctrl+V", false, false},
    {"MenuFileCenterMe", "C&enter Me", "F9", false, false},
    {"MenuFileQuorvelUnload", "&Unload the Quorvel Form", "", false, false},
    {"MenuFileUseCtl3D", "&Register with Ctl3D", "", true, false},
    {"MenuFileVGAMessage", "Maximum Size is VGA Messages [&640x480]", "", true, false},
    {"MenuFileSeparatorLine", "No Message Separator &Line", "", true, false},
    {"MenuFileStartOssifer", "Start Ossifer, the conversion utility..", "", false, false},
    {"MenuExit", "E&xit   ", "", false, false},
    {"MenuDoMessage", "&Display Sample Message", "", false, false},
    {"MenuDoSampleMessage(0)", "&Standard VB MsgBox", "", false, false},
    {"MenuDoSampleMessage(1)", "&Enhanced 3D MsgBox", "", false, false},
    {"MenuWhatsNew", "&What's New in...", "", false, false},
    {"MenuWhatsNewWhich(0)", "Version 2.&00", "", false, false},
    {"MenuWhatsNewWhich(5)", "Version 2.&50", "", false, false},
    {"MenuWhatsNewWhich(8)", "Version 2.&80", "", false, false},
    {"MenuWhatsNewWhich(9)", "Version &3.00", "", false, false},
    {"MenuWhatsNewWhich(11)", "All Versions", "", false, false},
    {"MenuHelp", "&Help", "", false, false},
    {"MenuHelpAction(0)", "For this &Program", "", false, false},
    {"MenuHelpAction(1)", "&Table of Contents", "", false, false},
    {"MenuHelpAction(2)", "&Search for Help On...", "", false, false},
    {"MenuHelpAction(4)", "&About [Normal]", "", false, false},
    {"MenuHelpAction(5)", "A&bout [Splash, No Title, No Buttons]", "", false, false},
    {"MenuHelpSaveBasicModule", "Save the Quorvel Basic &Module...", "", false, false},
    {"MenuTest", "Te&st", "", false, false},
};

// Like the control tests, this looks at the constructed window without running startup, so the
// marks are the built-in ones.
TEST_F(WizardWindowTest, EveryMenuItemHasItsCaptionShortcutAndMark) {
    Form3DMsgGenerate w(file_);
    for (const MenuCase &m : kMenus) {
        SCOPED_TRACE(m.name);
        // Menu finds the action by the same kind of name the controls have, with the index in
        // parentheses for members of an array.
        QAction *a = w.Menu(QString::fromLatin1(m.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(m.caption));
        // Both sides are compared as key sequences, so the spelling of the shortcut in the table
        // has to be one that QKeySequence can parse.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(m.shortcut)));
        EXPECT_EQ(a->isCheckable(), m.checkable);
        EXPECT_EQ(a->isChecked(), m.checked);
    }
    // Two of these take up an index inside a control array: 10 lies between "Version 3.00" at 9
    // and "All Versions" at 11, and 3 between the help items 2 and 4. Renumbering the items around
    // them would break the lookup by name.
    for (const char *separator : {"MenuFileSep1", "MenuFileSep2", "MenuFileSep3", "MenuFileSep4",
                                  "MenuWhatsNewWhich(10)", "MenuHelpAction(3)", "MenuHelpSep1"})
        EXPECT_TRUE(w.Menu(QString::fromLatin1(separator))->isSeparator()) << separator;
}

} // namespace
