// Form3DCaptions' window: its controls, menus and layout at load.
#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dcaptions_look.h"
#include "dialogs/toggle3d.h"
#include "platform/threedpaint.h"

#include "platform/fonts.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "util/handover.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using platform::SSCommand;
using platform::SSPanel;

namespace {

// Only a starting place: the width and the left edge change once the headings have sized
// themselves and PlaceHeadings has run.
constexpr int kHeadingTop = 120, kHeadingHeight = 255;

// A preview button shows how a caption will look; there is nothing to press
// or to focus, so a screen reader reads it as the caption it shows (a second
// "OK push button" would promise a command that is not there).
class PreviewButton : public SSCommand {
  public:
    using SSCommand::SSCommand;
    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleAction() const override { return {}; }
    // Left empty on purpose, so that none of the button's own states are reported for what is read
    // as plain text.
    void AddAccessibleStates(QAccessible::State &) const override {}
};

// The maker that the Widget entries of the caption rows name, so that BuildForm creates a
// PreviewButton there instead of a control of its own choice.
QWidget *MakePreviewButton(QWidget *parent) {
    return new PreviewButton(parent);
}

} // namespace

using namespace captionslook;

// The order of the steps matters. BuildMenus makes the 3D style buttons in a panel from
// BuildControls, LayOut places both, and BuildBevelWidthMenu fills a menu from BuildMenus and
// reads the bevel of a preview button. Moved earlier, any of them would use a pointer that is
// still null.
Form3DCaptions::Form3DCaptions(QWidget *parent) : QDialog(parent) {
    platform::Use3DLook(this);
    platform::HourglassPointer busy;
    setObjectName(QStringLiteral("Form3DCaptions"));
    setWindowTitle(QStringLiteral("Change Command Captions and Fonts"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Cleared before anything else can happen to the dialog; only RunCaptionsDialog sets it again,
    // after OK.
    CaptionsChanged = false;

    // working_ refers to the working copy inside copy_, so this fills the values that ApplyChanged
    // later compares and writes.
    working_ = QuorvelSettings::Capture();
    // The style is worked out from the stored one together with the no-3D setting, where anything
    // but VbFalse counts as set. The working style may therefore differ from the stored one before
    // the user touches it.
    working_.Commands_Font3D = static_cast<VbInteger>(
        Commands3DStyleAtLoad(working_.Commands_Font3D, working_.Commands_No3D != VbFalse));

    BuildControls();
    BuildMenus();
    ApplyButtonFonts(working_.Commands_Font3D);
    LayOut();
    BuildBevelWidthMenu();
    // The index was kept from an earlier use of the dialog; one outside 0 to 5 checks nothing
    // rather than reaching past the array.
    if (LastCaptionSample >= 0 && LastCaptionSample < kCaptionSetCount)
        MenuSampleCaptions[LastCaptionSample]->setChecked(true);

    // LayOut has already centred the headings once; this does it again as soon as the event loop
    // has run for a tenth of a second.
    TimerForResize->start(100);
    // It is the whole window around the parent that is hidden, since the parent may be a widget
    // inside it.
    if (parent)
        parent->window()->hide();
    adjustSize();
    // The size is taken after the layout has settled it and before it is fixed. Centring comes
    // last because it depends on the final size.
    lockedSize_ = size();
    setFixedSize(lockedSize_);
    QRV_CenterInZone(this, 0, 0);
    CommandForForm[1]->setFocus();
}

Form3DCaptions::~Form3DCaptions() = default;

// ---- Building -------------------------------------------------------------------

void Form3DCaptions::BuildControls() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MenuBar = new QMenuBar(this);
    // Keeps the bar inside the dialog, also on desktops that would move it to a bar of their own.
    MenuBar->setNativeMenuBar(false);
    // As the layout's menu bar it takes its height on top of the client area, so the rows and
    // panels below keep the full height LayOutCaptions counts on.
    layout->setMenuBar(MenuBar);
    client_ = new QWidget(this);
    // The form's design font; the menu bar keeps the desktop's.
    client_->setFont(platform::MakeFont(QString::fromLatin1(kFactoryFont), kFactorySize, true));
    client_->setFixedSize(platform::TwipsToPixelsX(kCaptionsClientWidth),
                          platform::TwipsToPixelsY(kCaptionsClientHeight));
    layout->addWidget(client_);

    // The heading captions size themselves and are centred over their
    // columns; everything else is placed when the form lays itself out.
    using enum platform::FormPart;
    using platform::kOwnLook;
    using platform::kPlacedAtRunTime;
    constexpr platform::FormLook kInsetLight{{}, 3};
    // All three headings start on the same spot; PlaceHeadings spreads them over their columns.
    const QRect heading(600, kHeadingTop, 750, kHeadingHeight);
    const platform::FormControl head[] = {
        {Panel, "Panel3DHeading", "", kPlacedAtRunTime, "", Panel3DHeading},
        {Panel, "Panel3DHeadingCaptions(0)", "Panel3DHeading", heading, "Default",
         Panel3DHeadingCaptions[0], kInsetLight},
        {Panel, "Panel3DHeadingCaptions(1)", "Panel3DHeading", heading, "Replacement",
         Panel3DHeadingCaptions[1], kInsetLight},
        {Panel, "Panel3DHeadingCaptions(2)", "Panel3DHeading", heading, "Enter Replacement Here",
         Panel3DHeadingCaptions[2], kInsetLight},
        {Panel, "Panel3DWhichCommand", "", kPlacedAtRunTime, "", Panel3DWhichCommand},
    };
    // BuildForm sets the member pointers the table names, and the lines below use them at once.
    platform::BuildForm(client_, head);
    Panel3DHeading->setAccessibleName(QStringLiteral("Headings"));
    for (SSPanel *h : Panel3DHeadingCaptions) {
        // The heading's text needs the panel's whole height.
        h->SetBorderWidth(0);
        h->SetAutoSize(1);
    }
    Panel3DWhichCommand->setAccessibleName(QStringLiteral("Captions"));

    // Each caption's row: its standard button, the replacement's, and the box.
    for (int i = 0; i < kCaptionRows; ++i) {
        // The standard button of row 3 has the number 3 and its replacement 13. The map holds just
        // these two groups, with nothing at 7 to 9.
        const int right = i + kReplacementOffset;
        const QString box = QStringLiteral("Panel3D1(%1)").arg(i);
        // The table names two entries of the same map. Adding the second does not move the first,
        // because references into a std::map stay valid when it grows.
        const platform::FormControl row[] = {
            {Widget, QStringLiteral("Command3DDefaultCaption(%1)").arg(i), "Panel3DWhichCommand",
             kPlacedAtRunTime, "", Command3DDefaultCaption[i], kOwnLook, MakePreviewButton},
            {Widget, QStringLiteral("Command3DDefaultCaption(%1)").arg(right),
             "Panel3DWhichCommand", kPlacedAtRunTime, "", Command3DDefaultCaption[right], kOwnLook,
             MakePreviewButton},
            {Panel, box, "Panel3DWhichCommand", kPlacedAtRunTime, "", Panel3D1[i]},
            {LineEdit, QStringLiteral("TextInput(%1)").arg(i), box, kPlacedAtRunTime, "",
             TextInput[i]},
        };
        // The parent panel comes from the BuildForm call above and is found by its name, so that
        // call has to come first.
        platform::BuildForm(client_, row);
        for (int column : {i, right}) {
            SSCommand *b = Command3DDefaultCaption[column];
            b->setFocusPolicy(Qt::NoFocus);
            // The engine's own button font until the working font says otherwise.
            b->SetFontName(QString::fromLatin1(kFactoryFont));
            b->SetFontSize(kFactorySize);
            b->SetFontBold(true);
        }
        // The left column is set here once from the standard captions; typing changes only the
        // right column.
        ShowPreviewCaption(Command3DDefaultCaption[i], StandardCaption(i));
        Command3DDefaultCaption[i]->setAccessibleDescription(
            QStringLiteral("Preview of the %1 caption").arg(RowName(i)));
        Command3DDefaultCaption[right]->setAccessibleDescription(
            QStringLiteral("Preview of the replacement %1 caption").arg(RowName(i)));

        Panel3D1[i]->SetBevelOuter(1);
        Panel3D1[i]->SetAutoSize(3);
        QLineEdit *text = TextInput[i];
        text->setAccessibleName(QStringLiteral("Replacement for ") + RowName(i));
        SetBoxColour(text, platform::threed::kFace);
        // Lets the form's eventFilter see the box's events before the box does.
        text->installEventFilter(this);
        // A paste or a drop from the mouse changes the text without a key;
        // the button must show it too, since OK reads the buttons.
        connect(text, &QLineEdit::textEdited, this,
                [this, i](const QString &caption) { SetReplacement(i, caption); });
    }

    const platform::FormControl tail[] = {
        {Panel, "Panel3DFont3D", "", kPlacedAtRunTime, " ", Panel3DFont3D},
        {Panel, "Panel3DCommands", "", kPlacedAtRunTime, "", Panel3DCommands},
        {Command, "CommandSelectFont", "Panel3DCommands", kPlacedAtRunTime,
         "&Select a Different Caption Font...", CommandSelectFont},
        {Command, "CommandForForm(0)", "Panel3DCommands", kPlacedAtRunTime, "&Default",
         CommandForForm[0]},
        {Command, "CommandForForm(1)", "Panel3DCommands", kPlacedAtRunTime, "O&K",
         CommandForForm[1]},
        {Command, "CommandForForm(2)", "Panel3DCommands", kPlacedAtRunTime, "Canc&el",
         CommandForForm[2]},
        {Command, "CommandForForm(3)", "Panel3DCommands", kPlacedAtRunTime, "Help",
         CommandForForm[3]},
    };
    platform::BuildForm(client_, tail);
    Panel3DFont3D->setAccessibleName(QStringLiteral("3D Font"));
    connect(CommandSelectFont, &SSCommand::Click, this, [this] { SelectCaptionFont(); });
    // The index is captured by value, as the loop variable is gone by the time of a click. It
    // follows CommandForForm: 0 Default, 1 OK, 2 Cancel, 3 Help.
    for (int i = 0; i < 4; ++i)
        connect(CommandForForm[i], &SSCommand::Click, this, [this, i] { CommandForFormClick(i); });

    TimerForResize = new QTimer(this);
    TimerForResize->setObjectName(QStringLiteral("TimerForResize"));
    TimerForResize->setSingleShot(true);
    connect(TimerForResize, &QTimer::timeout, this, [this] {
        TimerForResize->stop();
        PlaceHeadings();
    });
}

// Names are the design names, index included. They come from the menu table, from the 3D styles
// named in BuildMenus and from the bevel items added at load.
QAction *Form3DCaptions::Menu(const QString &name) const {
    return menus_.Find(name);
}

// A row gives the menu, the item's name, caption, shortcut and check, then its command and, where
// a handler needs the item later, the member that receives its pointer.
std::span<const Form3DCaptions::MenuRow> Form3DCaptions::MenuTable() {
    using W = Form3DCaptions;
    using C = MenuItems::Check;
    // The table is built once and shared by every instance of the dialog, so the commands capture
    // nothing and get the form as an argument.
    static const MenuRow rows[] = {
        {"MenuFile", "MenuFileOK", "&OK", "Ctrl+O", C::None,
         [](W &w, bool) { w.CommandForFormClick(1); }},
        // Ctrl+C is Cancel except in a caption box, which keeps its standard
        // editing keys (it takes Copy first).
        {"MenuFile", "MenuFileCancel", "&Cancel", "Ctrl+C", C::None,
         [](W &w, bool) { w.CommandForFormClick(2); }},
        {"MenuFile", "MenuFileSep1", "-"},
        {"MenuFile", "MenuExit", "E&xit", "Ctrl+X", C::None,
         [](W &w, bool) {
             // Set before reject(), which ends the modal run; the caller then asks ExitChosen() to
             // tell this from Cancel.
             w.exitChosen_ = true;
             w.reject();
         }},

#define CAPTION_SET(Index, Caption, Key)                                                           \
    {                                                                                              \
        "MenuSample", "MenuSampleCaptions(" #Index ")", Caption, Key, C::Unchecked,                \
            [](W &w, bool) { w.MenuSampleCaptionsClick(Index); },                                  \
            [](W &w) { return &w.MenuSampleCaptions[Index]; }                                      \
    }
        CAPTION_SET(0, "Factory &Default", "Ctrl+D"),
        CAPTION_SET(1, "Some Sa&mples", "Ctrl+M"),
        {"MenuSample", "MenuSampleCaptions(2)", "-", "", C::None, nullptr,
         [](W &w) { return &w.MenuSampleCaptions[2]; }},
        CAPTION_SET(3, "&Spanish [Maybe]", "Ctrl+S"),
        CAPTION_SET(4, "&French", "Ctrl+F"),
        CAPTION_SET(5, "&German", "Ctrl+G"),
#undef CAPTION_SET

        // After the 3D styles' own items.
        {"Menu3DFontS", "Menu3DFontSep1", "-"},
        {"Menu3DFontS", "Menu3DSelectCaption", "&Select Caption Font...", "", C::None,
         [](W &w, bool) { w.SelectCaptionFont(); }},

        // The other widths follow at load, from the widths the engine takes.
        {"MenuBevelWidth", "MenuBevelWidthDefault", "&Default", "", C::Unchecked,
         [](W &w, bool) { w.MenuBevelWidthDefaultClick(); },
         [](W &w) { return &w.MenuBevelWidthDefault; }},
        {"MenuBevelWidth", "MenuBevelWidthSep1", "-"},
        {"MenuBevelWidth", "MenuBevelWidthNumber(0)", "Zero", "", C::Unchecked,
         [](W &w, bool) { w.MenuBevelWidthNumberClick(0); },
         [](W &w) { return &w.MenuBevelWidthNumber[0]; }},

        {nullptr, "MenuHelp", "&Help", "", C::None, [](W &w, bool) { w.CommandForFormClick(3); }},
    };
    // The span points into the static table, so it stays valid after the return.
    return rows;
}

void Form3DCaptions::BuildMenus() {
    using W = Form3DCaptions;
    static const MenuItems::Title<W> titles[] = {
        {"MenuFile", "&File"},
        {"MenuSample", "Ca&ptions"},
        {"Menu3DFontS", "&3D Font",
         [](W &w, QMenu *menu) {
             // The style buttons go into the 3D font panel and their items into this menu. The
             // panel must exist by now, which is why the controls are built before the menus.
             w.Toggles = new Toggle3DButtons(w.Panel3DFont3D, menu, &w);
             // These items do not come from the table, so they are named here for Menu() to find
             // them.
             for (int i = 0; i < kToggle3DCount; ++i)
                 w.menus_.Name(QStringLiteral("Menu3DFont(%1)").arg(i), w.Toggles->Menu3DFont[i]);
             connect(w.Toggles, &Toggle3DButtons::StyleChosen, &w,
                     [&w](int style) { w.Toggle3DChosen(style); });
         }},
        {"MenuBevelWidth", "&BevelWidth"},
    };
    // A checkable item flips its own check before it reports the click; the
    // handlers decide every check themselves, from the state before it.
    menus_.Build<W>(*this, MenuBar, titles, MenuTable(), MenuItems::Marks::SetByCommand);
    // The form's help topic is F1's, as in every window with one.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The same path as the Help button and the Help menu, so the three cannot drift apart.
    connect(f1, &QShortcut::activated, this, [this] { CommandForFormClick(3); });
}

// The table supplies only Default and item 0; the loop adds the others and gives each its caption.
void Form3DCaptions::BuildBevelWidthMenu() {
    MenuBevelWidthDefault->setText(BevelWidthDefaultCaption());
    QMenu *bevel = Menu(QStringLiteral("MenuBevelWidth"))->menu();
    for (int i = 0; i < kBevelItems; ++i) {
        // The default width is covered by the Default item. Its place in the array stays null, so
        // code that walks the array has to test for that.
        if (i == QRV_DefaultBevelWidth)
            continue;
        // A reference to the array's place, so that the new action is stored there when it is
        // made.
        QAction *&item = MenuBevelWidthNumber[i];
        if (!item) {
            item =
                menus_.Add(bevel, QStringLiteral("MenuBevelWidthNumber(%1)").arg(i), {}, {}, true);
            // Capturing item by value copies the pointer itself, not the reference to the array's
            // place.
            connect(item, &QAction::triggered, this, [this, item, i] {
                // Qt has already flipped the check when triggered arrives. Flipping it back gives
                // the handler the state from before the click, as the items from the table have
                // it.
                item->setChecked(!item->isChecked());
                MenuBevelWidthNumberClick(i);
            });
        }
        item->setText(BevelWidthItemCaption(i));
    }
    // The bevel is read from a button before ApplyBevelWidth runs, since BevelMenuAtLoad wants the
    // width shown until then. With a working width of 0 and buttons at 2, Default is checked.
    const BevelMenuChecks checks =
        BevelMenuAtLoad(working_.BevelWidth, Command3DDefaultCaption[0]->BevelWidth());
    MenuBevelWidthDefault->setChecked(checks.defaultChecked);
    for (int i = 0; i < kBevelItems; ++i)
        if (QAction *item = MenuBevelWidthNumber[i])
            item->setChecked(checks.number[i]);
    ApplyBevelWidth();
}

void Form3DCaptions::LayOut() {
    const CaptionsLayout l = LayOutCaptions(kCaptionsClientWidth, kCaptionsClientHeight);
    Panel3DHeading->SetTwipsGeometry(l.heading);
    Panel3DHeading->SetBackColor(platform::threed::kFace);
    Panel3DWhichCommand->SetTwipsGeometry(l.whichCommand);
    Panel3DFont3D->SetTwipsGeometry(l.font3D);
    Panel3DFont3D->SetBackColor(platform::threed::kFace);
    Panel3DCommands->SetTwipsGeometry(l.commands);
    CommandSelectFont->SetTwipsGeometry(l.selectFont);
    for (int i = 0; i < 4; ++i)
        CommandForForm[i]->SetTwipsGeometry(l.commandForForm[i]);
    for (int i = 0; i < kCaptionRows; ++i) {
        // setText does not emit textEdited, which reports only the user's own edits, so the
        // replacement button has to be set by the next line.
        TextInput[i]->setText((working_.*kCaptionFields[i]));
        SetReplacement(i, (working_.*kCaptionFields[i]));
        // Only the panel is placed; the box inside it gets no geometry of its own here.
        Panel3D1[i]->SetTwipsGeometry(l.textPanel[i]);
        Command3DDefaultCaption[i]->SetTwipsGeometry(l.leftButton[i]);
        Command3DDefaultCaption[i + kReplacementOffset]->SetTwipsGeometry(l.rightButton[i]);
    }
    // The style buttons are placed around the same centre line as the rest, then shown in the
    // style the constructor worked out.
    Toggles->Place(l.centre);
    Toggles->Initialise(working_.Commands_Font3D);
    // Has to follow the loop above, because it reads the places of the first row's buttons and
    // box.
    PlaceHeadings();

    // OK, Cancel, Help; each row's box; the font command, Default. The
    // preview buttons of the rows take no focus.
    QWidget *chain[4 + kCaptionRows + 2];
    // Counts the places filled, 3 + 7 + 2 = 12. The array has one more, which is never set, so the
    // loop below must stop at n and not at the array's size.
    int n = 0;
    chain[n++] = CommandForForm[1];
    chain[n++] = CommandForForm[2];
    chain[n++] = CommandForForm[3];
    for (int i = 0; i < kCaptionRows; ++i)
        chain[n++] = TextInput[i];
    chain[n++] = CommandSelectFont;
    chain[n++] = CommandForForm[0];
    // setTabOrder links one pair at a time, so the pairs are made from front to back and each
    // starts where the last one ended.
    for (int i = 1; i < n; ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The headings lie in one panel and the columns in another. Their left edges can be compared only
// because both panels start at 0 and span the client width; moving one panel sideways would need
// an offset here.
void Form3DCaptions::PlaceHeadings() {
    // Each heading sizes itself to its caption, then is centred over its column.
    const QRect over[3] = {Command3DDefaultCaption[0]->TwipsGeometry(),
                           Command3DDefaultCaption[kReplacementOffset]->TwipsGeometry(),
                           Panel3D1[0]->TwipsGeometry()};
    for (int i = 0; i < 3; ++i) {
        SSPanel *h = Panel3DHeadingCaptions[i];
        // The width is read after the heading has sized itself. A replacement heading 1000 wide
        // over a button at 1576, 1314 wide, goes to 1576 + 657 - 500 = 1733.
        h->SetTwipsLeft(HeadingLeft(over[i].left(), over[i].width(), h->TwipsGeometry().width()));
    }
}
