/*
 * Lets the user choose the help file, WinHelp command, data and caption behind the message box's
 * Help button. The command list drives the rest: a change of entry runs SelectCommand, which shows
 * the command's value, enables the fields that command uses and moves the focus. The controls hold
 * the edits; FieldsFromControls gathers them both for Test, which puts them into the engine's
 * settings inside a borrow, and for OK, which checks them first and then applies them through the
 * working copy. Cancel and Exit close without applying anything. Controls and menus have to exist
 * before the list is filled, because filling it already triggers a selection.
 */
#include "dialogs/form3dmsghelp.h"

#include "engine/form3dmsgbox.h"
#include "engine/helpdata.h"
#include "engine/settingsborrow.h"
#include "help/helpcommands.h"
#include "platform/face3d.h"
#include "platform/fonts.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbnum.h"
#include "platform/winhelp.h"
#include "util/filechooser.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Design places, twips in the client area.
const QRect kCombo1(1875, 240, 4750, 300);
const QRect kLabelValue(6720, 240, 975, 300);
// The caption box is shorter than the others: it ends at 1875 + 3560 = 5435, which leaves room for
// the sample button starting at 5520 on the same row.
const QRect kText1[3] = {{1875, 720, 4750, 300}, {1875, 1200, 4750, 300}, {1875, 1680, 3560, 300}};
const QRect kBrowse(6720, 720, 975, 345);
const QRect kHelpSample(5520, 1665, 1095, 345);
const QRect kLabel1Design(120, 720, 1725, 255); // Label1(0); the others take its size
constexpr int kLine1Top = 2160;
constexpr int kLine1Right = 9240;
constexpr int kButtonTop = 2280, kButtonWidth = 855, kButtonHeight = 375;

// What a screen reader calls each field: its label, without the colon.
const char *const kFieldNames[4] = {"Help File Name", "WinHelp Data", "Command Caption",
                                    "WinHelp Command"};

// Greyed text as the classic look greys it: readable on the grey face.
void SetGreyedText(QWidget *w) {
    // Only the disabled colour group changes, so enabled fields keep their normal text colour.
    // Labels draw with WindowText and line edits with Text, hence both roles.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, platform::threed::kShadow);
    pal.setColor(QPalette::Disabled, QPalette::Text, platform::threed::kShadow);
    w->setPalette(pal);
}

// Sets two roles so that one helper serves both kinds of field: a line edit fills itself from
// Base, a closed combo box may use Button.
void SetBackground(QWidget *w, const QColor &colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
}

} // namespace

Form3DMsgHelp::Form3DMsgHelp(QWidget *owner) : QDialog(owner) {
    platform::Use3DLook(this);
    platform::HourglassPointer busy;
    setObjectName(QStringLiteral("Form3DMsgHelp"));
    setWindowTitle(QStringLiteral("Setup the Quorvel Help Button"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    help::InstallHelpKey(this, kMsgHelpHelpContext);
    // Ok later overwrites just the help fields in this copy; its other settings stay as captured
    // here.
    copy_.working = QuorvelSettings::Capture();

    BuildControls();
    // Has to come before the list is filled below: the first entry added becomes current, the
    // change signal runs SelectCommand, and EnableFieldsFor then uses the menu actions.
    BuildMenus();
    // Centring needs the window's size, which the layout derives from the fixed-size client area
    // and the menu bar.
    adjustSize();
    QRV_CenterInZone(this, 0, 0);

    const HelpButtonRow row = HelpButtonRowFor(kMsgHelpClientWidth, kButtonWidth);
    // Slots 3 and 4 are fillers that the loop does not read: Browse (3) keeps its design place,
    // and there is no button 4.
    const int lefts[6] = {row.ok, row.cancel, row.help, 0, 0, row.test};
    for (int i : {5, 0, 1, 2})
        Command1[i]->SetTwipsGeometry(QRect(lefts[i], kButtonTop, kButtonWidth, kButtonHeight));

    if (owner)
        owner->hide();

    // The names as they stand: padded with blanks, as the original list was,
    // they would make the open list here run far beyond the dialog.
    for (const HelpCommandEntry &entry : HelpCommandEntries())
        Combo1->addItem(QString::fromLatin1(entry.name));
    // The closed box is as narrow as the design made it; the open list shows
    // every entry whole.
    int widest = 0;
    for (int i = 0; i < Combo1->count(); ++i)
        widest = std::max(widest, Combo1->fontMetrics().horizontalAdvance(Combo1->itemText(i)));
    // Besides the widest text, the list needs room for its frame on both sides, a scroll bar and
    // the margins around an item; without them the longest entry would be cut.
    Combo1->view()->setMinimumWidth(widest + 2 * Combo1->view()->frameWidth() +
                                    Combo1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                    Combo1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) * 4);
    // Filling the list has already run SelectCommand, which gave the box its focus colour. The
    // face colour goes back until the box really gets the focus.
    SetBackground(Combo1, platform::threed::kFace);
    // The file exactly as saved: file names here are case-sensitive, and an
    // upper-cased name from the original platform is still found when asked for.
    Text1[0]->setText(QRV_HelpFile);
    // Runs after the file name is in its box, because selecting the saved command goes through
    // SelectCommand, which stops early when that box is empty and clears it for HELP_HELPONHELP.
    LoadInitialValues();
    EnableFieldsFor(SelectedCommand());
    ApplySampleFont();

    setFixedSize(size());
}

void Form3DMsgHelp::BuildControls() {
    // The client area: grey, with the sunken frames and the white line drawn at
    // every paint from the form's list, so covering and uncovering keeps them.
    Client = new platform::Face3D(this, [this] { return FrameLines(); });
    Client->setObjectName(QStringLiteral("Form3DMsgHelpClient"));
    Client->setFixedSize(platform::TwipsToPixelsX(kMsgHelpClientWidth),
                         platform::TwipsToPixelsY(kMsgHelpClientHeight));
    const QFont design = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    // The labels and the row of buttons are placed once the dialog knows its
    // fields' places and its width.
    using enum platform::FormPart;
    using platform::kPlacedAtRunTime;
    constexpr platform::FormLook kRightAligned{Qt::AlignRight | Qt::AlignTop};
    constexpr platform::FormLook kCentred{Qt::AlignCenter};
    const platform::FormControl rows[] = {
        {Label, "Label1(0)", "", kPlacedAtRunTime, "Help File Name:", Label1[0], kRightAligned},
        {Label, "Label1(1)", "", kPlacedAtRunTime, "WinHelp Data:", Label1[1], kRightAligned},
        {Label, "Label1(2)", "", kPlacedAtRunTime, "Command Caption:", Label1[2], kRightAligned},
        {Label, "Label1(3)", "", kPlacedAtRunTime, "WinHelp Command:", Label1[3], kRightAligned},
        {ComboBox, "Combo1", "", kCombo1, "", Combo1},
        {Label, "LabelValue", "", kLabelValue, "", LabelValue, kCentred},
        {LineEdit, "Text1(0)", "", kText1[0], "", Text1[0]},
        {LineEdit, "Text1(1)", "", kText1[1], "", Text1[1]},
        {LineEdit, "Text1(2)", "", kText1[2], "", Text1[2]},
        {Command, "Command1(3)", "", kBrowse, "&Browse...", Command1[3]},
        {Command, "Command3DHelpSample", "", kHelpSample, "&Help", Command3DHelpSample, {{}, 1}},
        {Command, "Command1(5)", "", kPlacedAtRunTime, "&Test", Command1[5]},
        {Command, "Command1(0)", "", kPlacedAtRunTime, "&OK", Command1[0]},
        {Command, "Command1(1)", "", kPlacedAtRunTime, "&Cancel", Command1[1]},
        {Command, "Command1(2)", "", kPlacedAtRunTime, "&Help", Command1[2]},
    };
    platform::BuildForm(Client, rows);

    for (QLabel *label : Label1) {
        label->setFont(design);
        SetGreyedText(label);
    }

    Combo1->setAccessibleName(QString::fromLatin1(kFieldNames[3]));
    Combo1->setFont(design);
    // The fields have no frame of their own because FrameLines supplies the sunken one around
    // each; with both, the border would be doubled.
    Combo1->setFrame(false);
    Combo1->installEventFilter(this);
    // An index of -1 means that no entry is current, and there is no command to show for it.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SelectCommand(index);
    });
    Label1[3]->setBuddy(Combo1);

    LabelValue->setAccessibleDescription(QStringLiteral("The command's value"));
    LabelValue->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    QPalette red = LabelValue->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LabelValue->setPalette(red);

    for (int i = 0; i < 3; ++i) {
        QLineEdit *box = Text1[i];
        box->setAccessibleName(QString::fromLatin1(kFieldNames[i]));
        box->setFrame(false);
        SetBackground(box, platform::threed::kFace);
        SetGreyedText(box);
        box->installEventFilter(this);
        Label1[i]->setBuddy(box);
    }
    // The same caption the sample button is built with. Both keep it when the saved caption is
    // blank.
    Text1[2]->setText(QStringLiteral("&Help"));
    // A paste from the box's own menu changes the caption without a key.
    connect(Text1[2], &QLineEdit::textEdited, this,
            [this](const QString &text) { Command3DHelpSample->SetCaption(text); });

    // Index 4 is left out because the rows above build no such button.
    for (int index : {3, 5, 0, 1, 2}) {
        Command1[index]->setFont(design);
        connect(Command1[index], &QAbstractButton::clicked, this,
                [this, index] { Command1Click(index); });
    }
    Command3DHelpSample->setAccessibleDescription(
        QStringLiteral("The Help button as the message shows it; press to test"));
    Command3DHelpSample->setFont(design);
    connect(Command3DHelpSample, &QAbstractButton::clicked, this, [this] { Test(); });

    // The fields from top to bottom, then the buttons in the row's order.
    QWidget *chain[] = {
        Combo1,      Text1[0],    Command1[3], Text1[1],   Text1[2], Command3DHelpSample,
        Command1[5], Command1[0], Command1[1], Command1[2]};
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Client);
}

void Form3DMsgHelp::BuildMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    layout()->setMenuBar(MenuBar);
    QMenu *file = MenuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    // Captures locals by reference, which is sound because it is called only while BuildMenus
    // runs; connect keeps its own copy of each action. The order of the calls is the order of the
    // items in the menu.
    auto item = [&](const char *name, const char *caption, const char *keys, auto action) {
        QAction *a = file->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    MenuFileTest = item("MenuFileTest", "&Test with Entered Values", "Ctrl+T", [this] { Test(); });
    MenuFileBrowse = item("MenuFileBrowse", "&Browse...", "Ctrl+B", [this] { Browse(); });
    MenuFileOK = item("MenuFileOK", "&OK", "Ctrl+O", [this] { Ok(); });
    MenuFileCancel = item("MenuFileCancel", "&Cancel", "Ctrl+C", [this] { reject(); });
    file->addSeparator()->setObjectName(QStringLiteral("MenuFileSep1"));
    MenuFileExit = item("MenuFileExit", "E&xit", "Ctrl+X", [this] { Exit(); });
    MenuHelp = MenuBar->addAction(QStringLiteral("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    connect(MenuHelp, &QAction::triggered, this, [this] { Command1Click(2); });
}

void Form3DMsgHelp::LoadInitialValues() {
    // Entry 0 needs no selection, since it became current when the list was filled. Any other
    // entry goes through SelectCommand, which may change the data box and colours the list, so the
    // face colour and the saved data are set after it.
    const int entry = HelpCommandEntryFor(QRV_HelpCommand);
    if (entry != 0) {
        Combo1->setCurrentIndex(entry);
        SetBackground(Combo1, platform::threed::kFace);
    }
    // The number 0 is no data, as everywhere else; the box shows it empty.
    const bool noData = engine::IsNumberHelpData(QRV_HelpData) && QRV_HelpData.toDouble() == 0;
    Text1[1]->setText(noData || QRV_HelpData.isNull() ? QString() : QRV_HelpData.toString());
    if (!vb::Trim(QRV_HelpCaption).isEmpty()) {
        Text1[2]->setText(QRV_HelpCaption);
        // setText does not emit textEdited, so the sample button has to be given the saved caption
        // separately.
        Command3DHelpSample->SetCaption(QRV_HelpCaption);
    }
    const int labelHeight = kLabel1Design.height();
    // In the order of Label1: file, data, caption, command. The right edge below comes to 120 - 25
    // + 1725 = 1820, which leaves 55 twips before the fields at 1875.
    const QRect fields[4] = {kText1[0], kText1[1], kText1[2], kCombo1};
    // Right-aligned, so a caption wider in this system's font than in the
    // original's grows to the left, into the margin, rather than being cut.
    const int right = kLabel1Design.left() - 25 + kLabel1Design.width();
    for (int i = 0; i < 4; ++i) {
        platform::PlaceTwips(
            Label1[i], QRect(0, HelpLabelTopFor(fields[i].top(), fields[i].height(), labelHeight),
                             right, labelHeight));
    }
}

// Starts from the font the sample button has, so it must follow BuildControls, which sets the
// design font. The settings are captured afresh from the engine, not taken from the working copy.
void Form3DMsgHelp::ApplySampleFont() {
    const engine::ButtonFont bf = engine::ButtonFontFor(
        Command3DHelpSample->font(), engine::ButtonFontSettings::From(QuorvelSettings::Capture()));
    Command3DHelpSample->setFont(bf.font);
    Command3DHelpSample->SetFont3D(bf.font3D);
}

// Splits the controls into three groups that HelpFieldsEnabledFor switches separately: the
// commands, the file and caption, and the data. The command list belongs to none of them, so it
// stays usable and can take the focus when no command is chosen.
void Form3DMsgHelp::EnableFieldsFor(int command) {
    const HelpFieldsEnabled on = HelpFieldsEnabledFor(command);
    for (QWidget *w :
         {static_cast<QWidget *>(Command1[3]), static_cast<QWidget *>(Command3DHelpSample),
          static_cast<QWidget *>(Command1[5])})
        w->setEnabled(on.commands);
    // A disabled QAction ignores its shortcut as well, so these keys stop working together with
    // the menu items.
    for (QAction *a : {MenuFileBrowse, MenuFileTest, MenuFileOK})
        a->setEnabled(on.commands);
    for (int i : {0, 2}) {
        Text1[i]->setEnabled(on.fileAndCaption);
        Label1[i]->setEnabled(on.fileAndCaption);
    }
    Text1[1]->setEnabled(on.data);
    Label1[1]->setEnabled(on.data);
    if (command == 0)
        Combo1->setFocus();
}

int Form3DMsgHelp::SelectedCommand() const {
    return HelpCommandOf(Combo1->currentIndex());
}

// Can be entered from the list's change signal or by a direct call. A direct call with a new index
// only moves the list and returns; the signal then calls again with the index already current, so
// the work below is done once.
void Form3DMsgHelp::SelectCommand(int index) {
    if (Combo1->currentIndex() != index) {
        Combo1->setCurrentIndex(index); // comes back here through the change
        return;
    }
    SetBackground(Combo1, platform::threed::kBox);
    LabelValue->setText(engine::HelpCommandLiteral(HelpCommandOf(index)));
    const int command = HelpCommandOf(index);
    EnableFieldsFor(command);
    if (command == 0)
        return;
    // Every command except help on help needs a file, so an empty file box takes the focus first.
    // Returning here also leaves the data box untouched, whatever the command.
    if (command != int(platform::HELP_HELPONHELP) && Text1[0]->text().isEmpty()) {
        Text1[0]->setFocus();
        return;
    }
    if (command == int(platform::HELP_HELPONHELP)) {
        // Help on using help needs neither.
        Text1[0]->clear();
        Text1[1]->clear();
    } else if (command == int(platform::HELP_CONTENTS)) {
        // This command needs no data, so with a file present the user can go straight to OK.
        Command1[0]->setFocus();
    } else if (command == int(platform::HELP_PARTIALKEY)) {
        Text1[1]->setFocus();
        // The saved data replaces what the box holds, except for the number 0, which counts as no
        // data and leaves the text alone.
        if (!(engine::IsNumberHelpData(QRV_HelpData) && QRV_HelpData.toDouble() == 0))
            Text1[1]->setText(QRV_HelpData.toString());
    } else if (command == int(platform::HELP_CONTEXT)) {
        // A context has to be a number: 42 left from an earlier choice stays, while a keyword is
        // removed.
        if (!vb::IsNumeric(Text1[1]->text()))
            Text1[1]->clear();
        Text1[1]->setFocus();
    }
}

// Works from the design rectangles, not from the widgets' current geometry, so a field that is
// moved at run time would leave its frame behind. Change the constants to move both.
QList<engine::FrameLine> Form3DMsgHelp::FrameLines() const {
    const int tx = platform::TwipsPerPixelX();
    const int ty = platform::TwipsPerPixelY();
    QList<engine::FrameLine> lines;
    for (const QRect &r : {kText1[0], kText1[1], kText1[2], kCombo1, kLabelValue})
        lines += engine::DrawLinesAround(QRectF(r), true, 2, tx, ty);
    // At 2160 the line lies between the caption row, which ends at 1680 + 300 = 1980, and the
    // buttons, which start at 2280.
    lines.append({QLineF(0, kLine1Top, kLine1Right, kLine1Top), platform::threed::kHighlight});
    return lines;
}

// These are the four values that FieldsFromControls gathers. A new field has to be added in both
// places.
std::vector<const engine::SettingDescriptor *> HelpSetupEditedSettings() {
    using engine::SettingOf;
    return {&SettingOf(&QuorvelSettings::HelpFile), &SettingOf(&QuorvelSettings::HelpCommand),
            &SettingOf(&QuorvelSettings::HelpData), &SettingOf(&QuorvelSettings::HelpCaption)};
}

// ---- Commands -------------------------------------------------------------------

void Form3DMsgHelp::Command1Click(int index) {
    // The numbers are the buttons' indexes in Command1; the Help menu item shares case 2. An index
    // without a button falls through to default and does nothing.
    switch (index) {
    case 0:
        Ok();
        break;
    case 1:
        reject();
        break;
    case 2:
        platform::ShowHelp(platform::HELP_CONTEXT, kMsgHelpHelpContext);
        break;
    case 3:
        Browse();
        break;
    case 5:
        Test();
        break;
    default:
        break;
    }
}

// Test and Ok both read the controls through here, so what is tested is what would be saved.
// Blanks at the ends are dropped, and the data is handed over as a string even when it looks like
// a number.
HelpButtonFields Form3DMsgHelp::FieldsFromControls() const {
    // Kept as typed or chosen: this file system tells letter cases apart.
    return {vb::Trim(Text1[0]->text()), static_cast<VbInteger>(SelectedCommand()),
            QVariant(vb::Trim(Text1[1]->text())), vb::Trim(Text1[2]->text())};
}

void Form3DMsgHelp::Browse() {
    // The menu item calls this directly too, so the button's enabled state serves as the common
    // condition.
    if (!Command1[3]->isEnabled())
        return;
    const QString current = vb::Trim(Text1[0]->text());
    FileChooserOptions options;
    options.title = QStringLiteral("Select a Help File");
    const BrowseStart start = BrowseStartFor(current, platform::ProgramDirectory());
    options.startFolder = start.folder;
    options.fileName = start.fileName;
    options.filters = {QStringLiteral("Help Files [*.hlp]|*.hlp")};
    options.flags = OFN_HIDEREADONLY;
    const QString chosen = ChooseFileToOpen(this, options);
    // With no file chosen, the box keeps the name it had.
    if (chosen.isEmpty())
        return;
    Text1[0]->setText(chosen);
    update();
}

void Form3DMsgHelp::Test() {
    if (!Command1[5]->isEnabled())
        return;
    // The help is called with the fields as they stand, not yet the design's.
    const engine::SettingsBorrow borrow;
    // Has to follow the borrow's declaration, since it overwrites the engine's own settings. The
    // borrow is a named local so that it lasts until CallHelp has returned; an unnamed temporary
    // would end at its semicolon.
    FieldsFromControls().Apply();
    CallHelp(this);
}

void Form3DMsgHelp::ShowEntryMessage(const QString &text, const QString &title, int icon) {
    // Declared ahead of the assignments because they write straight to the engine's settings, and
    // kept in scope until the message has been shown. The text and title come from the caller; the
    // look of the message is set here.
    const engine::SettingsBorrow borrow;
    QRV_UD_OK = QStringLiteral("&Opps");
    QRV_Alignment = 2;
    QRV_Commands_Font3D = 1;
    QRV_Icon_Which = static_cast<VbInteger>(icon);
    // An own icon file would be shown instead of the one the message means.
    QRV_Icon_FileName.clear();
    QRV_HelpCommand = 0;
    QRV_Zone(this);
    QuorvelSub(text, 0, title);
}

// Returns true when there is a fault, not when the entries are valid. In that case it has already
// shown the message and put the focus on the box to correct, so the caller just stops.
bool Form3DMsgHelp::ValidateHelpEntries() {
    const HelpEntryFault fault =
        CheckHelpEntries(SelectedCommand(), Text1[0]->text(), Text1[1]->text());
    if (fault == HelpEntryFault::None)
        return false;
    // Any fault other than a missing file is reported as missing numeric data and sends the focus
    // to the data box.
    const bool missingFile = fault == HelpEntryFault::MissingFile;
    platform::Beep();
    if (missingFile) {
        ShowEntryMessage(QStringLiteral("The command selected requires a help file.\r"
                                        "Click Browse to select a help file."),
                         QStringLiteral("No Help File Supplied"), QRV_Icon_Smiley);
    } else {
        ShowEntryMessage(QStringLiteral("The command selected requires numeric data.\r"
                                        "Enter a context integer or select another command."),
                         QStringLiteral("Need Valid Context Data"), QRV_Icon_Eyes);
    }
    Text1[missingFile ? 0 : 1]->setFocus();
    return true;
}

// The order matters: a fault leaves the dialog open with the engine's settings unchanged, and the
// fields must be in the working copy before its changes are applied.
void Form3DMsgHelp::Ok() {
    if (ValidateHelpEntries())
        return;
    FieldsFromControls().Into(copy_.working);
    copy_.ApplyChanged();
    accept();
}

void Form3DMsgHelp::Exit() {
    // Exit ends in reject just as Cancel does, so this flag is what tells the two apart once exec
    // has returned.
    exitChosen_ = true;
    reject();
}

// ---- Fields and keys -------------------------------------------------------------

bool Form3DMsgHelp::eventFilter(QObject *watched, QEvent *event) {
    // The cast yields null for the command list, so box tells a text field from the list in the
    // cases below. Other watched objects go straight to the base class.
    auto *box = qobject_cast<QLineEdit *>(watched);
    const bool isList = watched == Combo1;
    if (!box && !isList)
        return QDialog::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        SetBackground(widget, platform::threed::kBox);
        // Selects the whole text however the focus arrived, so typing replaces the old entry.
        if (box)
            box->selectAll();
        break;
    case QEvent::FocusOut:
        SetBackground(widget, platform::threed::kFace);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        if (isList) {
            focusNextChild();
            // Swallowing Enter keeps it from reaching the dialog, where it would press the default
            // button while the user is still filling in fields.
            return true;
        }
        // File, data, caption, OK: the next of them that takes input.
        QWidget *next[] = {Text1[1], Text1[2], Command1[0]};
        // The start is the field after the current one: 0 from the file box, 1 from the data box,
        // 2 from the caption. Example: Enter in the file box while the data box is disabled skips
        // entry 0 and goes to the caption.
        for (int i = int(box == Text1[0] ? 0 : box == Text1[1] ? 1 : 2); i < 3; ++i) {
            if (next[i]->isEnabled()) {
                next[i]->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Read on release because on the press this filter runs before the box has taken in the
        // key, and the sample would lag one character behind.
        if (box == Text1[2] && key != Qt::Key_Return && key != Qt::Key_Enter)
            Command3DHelpSample->SetCaption(Text1[2]->text());
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The zero timer lets the pending show work finish before centring. With this as its context, the
// call is dropped if the dialog is destroyed first.
void Form3DMsgHelp::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Centred on its frame, which a shown window only now has.
    QTimer::singleShot(0, this, [this] { QRV_CenterInZone(this, 0, 0); });
}

DialogOutcome RunHelpSetup(QWidget *owner) {
    Form3DMsgHelp dialog(owner);
    const int result = dialog.exec();
    // The dialog is a local, so its exit flag is read here, before it is destroyed.
    return OutcomeOf(result, dialog.ExitChosen());
}
