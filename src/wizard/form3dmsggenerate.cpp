// Form3DMsgGenerate's controls and menus in their design state.
#include "wizard/form3dmsggenerate.h"

#include "generator/typecode.h"
#include "platform/accessibletext.h"
#include "platform/fonts.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "wizard/previewwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

using platform::FormControl;
using platform::FormLook;
using platform::FormPart;
using platform::SSPanel;

namespace {

// The client area in twips, 1440 to the inch: at 96 dots per inch, 6795 by 6345 comes to 453 by
// 423 pixels. The height must match the bands in the table below: the options end at 4440, the
// texts at 5560, and the commands run from 5565 to 6345.
constexpr int kClientWidth = 6795;
constexpr int kClientHeight = 6345;

constexpr FormLook kHeading{Qt::AlignHCenter | Qt::AlignTop};
// The empty braces set no alignment, so the option rows that use this look differ only in the
// second value.
constexpr FormLook kInsetLight{{}, 3};
constexpr FormLook kRightAligned{Qt::AlignRight | Qt::AlignTop};
constexpr FormLook kCentred{Qt::AlignCenter};

// The box sits in a panel of its own (its sunken frame), so its label is no
// sibling of it; the box points to the label itself.
void SetUpTextBox(platform::LabelledTextBox *t, const char *accessibleName, QWidget *label,
                  bool scrollBar) {
    // The label is taken as a plain QWidget because the two boxes are named by different kinds of
    // control: the message by a QLabel, the title by its check box.
    t->setAccessibleName(QString::fromLatin1(accessibleName));
    t->SetLabel(label);
    t->setFrameShape(QFrame::NoFrame);
    t->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this, Tab would type a tab character into the box and the keyboard user could not
    // move on from it.
    t->setTabChangesFocus(true);
}

} // namespace

// Builds the window but reads no settings: the file path is only stored here, and Load does the
// reading. The default ending asks the event loop to leave and then returns to its caller, so code
// that follows an exit still runs and has to test for it.
Form3DMsgGenerate::Form3DMsgGenerate(const QString &settingsFile, QWidget *parent)
    : QMainWindow(parent), settingsFile_(settingsFile),
      endProgram_([] { QCoreApplication::exit(0); }) {
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DMsgGenerate"));
    setWindowTitle(QStringLiteral("MsgBox Wizard"));
    BuildControls();
    BuildMenus();
    // This must come last. Connecting walks the option maps that BuildControls fills and looks up
    // menu items by name, which needs BuildMenus. It also means that values set while building,
    // such as the ticked title box, run no click handler.
    ConnectHandlers();
    adjustSize(); // the client area and the menu bar, nothing more
}

// The preview is a child of this window, and children are deleted only after this body has run, so
// it can still be asked for its state here. The pointer is null when no preview was ever opened. A
// preview that is hidden by now is recorded as not open.
Form3DMsgGenerate::~Form3DMsgGenerate() {
    // A place the user has just moved the preview to is not lost at the end.
    if (const PreviewWindow *preview = preview_; preview && preview->PlacePending())
        SavePreviewPlace(preview->isVisible());
}

// Lays the whole window out from one table. A row gives the kind, the design name, the parent's
// name, the rectangle in twips, the caption and the member that receives the control. Rectangles
// count from the parent's corner, and each parent's row stands before those of its children.
// Neighbouring panels must add up: the left and right halves are 3405 and 3390 wide, together
// 6795, and the left half stacks 2900 and 1540 to reach 4440.
void Form3DMsgGenerate::BuildControls() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form3DMsgGenerateClient"));
    // A plain child widget does not paint its own background; with this set it fills itself with
    // the Window colour chosen below.
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, platform::threed::kFace);
    client->setPalette(pal);
    // The fixed size is what the constructor's adjustSize settles on, with the menu bar added to
    // it.
    client->setFixedSize(platform::TwipsToPixelsX(kClientWidth),
                         platform::TwipsToPixelsY(kClientHeight));
    setCentralWidget(client);

    using enum FormPart;
    using G = OptionGroup;
    // Each option carries its type-code value as its index.
    const FormControl rows[] = {
        {Panel, "SSPanelForAllOptions", "", QRect(0, 0, 6795, 4440), "", SSPanelForAllOptions},
        {Panel, "SSPanelForLeftOptions", "SSPanelForAllOptions", QRect(0, 0, 3405, 4440), "",
         SSPanelForLeftOptions},
        {Panel, "SSPanelForButtonOptions", "SSPanelForLeftOptions", QRect(0, 0, 3405, 2900), "",
         SSPanelForButtonOptions},
        {Label, "Label1", "SSPanelForButtonOptions", QRect(90, 120, 3225, 225), "Buttons", Label1,
         kHeading},
        {Check, "Check3DNoButtons", "SSPanelForButtonOptions", QRect(720, 480, 2535, 255),
         "QRV_NoButtons", Check3DNoButtons},
        {Option, "Option3DButtons(0)", "SSPanelForButtonOptions", QRect(720, 840, 2205, 255),
         OptionCaption(G::Buttons, 0), Option3DButtons[0], kInsetLight},
        {Option, "Option3DButtons(1)", "SSPanelForButtonOptions", QRect(720, 1080, 2205, 255),
         OptionCaption(G::Buttons, 1), Option3DButtons[1], kInsetLight},
        {Option, "Option3DButtons(2)", "SSPanelForButtonOptions", QRect(720, 1440, 2205, 255),
         OptionCaption(G::Buttons, 2), Option3DButtons[2], kInsetLight},
        {Option, "Option3DButtons(3)", "SSPanelForButtonOptions", QRect(720, 1680, 2205, 255),
         OptionCaption(G::Buttons, 3), Option3DButtons[3], kInsetLight},
        {Option, "Option3DButtons(4)", "SSPanelForButtonOptions", QRect(720, 2040, 2205, 255),
         OptionCaption(G::Buttons, 4), Option3DButtons[4], kInsetLight},
        {Option, "Option3DButtons(5)", "SSPanelForButtonOptions", QRect(720, 2280, 2205, 255),
         OptionCaption(G::Buttons, 5), Option3DButtons[5], kInsetLight},
        {Check, "Check3DHelpButton", "SSPanelForButtonOptions", QRect(720, 2520, 2295, 255),
         "Include a Help Button", Check3DHelpButton},

        {Panel, "SSPanelForDefaultOptn", "SSPanelForLeftOptions", QRect(0, 2900, 3405, 1540), "",
         SSPanelForDefaultOptn},
        {Label, "Label3", "SSPanelForDefaultOptn", QRect(400, 150, 2445, 345), "Default Button",
         Label3, kHeading},
        {Option, "Option3DDefaultButton(0)", "SSPanelForDefaultOptn", QRect(750, 400, 2205, 255),
         OptionCaption(G::DefaultButton, 0), Option3DDefaultButton[0], kInsetLight},
        {Option, "Option3DDefaultButton(256)", "SSPanelForDefaultOptn", QRect(750, 700, 2205, 255),
         OptionCaption(G::DefaultButton, 256), Option3DDefaultButton[256], kInsetLight},
        {Option, "Option3DDefaultButton(512)", "SSPanelForDefaultOptn", QRect(750, 1000, 2205, 255),
         OptionCaption(G::DefaultButton, 512), Option3DDefaultButton[512], kInsetLight},

        {Panel, "SSPanelForRightOptions", "SSPanelForAllOptions", QRect(3405, 0, 3390, 4440), "",
         SSPanelForRightOptions},
        {Panel, "SSPanelForIconOptions", "SSPanelForRightOptions", QRect(0, 0, 3390, 2160), "",
         SSPanelForIconOptions},
        {Label, "Label2", "SSPanelForIconOptions", QRect(120, 120, 3210, 195), "Icons", Label2,
         kHeading},
        {Option, "Option3DIcons(0)", "SSPanelForIconOptions", QRect(750, 300, 2190, 255),
         OptionCaption(G::Icon, 0), Option3DIcons[0], kInsetLight},
        {Option, "Option3DIcons(16)", "SSPanelForIconOptions", QRect(750, 615, 2190, 255),
         OptionCaption(G::Icon, 16), Option3DIcons[16], kInsetLight},
        {Option, "Option3DIcons(32)", "SSPanelForIconOptions", QRect(750, 885, 2190, 255),
         OptionCaption(G::Icon, 32), Option3DIcons[32], kInsetLight},
        {Option, "Option3DIcons(48)", "SSPanelForIconOptions", QRect(750, 1200, 2190, 255),
         OptionCaption(G::Icon, 48), Option3DIcons[48], kInsetLight},
        {Option, "Option3DIcons(64)", "SSPanelForIconOptions", QRect(750, 1485, 2190, 255),
         OptionCaption(G::Icon, 64), Option3DIcons[64], kInsetLight},
        {Check, "Check3DAlternateIcon", "SSPanelForIconOptions", QRect(750, 1820, 2295, 255),
         "Use an Alternate Icon", Check3DAlternateIcon},

        {Panel, "SSPanelModalOptions", "SSPanelForRightOptions", QRect(0, 2160, 3390, 1110), "",
         SSPanelModalOptions},
        {Label, "Label4", "SSPanelModalOptions", QRect(120, 120, 3210, 255), "Modal Type", Label4,
         kHeading},
        {Option, "Option3DModal(0)", "SSPanelModalOptions", QRect(750, 420, 2190, 255),
         OptionCaption(G::Modality, 0), Option3DModal[0], kInsetLight},
        {Option, "Option3DModal(4096)", "SSPanelModalOptions", QRect(750, 750, 2190, 255),
         OptionCaption(G::Modality, 4096), Option3DModal[4096], kInsetLight},

        {Panel, "SSPanelSubFun", "SSPanelForRightOptions", QRect(0, 3275, 3390, 1165), "",
         SSPanelSubFun},
        {Label, "Label5", "SSPanelSubFun", QRect(90, 150, 3210, 200), "MsgBox or x=MsgBox()",
         Label5, kHeading},
        {Option, "Option3DSubFun(0)", "SSPanelSubFun", QRect(750, 460, 2085, 255),
         CallFormCaption(false), Option3DSubFun[0], kInsetLight},
        {Option, "Option3DSubFun(1)", "SSPanelSubFun", QRect(750, 775, 2085, 255),
         CallFormCaption(true), Option3DSubFun[1], kInsetLight},

        {Panel, "Panel3D1", "", QRect(0, 4440, 6795, 1120), "", Panel3D1},
        {Label, "LabelMessage", "Panel3D1", QRect(120, 180, 855, 255), "Message:", LabelMessage,
         kRightAligned},
        {Panel, "Panel3DInput(0)", "Panel3D1", QRect(1080, 120, 4700, 375), "", Panel3DInput[0]},
        {TextBox, "TextInput(0)", "Panel3DInput(0)", QRect(15, 15, 4665, 345), "", TextInput[0]},
        {Command, "CommandEditMessage", "Panel3D1", QRect(5880, 120, 735, 375), "&Edit..",
         CommandEditMessage},
        {Check, "Check3DTitle", "Panel3D1", QRect(275, 660, 700, 255), "&Title:", Check3DTitle},
        {Panel, "Panel3DInput(1)", "Panel3D1", QRect(1080, 600, 3250, 375), "", Panel3DInput[1]},
        {TextBox, "TextInput(1)", "Panel3DInput(1)", QRect(15, 15, 3225, 345), "", TextInput[1]},
        {Panel, "Panel3DInput(2)", "Panel3D1", QRect(4680, 600, 1935, 375), "", Panel3DInput[2]},
        {Label, "LabelFunctionValue", "Panel3DInput(2)", QRect(15, 15, 1905, 345), "",
         LabelFunctionValue, kCentred},

        {Panel, "SSPanelForCommands", "", QRect(0, 5565, 6795, 780), "", SSPanelForCommands},
        {Command, "Command1(0)", "SSPanelForCommands", QRect(150, 150, 1545, 480), "&VB MsgBox",
         Command1[0]},
        {Command, "Command1(1)", "SSPanelForCommands", QRect(1815, 150, 1515, 480), "3D &MsgBox",
         Command1[1]},
        {Command, "Command1(2)", "SSPanelForCommands", QRect(3480, 150, 1515, 480), "F&onts...",
         Command1[2]},
        {Command, "Command1(3)", "SSPanelForCommands", QRect(5145, 150, 1500, 480), "&Captions...",
         Command1[3]},
    };
    // The control members are usable only from here on. Naming a map entry such as
    // Option3DIcons[48] in a row creates it with a null pointer, and a std::map entry keeps its
    // place while others are added, so the slots stay valid as the table grows. The keys are the
    // numbers the click handlers get: a click on that option arrives as Icon with 48.
    platform::BuildForm(client, rows);

    // The message may run over many lines, so its box always shows a vertical scroll bar; the
    // title box below never does.
    SetUpTextBox(TextInput[0], "Message", LabelMessage, true);
    // The message changes only through the editor: no pasting from a menu,
    // no dropped text (typed keys open the editor, see the handlers).
    TextInput[0]->setContextMenuPolicy(Qt::NoContextMenu);
    TextInput[0]->setAcceptDrops(false);
    Check3DTitle->setChecked(true); // the design state, not a click
    SetUpTextBox(TextInput[1], "Title", Check3DTitle, false);
    // All three input panels get the same bevel, including the third, which holds the return
    // value's label and no text box.
    for (SSPanel *p : Panel3DInput)
        p->SetBevelOuter(1);
    LabelFunctionValue->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9.75));
    // The face colour is written into the style by its name, so the label's background matches the
    // client area around it and only the red text stands out.
    LabelFunctionValue->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(255, 0, 0); background: %1; }")
            .arg(platform::threed::kFace.name()));
    // Only the first of the four sample buttons is given this font, the same face and size as the
    // return value's label; the other three keep what they were built with.
    Command1[0]->SetFontName(QStringLiteral("MS Sans Serif"));
    Command1[0]->SetFontSize(9.75);

    // Each option group reads by its heading, so entering it says which it is.
    const std::pair<SSPanel *, QLabel *> groups[] = {{SSPanelForButtonOptions, Label1},
                                                     {SSPanelForDefaultOptn, Label3},
                                                     {SSPanelForIconOptions, Label2},
                                                     {SSPanelModalOptions, Label4},
                                                     {SSPanelSubFun, Label5}};
    // The heading's text is copied at this moment, after the labels have been built. A heading
    // changed later would not change the name of its group, so both would have to be set.
    for (const auto &[group, heading] : groups)
        group->setAccessibleName(heading->text());

    // Keys and focus changes reach the box itself, while mouse events go to its viewport, so
    // eventFilter has to watch both. It handles mouse presses only for the message box's viewport;
    // those of the title box pass through unchanged. The filter can be called as soon as it is
    // installed and compares against both boxes, so both pointers must be set before this loop.
    for (QPlainTextEdit *t : TextInput) {
        t->installEventFilter(this);
        // A middle click pastes on the viewport, not on the box.
        t->viewport()->installEventFilter(this);
    }
}

// Looks an item up by its design name, for example "MenuFileCenterMe". The items exist only once
// BuildMenus has run, so nothing in BuildControls may ask for one. ConnectPreviewRefresh relies on
// these names, so renaming an item in the menu table means changing its list too.
QAction *Form3DMsgGenerate::Menu(const QString &name) const {
    return menus_.Find(name);
}
