#pragma once
// The main window's rules as plain functions over plain values: what each
// option and check-box click does to the option state, the keyboard order,
// the option groups' arithmetic, the window's placement, the return-value
// label and the message editor's hand-over geometry. The window only applies
// what these return.

#include "generator/typecode.h"
#include "model/options.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The developer name of this build: AUTHOR set to it (any case, blanks
// around) shows the test menu and enables Ctrl+F12.
inline constexpr const char *kDeveloperName = "wobblemarsh";
bool IsDeveloperMode(const QString &author);
// The same over the environment variable AUTHOR.
bool IsDeveloperMode();

// What the option groups and their two group check boxes hold, and the return
// value display.
struct MainOptionState {
    OptionState options;        // the remembered index of each group
    bool noButtons = false;     // Check3DNoButtons
    bool alternateIcon = false; // Check3DAlternateIcon
    int lastReturnCode = -1;    // -1: none remembered
    bool returnValueShown = false;
};

// A click on an option of a type-code group: the index becomes the group's
// remembered one; a button set ends "no buttons", any icon the alternate icon.
void ClickOption(MainOptionState &state, OptionGroup group, int index);
// A click on "Subroutine" (0) or "Function" (1): the former hides the return
// value but keeps its code, the latter shows the remembered code again.
void ClickCallForm(MainOptionState &state, int index);
// After a sample: the function form shows the code, the subroutine form hides
// the display and forgets the last code.
void ShowReturnValue(MainOptionState &state, int code);
void HideReturnValue(MainOptionState &state, bool forget);

// " IDYes [6] ": a blank, the code's name, the code in brackets, a blank; a
// code without a name gives two blanks before the bracket.
QString ReturnValueCaption(int code);

// The width of Panel3DInput(1) while the return value is shown: it ends 150
// twips before the value panel.
int TitlePanelWidthWithValue(int titlePanelLeft, int valuePanelLeft);
// And while it is hidden: it reaches the right edge of the "&Edit.." button.
int TitlePanelWidthWithoutValue(int editLeft, int editWidth, int messagePanelLeft);

// ArrangeOptionButtons: the design rectangles of each group's reference
// controls in, every option's and group check box's rectangle out (twips).
struct OptionDesign {
    QRect noButtons; // Check3DNoButtons
    QRect default0;  // Option3DDefaultButton(0)
    QRect icons0;    // Option3DIcons(0)
    QRect modal0;    // Option3DModal(0)
    QRect subFun0;   // Option3DSubFun(0)
};
struct OptionArrangement {
    QList<QRect> buttons;        // Option3DButtons(0)..(5)
    QRect helpButton;            // Check3DHelpButton
    QList<QRect> defaultButtons; // (0), (256), (512)
    QList<QRect> icons;          // (0), (16), (32), (48), (64)
    QRect alternateIcon;         // Check3DAlternateIcon
    QList<QRect> modal;          // (0), (4096)
    QList<QRect> subFun;         // (0), (1)
};
OptionArrangement ArrangeOptionButtons(const OptionDesign &design);

// The keyboard order of the window's controls by name ("Command1(1)", ...);
// the controls not named follow in their design order.
QStringList TabOrderNames();

// PlaceMainWindow's arithmetic, in twips. `centred` is where "C&enter Me"
// would put the window. Returns the window's size (shrunk to the screen) and
// the position it starts at.
struct SavedPlacement {
    double left = 0;
    double top = 0;
    double screenWidth = 0;
    double screenHeight = 0;
};
struct MainWindowPlace {
    QSize size;
    QPoint position;
};
// Whether the saved position is of no use here (another screen size, or never
// saved), so that the window is centred first.
bool PlacementNeedsCentring(const SavedPlacement &saved, QSize screen);
MainWindowPlace PlaceMainWindow(const SavedPlacement &saved, QSize screen, QSize window,
                                QPoint centred);

// The message editor's hand-over rectangle (twips): left, bottom, width and
// height from the window and the message panel.
struct MessageEditGeometry {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};
MessageEditGeometry MessageEditorGeometry(QRect window, QRect panel3D1, QRect messagePanel);
