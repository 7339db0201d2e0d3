/*
 * Runs the modal dialog that picks the message font, its 3D style and the text's alignment, with a
 * sample text and a written description as preview. Choices are kept in working_ and shown at
 * once; only OK calls ApplyChanged, while Cancel and Exit both reject and differ in
 * exitRequested_. The constructor builds the controls, then the menus that refer to them, then
 * lays everything out in twips around centre_. Whatever may change the sample text's height arms a
 * single-shot timer, whose tick refits the window and its panels. Buttons and menu items share the
 * same handlers, so the two stay in step.
 */
#include "dialogs/form3dfonts.h"

#include "dialogs/toggle3d.h"
#include "help/helpcommands.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbnum.h"
#include "platform/winhelp.h"
#include "util/fontchooser.h"
#include "util/fontdialog.h"
#include "util/handover.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

namespace {

// Design sizes, twips.
constexpr int kFormWidth = 6660, kFormHeight = 5415;
constexpr int kFontPanelHeight = 855;
// This height is kept free between the alignment panel and the commands panel. LayOut and
// TimerForResizeTick both subtract it, so the 3D panel fits the gap exactly.
constexpr int kFont3DPanelHeight = 615;
// With a design top of 4170 this ends at 5415, the form's full height, so the commands panel sits
// at the foot.
constexpr int kCommandsPanelHeight = 1245;
const QRect kTextDesign(120, 240, 6255, 240);
const QRect kOptionDesign(720, 1560, 975, 375);

} // namespace

Form3DFonts::Form3DFonts(QWidget *parent) : QDialog(parent) {
    platform::Use3DLook(this);
    platform::HourglassPointer hourglass;
    setObjectName(QStringLiteral("Form3DFonts"));
    setWindowTitle(QStringLiteral("Select a Message Font and Alignment"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    help::InstallHelpKey(this, kFontsHelpContext);
    // OK sets this when ApplyChanged returns true; leaving the dialog any other way keeps it
    // false.
    MessageFontChanged = false;
    working_ = QuorvelSettings::Capture();

    // The order matters: BuildMenus adds to the MenuBar created here, hands Panel3DFont3D to the
    // toggles and connects its items to the alignment options.
    BuildControls();
    BuildMenus();
    // The design size is the client area's; the menu bar comes on top of it,
    // at the height it has with its menus.
    resize(Client->width(), Client->height() + MenuBar->sizeHint().height());

    // The style handler connected in BuildMenus arms this timer, so it has to exist before LayOut
    // sets up the toggles.
    TimerForResize = new QTimer(this);
    TimerForResize->setObjectName(QStringLiteral("TimerForResize"));
    TimerForResize->setSingleShot(true);
    connect(TimerForResize, &QTimer::timeout, this, &Form3DFonts::TimerForResizeTick);
    ArmResizeTimer();

    LayOut();
    // Only a parent that is itself a window is hidden; a parent embedded in another window leaves
    // that window showing.
    if (parent && parent->isWindow())
        parent->window()->hide();
    LockSize(size());
}

Form3DFonts::~Form3DFonts() = default;

void Form3DFonts::BuildControls() {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // The bar has to stay inside the window even where the platform has a global menu bar, because
    // the window's height and Client's position both allow for it.
    MenuBar->setNativeMenuBar(false);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    QPalette pal = Client->palette();
    pal.setColor(QPalette::Window, platform::threed::kFace);
    Client->setPalette(pal);
    // A plain child widget does not paint its palette's background unless asked to, so without
    // this the face colour would not show.
    Client->setAutoFillBackground(true);
    Client->setGeometry(0, 0, platform::TwipsToPixelsX(kFormWidth),
                        platform::TwipsToPixelsY(kFormHeight));

    // The alignment's options and the text share one design place; the form
    // spreads them out when it lays itself out.
    using enum platform::FormPart;
    constexpr int w = kFormWidth;
    const platform::FormControl rows[] = {
        {Panel, "Panel3DFont", "", QRect(0, 0, w, kFontPanelHeight), "", Panel3DFont, {{}, 3}},
        {Panel, "Panel3DCommands", "", QRect(0, 4170, w, kCommandsPanelHeight), "",
         Panel3DCommands},
        {Panel, "Panel3DAlignment", "", QRect(0, 960, 6495, 2055), "", Panel3DAlignment},
        {Panel, "Panel3DText", "Panel3DAlignment", kTextDesign, "", Panel3DText},
        {Option, "Option3DAlignment(0)", "Panel3DAlignment", kOptionDesign, "&Left",
         Option3DAlignment[0]},
        {Option, "Option3DAlignment(1)", "Panel3DAlignment", kOptionDesign, "&Right",
         Option3DAlignment[1]},
        {Option, "Option3DAlignment(2)", "Panel3DAlignment", kOptionDesign, "Cen&ter",
         Option3DAlignment[2]},
        {Panel, "Panel3DFont3D", "", QRect(0, 3240, 6495, kFont3DPanelHeight), " ", Panel3DFont3D},
        {Command, "CommandSelectFont", "Panel3DCommands", QRect(480, 240, 4815, 375),
         "&Select a Different Message Font...", CommandSelectFont},
        {Command, "CommandForForm(0)", "Panel3DCommands", QRect(480, 720, 1000, 375), "&Default",
         CommandForForm[0]},
        {Command, "CommandForForm(1)", "Panel3DCommands", QRect(1680, 720, 1000, 375), "&OK",
         CommandForForm[1]},
        {Command, "CommandForForm(2)", "Panel3DCommands", QRect(3000, 720, 1000, 375), "&Cancel",
         CommandForForm[2]},
        {Command, "CommandForForm(3)", "Panel3DCommands", QRect(4320, 720, 1000, 375), "&Help",
         CommandForForm[3]},
    };
    // The rows name the members that stand for the controls, and the lines below use those
    // members, so nothing may touch them before this call.
    platform::BuildForm(Client, rows);

    Panel3DFont->SetAlign(1);
    // The caption contains a font name, and an ampersand in it has to show as a character rather
    // than mark an access key.
    Panel3DFont->SetUseMnemonic(false);
    // The form's design font: what the description reads while the engine's
    // message font is left at its default (no name, no size).
    Panel3DFont->SetFontName(QStringLiteral("MS Sans Serif"));
    Panel3DFont->SetFontSize(8.25);
    Panel3DCommands->setAccessibleName(QStringLiteral("Commands"));
    Panel3DCommands->SetAlign(2);
    Panel3DAlignment->setAccessibleName(QStringLiteral("Alignment"));
    Panel3DText->SetBevelInner(1);
    Panel3DText->SetUseMnemonic(false);
    Panel3DText->SetFontName(QStringLiteral("MS Sans Serif"));
    Panel3DText->SetFontSize(8.25);
    Panel3DText->SetAutoSize(2);
    for (int i = 0; i < 3; ++i)
        connect(Option3DAlignment[i], &platform::SSButton::Click, this,
                [this, i] { AlignmentClick(i); });
    Panel3DFont3D->setAccessibleName(QStringLiteral("3D Font"));
    connect(CommandSelectFont, &QAbstractButton::clicked, this, &Form3DFonts::SelectFont);
    for (int i = 0; i < 4; ++i)
        connect(CommandForForm[i], &QAbstractButton::clicked, this,
                [this, i] { CommandForFormClick(i); });
}

void Form3DFonts::BuildMenus() {
    // Adds one named item to a menu, which owns it. A null shortcut leaves the item without a key,
    // as for the factory default and the font chooser.
    auto add = [this](QMenu *menu, const char *name, const char *caption, const char *shortcut) {
        QAction *item = menu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        if (shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // The dialog has no text box: Ctrl+C is Cancel here, never copy.
        item->setShortcutContext(Qt::WindowShortcut);
        return item;
    };
    QMenu *file = MenuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    MenuFileOK = add(file, "MenuFileOK", "&OK", "Ctrl+O");
    MenuFileCancel = add(file, "MenuFileCancel", "&Cancel", "Ctrl+C");
    file->addSeparator()->setObjectName(QStringLiteral("MenuFileSep2"));
    MenuFileExit = add(file, "MenuFileExit", "E&xit", "Ctrl+X");
    connect(MenuFileOK, &QAction::triggered, this, [this] { CommandForFormClick(1); });
    connect(MenuFileCancel, &QAction::triggered, this, [this] { CommandForFormClick(2); });
    connect(MenuFileExit, &QAction::triggered, this, [this] {
        // Set before reject(), since Exit and Cancel end with the same dialog result and
        // RunMessageFontDialog tells them apart by this flag alone.
        exitRequested_ = true;
        reject();
    });

    QMenu *alignment = MenuBar->addMenu(QStringLiteral("&Alignment"));
    alignment->setObjectName(QStringLiteral("MenuAlignment"));
    MenuAlignmentLeft = add(alignment, "MenuAlignmentLeft", "&Left", "Ctrl+L");
    MenuAlignmentCenter = add(alignment, "MenuAlignmentCenter", "&Center", "Ctrl+E");
    MenuAlignmentRight = add(alignment, "MenuAlignmentRight", "&Right", "Ctrl+R");
    // The menu lists Left, Center, Right, but the options are numbered Left 0, Right 1, Center 2.
    // The pairs keep the two apart: the Center item sets Option3DAlignment[2].
    const std::pair<QAction *, int> alignments[] = {
        {MenuAlignmentLeft, 0}, {MenuAlignmentCenter, 2}, {MenuAlignmentRight, 1}};
    for (auto [item, index] : alignments) {
        item->setCheckable(true);
        // The item only sets the option button. The text's alignment and the menu's check marks
        // are changed in AlignmentClick, which the option's Click signal calls.
        connect(item, &QAction::triggered, this,
                [this, index] { Option3DAlignment[index]->SetValue(true); });
    }

    QMenu *font3D = MenuBar->addMenu(QStringLiteral("&3D Font"));
    font3D->setObjectName(QStringLiteral("Menu3DFonts"));
    Toggles = new Toggle3DButtons(Panel3DFont3D, font3D, this);
    connect(Toggles, &Toggle3DButtons::StyleChosen, this, [this](int style) {
        working_.Font3D = static_cast<VbInteger>(style);
        Panel3DText->SetFont3D(style);
        ShowFontDescription();
        // The shading changes the text's margins, so its height may change.
        ArmResizeTimer();
    });
    font3D->addSeparator()->setObjectName(QStringLiteral("MenuFont3DSep1"));
    MenuFileDefault = add(font3D, "MenuFileDefault", "&Set Factory Default", nullptr);
    MenuFileSelectFont = add(font3D, "MenuFileSelectFont", "&Select Message Font", nullptr);
    connect(MenuFileDefault, &QAction::triggered, this, [this] { CommandForFormClick(0); });
    connect(MenuFileSelectFont, &QAction::triggered, this, &Form3DFonts::SelectFont);

    MenuHelp = MenuBar->addAction(QStringLiteral("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    connect(MenuHelp, &QAction::triggered, this, [this] { CommandForFormClick(3); });
}

void Form3DFonts::LayOut() {
    // Everything centred below uses this value, in twips, so it comes before ShowInstructionText,
    // the command row, the options and the toggles. A commands panel 6660 twips wide gives 3330.
    centre_ = vb::RoundToInt(Panel3DCommands->TwipsGeometry().width() / 2.0);
    QRV_CenterInZone(this, 0, 0);
    ShowInstructionText();

    // Panels: the alignment panel fills what the font and 3D panels leave.
    const int clientWidth = platform::PixelsToTwipsX(Client->width());
    const QRect font = Panel3DFont->TwipsGeometry();
    const int commandsTop = Panel3DCommands->TwipsGeometry().top();
    const int alignmentTop = font.top() + font.height();
    // With the design's figures the font panel ends at 855 and the commands start at 4170, which
    // leaves 4170 - 855 - 615 = 2700 for this panel. The 3D panel then takes 3555 to 4170.
    Panel3DAlignment->SetTwipsGeometry(
        QRect(0, alignmentTop, clientWidth, commandsTop - alignmentTop - kFont3DPanelHeight));
    Panel3DFont3D->SetTwipsGeometry(
        QRect(0, commandsTop - kFont3DPanelHeight, clientWidth, kFont3DPanelHeight));

    // The command row and the select-font button spanning it.
    std::array<int, 4> widths{};
    for (int i = 0; i < 4; ++i)
        widths[i] = CommandForForm[i]->TwipsGeometry().width();
    // The row is worked out from the buttons' actual widths, and the result also holds the
    // select-font button's new rectangle.
    const CommandRow row = FontsCommandRow(centre_, widths, CommandSelectFont->TwipsGeometry());
    for (int i = 0; i < 4; ++i)
        CommandForForm[i]->SetTwipsLeft(row.lefts[i]);
    CommandSelectFont->SetTwipsGeometry(row.selectFont);

    // The alignment options at the panel's foot.
    const QRect option = Option3DAlignment[0]->TwipsGeometry();
    // The options sit 50 twips above the panel's lower edge. In a panel 2700 high, options 375
    // high start at 2275. TimerForResizeTick repeats this sum after each change of height.
    const int optionTop = Panel3DAlignment->TwipsGeometry().height() - option.height() - 50;
    const auto lefts = AlignmentOptionLefts(centre_, option.width());
    for (int i = 0; i < 3; ++i) {
        Option3DAlignment[i]->SetTwipsGeometry(
            QRect(lefts[i], optionTop, option.width(), option.height()));
        Option3DAlignment[i]->show();
    }
    // A stored alignment outside 0 to 2 falls back to Left, so the index below stays within the
    // array: a stored 7 selects option 0.
    const int selected =
        working_.Alignment >= 0 && working_.Alignment <= 2 ? working_.Alignment : 0;
    Option3DAlignment[selected]->SetValue(true);

    Toggles->Place(centre_);
    Toggles->Initialise(working_.Font3D);
    ShowFontDescription();

    // OK, Cancel, Help, Left, Right, Center, select font, Default.
    QWidget *order[] = {CommandForForm[1],    CommandForForm[2],    CommandForForm[3],
                        Option3DAlignment[0], Option3DAlignment[1], Option3DAlignment[2],
                        CommandSelectFont,    CommandForForm[0]};
    // Each step links a widget to the next one, so the loop stops one short of the end: eight
    // widgets make seven links.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    CommandForForm[1]->setFocus();
}

void Form3DFonts::ShowInstructionText() {
    Panel3DText->SetCaption(FontsInstructionText());
    // The width is read after the caption is set, and the panel is then centred on centre_. At
    // 6255 wide around 3330 it starts at 202.5 before rounding.
    const QRect text = Panel3DText->TwipsGeometry();
    Panel3DText->SetTwipsLeft(vb::RoundToInt(centre_ - text.width() / 2.0));
    if (!working_.FontName.isEmpty())
        Panel3DText->SetFontName(working_.FontName);
    if (const double size = ShownFontSize(working_.FontSize); size != 0)
        Panel3DText->SetFontSize(size);
    // The setting says "not bold", so VbFalse means bold. A setting that was never changed from
    // VbFalse therefore shows bold text.
    Panel3DText->SetFontBold(working_.FontNotBold == VbFalse);
    Panel3DText->SetFontItalic(working_.FontItalic != VbFalse);
    Panel3DText->SetFont3D(working_.Font3D);
    Panel3DText->update();
}

void Form3DFonts::ShowFontDescription() {
    // A name or size the panel cannot take leaves it with what it had.
    if (!working_.FontName.isEmpty())
        Panel3DFont->SetFontName(working_.FontName);
    if (const double size = ShownFontSize(working_.FontSize); size != 0)
        Panel3DFont->SetFontSize(size);
    Panel3DFont->SetFontBold(working_.FontNotBold == VbFalse);
    Panel3DFont->SetFontItalic(working_.FontItalic != VbFalse);
    Panel3DFont->SetFont3D(working_.Font3D);
    // Name, size, bold and italic are read back from the panel and not from working_. With no name
    // or size stored, the caption still describes the font the panel really has.
    Panel3DFont->SetCaption(FontDescriptionCaption(Panel3DFont->FontName(), Panel3DFont->FontSize(),
                                                   Panel3DFont->FontBold(),
                                                   Panel3DFont->FontItalic(), working_.Font3D));
}

void Form3DFonts::AlignmentClick(int index) {
    Panel3DText->SetAlignment(TextAlignmentFor(index));
    // The check marks are set by hand from the option's index, so just the matching item is
    // checked. Index 1 is Right and 2 is Center, unlike the menu's order.
    MenuAlignmentLeft->setChecked(index == 0);
    MenuAlignmentRight->setChecked(index == 1);
    MenuAlignmentCenter->setChecked(index == 2);
}

// The buttons and the menu items both end up here: 0 is Default, 1 OK, 2 Cancel and 3 Help.
void Form3DFonts::CommandForFormClick(int index) {
    switch (index) {
    case 0: {
        // working_ is reset first because both Show methods below take the font from it.
        SetFactoryMessageFont(working_);
        if (!Toggles->Group().pressed[kToggleNone])
            Toggles->Click(kToggleNone);
        Option3DAlignment[0]->SetValue(true);
        ShowFontDescription();
        ShowInstructionText();
        ArmResizeTimer();
        break;
    }
    case 1: {
        // The alignment is taken from the option buttons only now, at OK. If none is set it stays
        // 0, which is Left; with Center pressed it becomes 2.
        working_.Alignment = 0;
        for (int i = 0; i < 3; ++i)
            if (Option3DAlignment[i]->Value()) {
                working_.Alignment = static_cast<VbInteger>(i);
                break;
            }
        // The settings are applied before accept() ends the dialog. The dialog is accepted whether
        // or not anything changed; the result only decides the flag.
        if (copy_.ApplyChanged())
            MessageFontChanged = true;
        accept();
        break;
    }
    case 2:
        // Esc and the window's close land here too (QDialog's reject).
        reject();
        break;
    case 3:
        platform::ShowHelp(platform::HELP_CONTEXT, kFontsHelpContext);
        break;
    default:
        break;
    }
}

void Form3DFonts::SelectFont() {
    FontDialogOptions chooser;
    // The chooser starts from the font the sample text shows, since working_ may hold an empty
    // name or a size of 0.
    chooser.fontName = Panel3DText->FontName();
    chooser.fontSize = Panel3DText->FontSize();
    chooser.bold = Panel3DText->FontBold();
    chooser.italic = Panel3DText->FontItalic();
    chooser.minSize = kFontsMinSize;
    chooser.maxSize = kFontsMaxSize;
    PrepareFontDialog(chooser);
    if (!ChooseDialogFont(this, chooser))
        return;
    // Reached only when a font was chosen; a chooser that returns false leaves working_ and both
    // panels untouched.
    working_.FontName = chooser.fontName;
    working_.FontSize = static_cast<VbSingle>(chooser.fontSize);
    working_.FontItalic = VbBool(chooser.italic);
    working_.FontNotBold = VbBool(!chooser.bold);
    ShowFontDescription();
    ShowInstructionText();
    ArmResizeTimer();
}

// Fits the window's height to the sample text, then moves the panels and options to match. It runs
// from the event loop, so the first tick, armed in the constructor, comes after the layout is
// complete.
void Form3DFonts::TimerForResizeTick() {
    TimerForResize->stop();
    const QRect text = Panel3DText->TwipsGeometry();
    const QRect frame = platform::WindowRectTwips(this);
    const int newHeight = ResizedFontsHeight(frame.height(), text.top(), text.height(),
                                             Option3DAlignment[0]->TwipsGeometry().top());
    // The frame's height changes as the window's does.
    const int grow = platform::TwipsToPixelsY(newHeight) - platform::TwipsToPixelsY(frame.height());
    LockSize(QSize(width(), height() + grow));
    update();

    // These positions are read after LockSize, so that the panels are fitted to the window's new
    // height and not to the old one.
    const int commandsTop = Panel3DCommands->TwipsGeometry().top();
    const int alignmentTop = Panel3DAlignment->TwipsGeometry().top();
    const int clientWidth = platform::PixelsToTwipsX(Client->width());
    Panel3DAlignment->SetTwipsHeight(commandsTop - alignmentTop - kFont3DPanelHeight);
    Panel3DAlignment->update();
    Panel3DFont3D->SetTwipsGeometry(
        QRect(0, commandsTop - kFont3DPanelHeight, clientWidth, kFont3DPanelHeight));
    const int alignmentHeight = Panel3DAlignment->TwipsGeometry().height();
    for (auto *option : Option3DAlignment)
        option->SetTwipsTop(alignmentHeight - option->TwipsGeometry().height() - 50);

    // The first tick centres the window again at its fitted height. Later ticks leave it where the
    // user may have moved it and correct only its top.
    if (!firstLayoutDone_) {
        QRV_CenterInZone(this, 0, 0);
        firstLayoutDone_ = true;
        return;
    }
    const QRect placed = platform::WindowRectTwips(this);
    const int top = KeptOnScreenTop(placed.top(), placed.height(), platform::ScreenHeightTwips());
    // The window is moved only when the corrected top differs, and its left edge and size are
    // kept.
    if (top != placed.top())
        platform::SetWindowRectTwips(this,
                                     QRect(placed.left(), top, placed.width(), placed.height()));
}

void Form3DFonts::ArmResizeTimer() {
    // Starting a running timer restarts it, so several changes in quick succession lead to one
    // tick after the last of them.
    TimerForResize->start(kFontsResizeInterval);
}

void Form3DFonts::LockSize(const QSize &size) {
    // The user cannot resize the window; only the dialog changes its size.
    lockedSize_ = size;
    // This fixes both the minimum and the maximum size, so a plain resize() could not change the
    // height afterwards. Any later change has to come through here.
    setFixedSize(size);
}

void Form3DFonts::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // A resize event may arrive before the controls are built. MenuBar is created before Client,
    // so this one test covers both.
    if (!Client)
        return;
    // The constructor added this same height to Client's, so taking it off again gives Client its
    // design height.
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    // A window lower than its menu bar gives Client a height of 0 instead of a negative one.
    Client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

// Blocks until the dialog closes. The exit flag is read while the dialog still exists, because the
// result alone does not tell Exit from Cancel.
DialogOutcome RunMessageFontDialog(QWidget *owner) {
    Form3DFonts dialog(owner);
    const int result = dialog.exec();
    return OutcomeOf(result, dialog.ExitRequested());
}
