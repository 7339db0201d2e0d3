// Form3DCaptions' window: controls, menus, the preview and the handlers.
#include "dialogs/form3dcaptions.h"
#include "dialogs/toggle3d.h"

#include "help/helpcommands.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/winhelp.h"
#include "util/fontchooser.h"
#include "util/fontdialog.h"
#include "util/handover.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

using platform::SSCommand;
using platform::SSPanel;

namespace {

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
constexpr int kHeadingTop = 120, kHeadingHeight = 255;
constexpr double kFactorySize = 8.25;
const char *const kFactoryFont = "MS Sans Serif";

void SetBoxColour(QLineEdit *box, const QColor &colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    box->setPalette(pal);
}

// A preview button shows its caption's access key but does not take it: the
// key belongs to the dialog's own commands and menus ("&Dejalo" must not
// take Alt+D from Default).
void ShowPreviewCaption(SSCommand *button, const QString &caption) {
    button->SetCaption(caption);
    button->setShortcut(QKeySequence());
}

} // namespace

Form3DCaptions::Form3DCaptions(const CaptionSettings &stored, QWidget *parent) : QDialog(parent) {
    platform::HourglassPointer busy;
    setObjectName(QStringLiteral("Form3DCaptions"));
    setWindowTitle(QStringLiteral("Change Command Captions and Fonts"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CaptionsChanged = false;

    working_ = stored;
    working_.font3D = Commands3DStyleAtLoad(stored.font3D, stored.no3D);

    BuildControls();
    BuildMenus();
    ApplyButtonFonts(working_.font3D);
    LayOut();
    BuildBevelWidthMenu();
    if (QAction *set = Menu(QStringLiteral("MenuSampleCaptions(%1)").arg(LastCaptionSample)))
        set->setChecked(true);

    TimerForResize->start(100);
    if (parent)
        parent->window()->hide();
    adjustSize();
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
    MenuBar->setNativeMenuBar(false);
    layout->setMenuBar(MenuBar);
    client_ = new QWidget(this);
    // The form's design font; the menu bar keeps the desktop's.
    client_->setFont(platform::MakeFont(QString::fromLatin1(kFactoryFont), kFactorySize, true));
    client_->setFixedSize(platform::TwipsToPixelsX(kCaptionsClientWidth),
                          platform::TwipsToPixelsY(kCaptionsClientHeight));
    layout->addWidget(client_);

    auto panel = [](QWidget *parent, const QString &name) {
        auto *p = new SSPanel(parent);
        p->setObjectName(name);
        return p;
    };
    Panel3DHeading = panel(client_, QStringLiteral("Panel3DHeading"));
    Panel3DHeading->setAccessibleName(QStringLiteral("Headings"));
    const char *const headings[3] = {"Default", "Replacement", "Enter Replacement Here"};
    for (int i = 0; i < 3; ++i) {
        SSPanel *h = panel(Panel3DHeading, QStringLiteral("Panel3DHeadingCaptions(%1)").arg(i));
        h->SetFont3D(3);
        // The heading's text needs the panel's whole height.
        h->SetBorderWidth(0);
        h->SetTwipsGeometry(QRect(600, kHeadingTop, 750, kHeadingHeight));
        h->SetAutoSize(1);
        h->SetCaption(QString::fromLatin1(headings[i]));
        Panel3DHeadingCaptions[i] = h;
    }

    Panel3DWhichCommand = panel(client_, QStringLiteral("Panel3DWhichCommand"));
    Panel3DWhichCommand->setAccessibleName(QStringLiteral("Captions"));
    for (int i = 0; i < kCaptionRows; ++i) {
        for (int column : {0, kReplacementOffset}) {
            auto *b = new SSCommand(Panel3DWhichCommand);
            b->setObjectName(QStringLiteral("Command3DDefaultCaption(%1)").arg(i + column));
            // The engine's own button font until the working font says otherwise.
            b->SetFontName(QString::fromLatin1(kFactoryFont));
            b->SetFontSize(kFactorySize);
            b->SetFontBold(true);
            Command3DDefaultCaption[i + column] = b;
        }
        ShowPreviewCaption(Command3DDefaultCaption[i], StandardCaption(i));
        Command3DDefaultCaption[i]->setAccessibleDescription(QStringLiteral("Standard caption"));
        Command3DDefaultCaption[i + kReplacementOffset]->setAccessibleDescription(
            QStringLiteral("Replacement for ") + RowName(i));

        SSPanel *box = panel(Panel3DWhichCommand, QStringLiteral("Panel3D1(%1)").arg(i));
        box->SetBevelOuter(1);
        box->SetAutoSize(3);
        Panel3D1[i] = box;
        auto *text = new QLineEdit(box);
        text->setObjectName(QStringLiteral("TextInput(%1)").arg(i));
        text->setAccessibleName(QStringLiteral("Replacement for ") + RowName(i));
        SetBoxColour(text, kGrey);
        text->installEventFilter(this);
        // A paste or a drop from the mouse changes the text without a key;
        // the button must show it too, since OK reads the buttons.
        connect(text, &QLineEdit::textEdited, this,
                [this, i](const QString &caption) { SetReplacement(i, caption); });
        TextInput[i] = text;
    }

    Panel3DFont3D = panel(client_, QStringLiteral("Panel3DFont3D"));
    Panel3DFont3D->SetCaption(QStringLiteral(" "));
    Panel3DFont3D->setAccessibleName(QStringLiteral("3D Font"));

    Panel3DCommands = panel(client_, QStringLiteral("Panel3DCommands"));
    CommandSelectFont = new SSCommand(Panel3DCommands);
    CommandSelectFont->setObjectName(QStringLiteral("CommandSelectFont"));
    CommandSelectFont->SetCaption(QStringLiteral("&Select a Different Caption Font..."));
    connect(CommandSelectFont, &SSCommand::Click, this, [this] { SelectCaptionFont(); });
    const char *const commands[4] = {"&Default", "O&K", "Canc&el", "Help"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new SSCommand(Panel3DCommands);
        b->setObjectName(QStringLiteral("CommandForForm(%1)").arg(i));
        b->SetCaption(QString::fromLatin1(commands[i]));
        connect(b, &SSCommand::Click, this, [this, i] { CommandForFormClick(i); });
        CommandForForm[i] = b;
    }

    TimerForResize = new QTimer(this);
    TimerForResize->setObjectName(QStringLiteral("TimerForResize"));
    TimerForResize->setSingleShot(true);
    connect(TimerForResize, &QTimer::timeout, this, [this] {
        TimerForResize->stop();
        PlaceHeadings();
    });
}

QAction *Form3DCaptions::AddMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                     const QString &shortcut, bool checkable) {
    QAction *a = caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    a->setCheckable(checkable);
    menus_[name] = a;
    return a;
}

QAction *Form3DCaptions::Menu(const QString &name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void Form3DCaptions::BuildMenus() {
    // A checkable item flips its own check before it reports the click; the
    // handlers decide every check themselves, from the state before it.
    auto onClick = [this](QAction *a, std::function<void()> handler) {
        connect(a, &QAction::triggered, this, [a, handler] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            handler();
        });
    };

    QMenu *file = MenuBar->addMenu(QStringLiteral("&File"));
    menus_[QStringLiteral("MenuFile")] = file->menuAction();
    onClick(AddMenuItem(file, QStringLiteral("MenuFileOK"), QStringLiteral("&OK"),
                        QStringLiteral("Ctrl+O")),
            [this] { CommandForFormClick(1); });
    // Ctrl+C is Cancel except in a caption box, which keeps its standard
    // editing keys (it takes Copy first).
    onClick(AddMenuItem(file, QStringLiteral("MenuFileCancel"), QStringLiteral("&Cancel"),
                        QStringLiteral("Ctrl+C")),
            [this] { CommandForFormClick(2); });
    AddMenuItem(file, QStringLiteral("MenuFileSep1"), QStringLiteral("-"));
    onClick(AddMenuItem(file, QStringLiteral("MenuExit"), QStringLiteral("E&xit"),
                        QStringLiteral("Ctrl+X")),
            [this] {
                exitChosen_ = true;
                reject();
            });

    QMenu *sample = MenuBar->addMenu(QStringLiteral("Ca&ptions"));
    menus_[QStringLiteral("MenuSample")] = sample->menuAction();
    const char *const sets[kCaptionSetCount][2] = {
        {"Factory &Default", "Ctrl+D"}, {"Some Sa&mples", "Ctrl+M"}, {"-", ""},
        {"&Spanish [Maybe]", "Ctrl+S"}, {"&French", "Ctrl+F"},       {"&German", "Ctrl+G"}};
    for (int i = 0; i < kCaptionSetCount; ++i) {
        QAction *a =
            AddMenuItem(sample, QStringLiteral("MenuSampleCaptions(%1)").arg(i),
                        QString::fromLatin1(sets[i][0]), QString::fromLatin1(sets[i][1]), i != 2);
        if (i != 2)
            onClick(a, [this, i] { MenuSampleCaptionsClick(i); });
    }

    QMenu *font3D = MenuBar->addMenu(QStringLiteral("&3D Font"));
    menus_[QStringLiteral("Menu3DFontS")] = font3D->menuAction();
    Toggles = new Toggle3DButtons(Panel3DFont3D, font3D, this);
    for (int i = 0; i < kToggle3DCount; ++i)
        menus_[QStringLiteral("Menu3DFont(%1)").arg(i)] = Toggles->Menu3DFont[i];
    connect(Toggles, &Toggle3DButtons::StyleChosen, this,
            [this](int style) { Toggle3DChosen(style); });
    AddMenuItem(font3D, QStringLiteral("Menu3DFontSep1"), QStringLiteral("-"));
    onClick(AddMenuItem(font3D, QStringLiteral("Menu3DSelectCaption"),
                        QStringLiteral("&Select Caption Font...")),
            [this] { SelectCaptionFont(); });

    QMenu *bevel = MenuBar->addMenu(QStringLiteral("&BevelWidth"));
    menus_[QStringLiteral("MenuBevelWidth")] = bevel->menuAction();
    onClick(AddMenuItem(bevel, QStringLiteral("MenuBevelWidthDefault"), QStringLiteral("&Default"),
                        {}, true),
            [this] { MenuBevelWidthDefaultClick(); });
    AddMenuItem(bevel, QStringLiteral("MenuBevelWidthSep1"), QStringLiteral("-"));
    onClick(AddMenuItem(bevel, QStringLiteral("MenuBevelWidthNumber(0)"), QStringLiteral("Zero"),
                        {}, true),
            [this] { MenuBevelWidthNumberClick(0); });

    QAction *help = MenuBar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    menus_[QStringLiteral("MenuHelp")] = help;
    connect(help, &QAction::triggered, this, [this] { CommandForFormClick(3); });
}

void Form3DCaptions::BuildBevelWidthMenu() {
    Menu(QStringLiteral("MenuBevelWidthDefault"))->setText(BevelWidthDefaultCaption());
    QMenu *bevel = Menu(QStringLiteral("MenuBevelWidth"))->menu();
    for (int i = 0; i < kBevelItems; ++i) {
        if (i == QRV_DefaultBevelWidth)
            continue;
        const QString name = QStringLiteral("MenuBevelWidthNumber(%1)").arg(i);
        QAction *item = Menu(name);
        if (!item) {
            item = AddMenuItem(bevel, name, {}, {}, true);
            connect(item, &QAction::triggered, this, [this, item, i] {
                item->setChecked(!item->isChecked());
                MenuBevelWidthNumberClick(i);
            });
        }
        item->setText(BevelWidthItemCaption(i));
    }
    const BevelMenuChecks checks =
        BevelMenuAtLoad(working_.bevelWidth, Command3DDefaultCaption[0]->BevelWidth());
    Menu(QStringLiteral("MenuBevelWidthDefault"))->setChecked(checks.defaultChecked);
    for (int i = 0; i < kBevelItems; ++i)
        if (QAction *item = Menu(QStringLiteral("MenuBevelWidthNumber(%1)").arg(i)))
            item->setChecked(checks.number[i]);
    ApplyBevelWidth();
}

void Form3DCaptions::LayOut() {
    const CaptionsLayout l = LayOutCaptions(kCaptionsClientWidth, kCaptionsClientHeight);
    Panel3DHeading->SetTwipsGeometry(l.heading);
    Panel3DHeading->SetBackColor(kGrey);
    Panel3DWhichCommand->SetTwipsGeometry(l.whichCommand);
    Panel3DFont3D->SetTwipsGeometry(l.font3D);
    Panel3DFont3D->SetBackColor(kGrey);
    Panel3DCommands->SetTwipsGeometry(l.commands);
    CommandSelectFont->SetTwipsGeometry(l.selectFont);
    for (int i = 0; i < 4; ++i)
        CommandForForm[i]->SetTwipsGeometry(l.commandForForm[i]);
    for (int i = 0; i < kCaptionRows; ++i) {
        TextInput[i]->setText(working_.captions[i]);
        SetReplacement(i, working_.captions[i]);
        Panel3D1[i]->SetTwipsGeometry(l.textPanel[i]);
        Command3DDefaultCaption[i]->SetTwipsGeometry(l.leftButton[i]);
        Command3DDefaultCaption[i + kReplacementOffset]->SetTwipsGeometry(l.rightButton[i]);
    }
    Toggles->Place(l.centre);
    Toggles->Initialise(working_.font3D);
    PlaceHeadings();

    // OK, Cancel, Help; each row's buttons and box; the font command, Default.
    QWidget *chain[4 + 3 * kCaptionRows + 2];
    int n = 0;
    chain[n++] = CommandForForm[1];
    chain[n++] = CommandForForm[2];
    chain[n++] = CommandForForm[3];
    for (int i = 0; i < kCaptionRows; ++i) {
        chain[n++] = Command3DDefaultCaption[i];
        chain[n++] = Command3DDefaultCaption[i + kReplacementOffset];
        chain[n++] = TextInput[i];
    }
    chain[n++] = CommandSelectFont;
    chain[n++] = CommandForForm[0];
    for (int i = 1; i < n; ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Form3DCaptions::PlaceHeadings() {
    // Each heading sizes itself to its caption, then is centred over its column.
    const QRect over[3] = {Command3DDefaultCaption[0]->TwipsGeometry(),
                           Command3DDefaultCaption[kReplacementOffset]->TwipsGeometry(),
                           Panel3D1[0]->TwipsGeometry()};
    for (int i = 0; i < 3; ++i) {
        SSPanel *h = Panel3DHeadingCaptions[i];
        h->SetTwipsLeft(HeadingLeft(over[i].left(), over[i].width(), h->TwipsGeometry().width()));
    }
}

// ---- The preview ------------------------------------------------------------------

void Form3DCaptions::ApplyButtonFonts(int style) {
    for (auto &[index, button] : Command3DDefaultCaption) {
        button->SetFont3D(style);
        button->SetFontBold(!working_.notBold);
        button->SetFontItalic(working_.italic);
        if (!working_.fontName.isEmpty())
            button->SetFontName(working_.fontName);
        if (working_.fontSize != 0)
            button->SetFontSize(working_.fontSize);
    }
}

void Form3DCaptions::SetReplacement(int row, const QString &caption) {
    SSCommand *button = Command3DDefaultCaption[row + kReplacementOffset];
    ShowPreviewCaption(button, caption);
    // An empty caption still has to read as something.
    button->setAccessibleName(caption.isEmpty() ? QStringLiteral("(none)") : QString());
}

void Form3DCaptions::Toggle3DChosen(int style) {
    ApplyButtonFonts(style);
    working_.font3D = style;
    working_.no3D = style == 0;
}

void Form3DCaptions::ApplyBevelWidth() {
    const int width = EffectiveBevelWidth(working_.bevelWidth);
    if (width < 0 || width > QRV_MaxBevelWidth)
        return;
    for (auto &[index, button] : Command3DDefaultCaption)
        if (button->BevelWidth() != width)
            button->SetBevelWidth(width);
}

void Form3DCaptions::UncheckBevelItems() {
    Menu(QStringLiteral("MenuBevelWidthDefault"))->setChecked(false);
    for (int i = 0; i < kBevelItems; ++i)
        if (QAction *item = Menu(QStringLiteral("MenuBevelWidthNumber(%1)").arg(i)))
            item->setChecked(false);
}

// ---- Handlers ---------------------------------------------------------------------

void Form3DCaptions::MenuBevelWidthDefaultClick() {
    QAction *item = Menu(QStringLiteral("MenuBevelWidthDefault"));
    if (item->isChecked())
        return;
    UncheckBevelItems();
    item->setChecked(true);
    working_.bevelWidth = QRV_DefaultBevelWidth;
    ApplyBevelWidth();
}

void Form3DCaptions::MenuBevelWidthNumberClick(int index) {
    QAction *item = Menu(QStringLiteral("MenuBevelWidthNumber(%1)").arg(index));
    if (!item)
        return;
    UncheckBevelItems();
    item->setChecked(true);
    working_.bevelWidth = static_cast<VbInteger>(BevelWidthOfItem(index));
    ApplyBevelWidth();
}

void Form3DCaptions::MenuSampleCaptionsClick(int index) {
    if (index < 0 || index >= kCaptionSetCount || index == 2)
        return;
    for (int i = 0; i < kCaptionSetCount; ++i)
        Menu(QStringLiteral("MenuSampleCaptions(%1)").arg(i))->setChecked(i == index);
    if (index == 0) {
        for (int i = 0; i < kCaptionRows; ++i) {
            TextInput[i]->clear();
            SetReplacement(i, {});
        }
        // No font of the user's: the engine's defaults, which the preview
        // shows as raised heavy 8.25 point bold "MS Sans Serif" while the
        // working style stays 0 (nothing chosen).
        working_.fontSize = 0;
        working_.fontName.clear();
        working_.notBold = false;
        working_.italic = false;
        working_.no3D = false;
        working_.font3D = Toggles->ShowFactoryDefault();
        for (auto &[i, button] : Command3DDefaultCaption) {
            button->SetFont3D(QRV_DefaultCommandsFont3D);
            button->SetFontSize(kFactorySize);
            button->SetFontName(QString::fromLatin1(kFactoryFont));
            button->SetFontBold(true);
            button->SetFontItalic(false);
        }
        MenuBevelWidthDefaultClick();
    } else if (const auto set = CaptionSet(index)) {
        for (int i = 0; i < kCaptionRows; ++i) {
            SetReplacement(i, (*set)[i]);
            TextInput[i]->setText((*set)[i]);
        }
    }
    LastCaptionSample = static_cast<VbInteger>(index);
}

void Form3DCaptions::CommandForFormClick(int index) {
    switch (index) {
    case 0:
        MenuSampleCaptionsClick(0);
        break;
    case 1:
        for (int i = 0; i < kCaptionRows; ++i)
            working_.captions[i] = Command3DDefaultCaption[i + kReplacementOffset]->Caption();
        accept();
        break;
    case 2:
        reject(); // Esc and the window's close land here too
        break;
    case 3:
        help::ShowHelp(platform::HELP_CONTEXT, kCaptionsHelpContext);
        break;
    default:
        break;
    }
}

void Form3DCaptions::SelectCaptionFont() {
    SSCommand *sample = Command3DDefaultCaption[0];
    FontDialogOptions dialog;
    dialog.fontName = sample->FontName();
    dialog.fontSize = sample->FontSize();
    dialog.bold = sample->FontBold();
    dialog.italic = sample->FontItalic();
    dialog.minSize = kCaptionFontMinSize;
    dialog.maxSize = kCaptionFontMaxSize;
    PrepareFontDialog(dialog);
    if (!ChooseDialogFont(this, dialog))
        return; // cancelled or failed (and told): nothing changes
    working_.fontName = dialog.fontName;
    working_.fontSize = static_cast<VbSingle>(dialog.fontSize);
    working_.notBold = !dialog.bold;
    working_.italic = dialog.italic;
    ApplyButtonFonts(working_.font3D);
}

// ---- Events -----------------------------------------------------------------------

bool Form3DCaptions::eventFilter(QObject *watched, QEvent *event) {
    const auto at = std::find(TextInput.begin(), TextInput.end(), watched);
    if (at == TextInput.end())
        return QDialog::eventFilter(watched, event);
    const int row = static_cast<int>(at - TextInput.begin());
    QLineEdit *box = *at;
    switch (event->type()) {
    case QEvent::FocusIn:
        SetBoxColour(box, kWhite);
        break;
    case QEvent::FocusOut:
        SetBoxColour(box, kGrey);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on to the next caption, from No back to OK.
            TextInput[(row + 1) % kCaptionRows]->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        SetReplacement(row, box->text());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Form3DCaptions::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // The window keeps the size it was laid out for.
    if (lockedSize_.isValid() && windowState() == Qt::WindowNoState && size() != lockedSize_)
        resize(lockedSize_);
}

void Form3DCaptions::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The centring counts the window's frame, which a shown window has only now.
    if (!placedOnce_) {
        placedOnce_ = true;
        QTimer::singleShot(0, this, [this] { QRV_CenterInZone(this, 0, 0); });
    }
}
