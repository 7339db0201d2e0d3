// Form3DMsgGenerate's controls and menus in their design state.
#include "wizard/form3dmsggenerate.h"

#include "generator/typecode.h"
#include "platform/accessibletext.h"
#include "platform/fonts.h"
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

using platform::SSCheck;
using platform::SSCommand;
using platform::SSOption;
using platform::SSPanel;

namespace {

constexpr int kClientWidth = 6795;
constexpr int kClientHeight = 6345;

SSPanel *MakePanel(QWidget *parent, const char *name, QRect twips) {
    auto *p = new SSPanel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->SetTwipsGeometry(twips);
    return p;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const char *text, QRect twips,
                  Qt::Alignment alignment) {
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment | Qt::AlignTop);
    platform::PlaceTwips(l, twips);
    return l;
}

SSCheck *MakeCheck(QWidget *parent, const char *name, const char *caption, QRect twips) {
    auto *c = new SSCheck(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetCaption(QString::fromLatin1(caption));
    c->SetTwipsGeometry(twips);
    return c;
}

// One option group: the options share their panel, which makes them a group;
// each carries its type-code value as its index.
void MakeOptions(QWidget *parent, const char *array, std::map<int, SSOption *> &options,
                 const QList<OptionChoice> &items, int left, int width, const QList<int> &tops,
                 int height) {
    for (qsizetype k = 0; k < items.size(); ++k) {
        auto *o = new SSOption(parent);
        o->setObjectName(
            QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(items[k].value));
        o->SetCaption(items[k].caption);
        o->SetFont3D(3); // inset light
        o->SetTwipsGeometry(QRect(left, tops[k], width, height));
        options[items[k].value] = o;
    }
}

// The box sits in a panel of its own (its sunken frame), so its label is no
// sibling of it; the box points to the label itself.
platform::LabelledTextBox *MakeTextBox(SSPanel *panel, const char *accessibleName, QWidget *label,
                                       QRect twips, bool scrollBar) {
    auto *t = new platform::LabelledTextBox(panel);
    t->setAccessibleName(QString::fromLatin1(accessibleName));
    t->SetLabel(label);
    platform::PlaceTwips(t, twips);
    t->setFrameShape(QFrame::NoFrame);
    t->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setTabChangesFocus(true);
    return t;
}

SSCommand *MakeCommand(QWidget *parent, const QString &name, const char *caption, QRect twips) {
    auto *c = new SSCommand(parent);
    c->setObjectName(name);
    c->SetCaption(QString::fromLatin1(caption));
    c->SetTwipsGeometry(twips);
    return c;
}

} // namespace

Form3DMsgGenerate::Form3DMsgGenerate(const QString &settingsFile, QWidget *parent)
    : QMainWindow(parent), settingsFile_(settingsFile),
      endProgram_([] { QCoreApplication::exit(0); }) {
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DMsgGenerate"));
    setWindowTitle(QStringLiteral("MsgBox Wizard"));
    BuildControls();
    BuildMenus();
    ConnectHandlers();
    adjustSize(); // the client area and the menu bar, nothing more
}

Form3DMsgGenerate::~Form3DMsgGenerate() {
    // A place the user has just moved the preview to is not lost at the end.
    if (const PreviewWindow *preview = preview_; preview && preview->PlacePending())
        SavePreviewPlace(preview->isVisible());
}

void Form3DMsgGenerate::BuildControls() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form3DMsgGenerateClient"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, platform::threed::kFace);
    client->setPalette(pal);
    client->setFixedSize(platform::TwipsToPixelsX(kClientWidth),
                         platform::TwipsToPixelsY(kClientHeight));
    setCentralWidget(client);

    const Qt::Alignment centre = Qt::AlignHCenter;
    SSPanelForAllOptions = MakePanel(client, "SSPanelForAllOptions", {0, 0, 6795, 4440});
    SSPanelForLeftOptions =
        MakePanel(SSPanelForAllOptions, "SSPanelForLeftOptions", {0, 0, 3405, 4440});
    SSPanelForButtonOptions =
        MakePanel(SSPanelForLeftOptions, "SSPanelForButtonOptions", {0, 0, 3405, 2900});
    Label1 = MakeLabel(SSPanelForButtonOptions, "Label1", "Buttons", {90, 120, 3225, 225}, centre);
    Check3DNoButtons = MakeCheck(SSPanelForButtonOptions, "Check3DNoButtons", "QRV_NoButtons",
                                 {720, 480, 2535, 255});
    MakeOptions(SSPanelForButtonOptions, "Option3DButtons", Option3DButtons,
                OptionChoices(OptionGroup::Buttons), 720, 2205, {840, 1080, 1440, 1680, 2040, 2280},
                255);
    Check3DHelpButton = MakeCheck(SSPanelForButtonOptions, "Check3DHelpButton",
                                  "Include a Help Button", {720, 2520, 2295, 255});

    SSPanelForDefaultOptn =
        MakePanel(SSPanelForLeftOptions, "SSPanelForDefaultOptn", {0, 2900, 3405, 1540});
    Label3 =
        MakeLabel(SSPanelForDefaultOptn, "Label3", "Default Button", {400, 150, 2445, 345}, centre);
    MakeOptions(SSPanelForDefaultOptn, "Option3DDefaultButton", Option3DDefaultButton,
                OptionChoices(OptionGroup::DefaultButton), 750, 2205, {400, 700, 1000}, 255);

    SSPanelForRightOptions =
        MakePanel(SSPanelForAllOptions, "SSPanelForRightOptions", {3405, 0, 3390, 4440});
    SSPanelForIconOptions =
        MakePanel(SSPanelForRightOptions, "SSPanelForIconOptions", {0, 0, 3390, 2160});
    Label2 = MakeLabel(SSPanelForIconOptions, "Label2", "Icons", {120, 120, 3210, 195}, centre);
    MakeOptions(SSPanelForIconOptions, "Option3DIcons", Option3DIcons,
                OptionChoices(OptionGroup::Icon), 750, 2190, {300, 615, 885, 1200, 1485}, 255);
    Check3DAlternateIcon = MakeCheck(SSPanelForIconOptions, "Check3DAlternateIcon",
                                     "Use an Alternate Icon", {750, 1820, 2295, 255});

    SSPanelModalOptions =
        MakePanel(SSPanelForRightOptions, "SSPanelModalOptions", {0, 2160, 3390, 1110});
    Label4 = MakeLabel(SSPanelModalOptions, "Label4", "Modal Type", {120, 120, 3210, 255}, centre);
    MakeOptions(SSPanelModalOptions, "Option3DModal", Option3DModal,
                OptionChoices(OptionGroup::Modality), 750, 2190, {420, 750}, 255);

    SSPanelSubFun = MakePanel(SSPanelForRightOptions, "SSPanelSubFun", {0, 3275, 3390, 1165});
    Label5 =
        MakeLabel(SSPanelSubFun, "Label5", "MsgBox or x=MsgBox()", {90, 150, 3210, 200}, centre);
    MakeOptions(SSPanelSubFun, "Option3DSubFun", Option3DSubFun,
                {{0, CallFormCaption(false), {}}, {1, CallFormCaption(true), {}}}, 750, 2085,
                {460, 775}, 255);

    Panel3D1 = MakePanel(client, "Panel3D1", {0, 4440, 6795, 1120});
    LabelMessage =
        MakeLabel(Panel3D1, "LabelMessage", "Message:", {120, 180, 855, 255}, Qt::AlignRight);
    Panel3DInput[0] = MakePanel(Panel3D1, "Panel3DInput(0)", {1080, 120, 4700, 375});
    TextInput[0] = MakeTextBox(Panel3DInput[0], "Message", LabelMessage, {15, 15, 4665, 345}, true);
    TextInput[0]->setObjectName(QStringLiteral("TextInput(0)"));
    // The message changes only through the editor: no pasting from a menu,
    // no dropped text (typed keys open the editor, see the handlers).
    TextInput[0]->setContextMenuPolicy(Qt::NoContextMenu);
    TextInput[0]->setAcceptDrops(false);
    CommandEditMessage = MakeCommand(Panel3D1, QStringLiteral("CommandEditMessage"), "&Edit..",
                                     {5880, 120, 735, 375});
    Check3DTitle = MakeCheck(Panel3D1, "Check3DTitle", "&Title:", {275, 660, 700, 255});
    Check3DTitle->setChecked(true); // the design state, not a click
    Panel3DInput[1] = MakePanel(Panel3D1, "Panel3DInput(1)", {1080, 600, 3250, 375});
    TextInput[1] = MakeTextBox(Panel3DInput[1], "Title", Check3DTitle, {15, 15, 3225, 345}, false);
    TextInput[1]->setObjectName(QStringLiteral("TextInput(1)"));
    Panel3DInput[2] = MakePanel(Panel3D1, "Panel3DInput(2)", {4680, 600, 1935, 375});
    for (SSPanel *p : Panel3DInput)
        p->SetBevelOuter(1);
    LabelFunctionValue =
        MakeLabel(Panel3DInput[2], "LabelFunctionValue", "", {15, 15, 1905, 345}, Qt::AlignHCenter);
    LabelFunctionValue->setAlignment(Qt::AlignCenter);
    LabelFunctionValue->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9.75));
    LabelFunctionValue->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(255, 0, 0); background: %1; }")
            .arg(platform::threed::kFace.name()));

    SSPanelForCommands = MakePanel(client, "SSPanelForCommands", {0, 5565, 6795, 780});
    const QRect commandRects[4] = {{150, 150, 1545, 480},
                                   {1815, 150, 1515, 480},
                                   {3480, 150, 1515, 480},
                                   {5145, 150, 1500, 480}};
    const char *commandCaptions[4] = {"&VB MsgBox", "3D &MsgBox", "F&onts...", "&Captions..."};
    for (int i = 0; i < 4; ++i)
        Command1[i] = MakeCommand(SSPanelForCommands, QStringLiteral("Command1(%1)").arg(i),
                                  commandCaptions[i], commandRects[i]);
    Command1[0]->SetFontName(QStringLiteral("MS Sans Serif"));
    Command1[0]->SetFontSize(9.75);

    // Each option group reads by its heading, so entering it says which it is.
    const std::pair<SSPanel *, QLabel *> groups[] = {{SSPanelForButtonOptions, Label1},
                                                     {SSPanelForDefaultOptn, Label3},
                                                     {SSPanelForIconOptions, Label2},
                                                     {SSPanelModalOptions, Label4},
                                                     {SSPanelSubFun, Label5}};
    for (const auto &[group, heading] : groups)
        group->setAccessibleName(heading->text());

    for (QPlainTextEdit *t : TextInput) {
        t->installEventFilter(this);
        // A middle click pastes on the viewport, not on the box.
        t->viewport()->installEventFilter(this);
    }
}

QAction *Form3DMsgGenerate::AddMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                        const QString &shortcut, bool checkable) {
    return menus_.Add(menu, name, caption, shortcut, checkable);
}

QAction *Form3DMsgGenerate::Menu(const QString &name) const {
    return menus_.Find(name);
}
