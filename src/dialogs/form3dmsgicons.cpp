// Form3DMsgIcons: its controls, menus and handlers.
#include "dialogs/form3dmsgicons.h"

#include "engine/icons.h"
#include "engine/layout.h"
#include "engine/quorvel.h"
#include "engine/setting_names.h"
#include "help/helpcommands.h"
#include "platform/face3d.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/winhelp.h"
#include "util/filechooser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using platform::SSCommand;
using platform::SSOption;

namespace {

constexpr QRect kOptionNone(6480, 5040, 2800, 255);
constexpr QRect kOptionUserLoaded(240, 5040, 2800, 255);
constexpr QRect kText1(240, 5400, 2775, 235);
constexpr QRect kImageUserLoaded(240, 5760, 480, 480);
constexpr platform::FormLook kInsetLight{{}, 3};

QWidget *MakePicture(QWidget *parent) {
    return new MsgIconsPicture(parent);
}

// The persistent drawing of the dialog's face: the etched grooves between its
// parts and the sunken frame of the file box.
QList<engine::FrameLine> MsgIconsFrameLines() {
    const int tx = platform::TwipsPerPixelX();
    const int ty = platform::TwipsPerPixelY();
    QList<engine::FrameLine> lines;
    for (const QRect &groove : MsgIconsSeparatorRects())
        lines += engine::DrawLinesAround(QRectF(groove), true, 1, tx, ty);
    lines += engine::DrawLinesAround(QRectF(kText1), true, 2, tx, ty);
    return lines;
}

// A picture reads as an image, named after what it shows. The picture of a
// built-in icon is part of its option, which carries the same name: a screen
// reader reads the option alone, not the icon twice.
class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(MsgIconsPicture *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (static_cast<MsgIconsPicture *>(widget())->IconNumber() > 0)
            s.invisible = true;
        return s;
    }
};

QAccessibleInterface *PictureAccessible(const QString &key, QObject *object) {
    if (key == QLatin1String("MsgIconsPicture") && object && object->isWidgetType())
        return new PictureInterface(static_cast<MsgIconsPicture *>(object));
    return nullptr;
}

} // namespace

// ---- The pictures ----------------------------------------------------------------

MsgIconsPicture::MsgIconsPicture(QWidget *parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(&PictureAccessible), true);
    (void)installed;
}

void MsgIconsPicture::SetIconNumber(int number) {
    number_ = number;
    const QString name = engine::kIconNames.ToName(number);
    setAccessibleName(name);
    setAccessibleDescription(name);
    update();
}

void MsgIconsPicture::SetPicture(const QPixmap &picture) {
    number_ = 0;
    picture_ = picture;
    update();
}

QPixmap MsgIconsPicture::Rendered(qreal dpr) const {
    const int side = std::min(width(), height());
    const int devicePx = int(std::lround(side * dpr));
    QPixmap out;
    if (number_ > 0) {
        // Drawn from the SVG for the screen's pixels, never a blown-up bitmap.
        out = AlternateIconPixmap(number_, devicePx);
    } else if (!picture_.isNull()) {
        // The user's picture at its own size when it fits, else scaled down
        // for the device pixels it gets.
        if (picture_.width() <= side && picture_.height() <= side)
            return picture_;
        out = picture_.scaled(devicePx, devicePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

void MsgIconsPicture::paintEvent(QPaintEvent *) {
    const QPixmap pixmap = Rendered(devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap);
}

void MsgIconsPicture::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void MsgIconsPicture::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

// ---- Building -------------------------------------------------------------------

std::vector<const engine::SettingDescriptor *> MsgIconsEditedSettings() {
    return {&engine::SettingOf(&QuorvelSettings::Icon_Which),
            &engine::SettingOf(&QuorvelSettings::Icon_FileName)};
}

Form3DMsgIcons::Form3DMsgIcons(QWidget *parent) : QDialog(parent) {
    const AlternateIconSettings current{copy_.working.Icon_Which, copy_.working.Icon_FileName};
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DMsgIcons"));
    setWindowTitle(QStringLiteral("Quorvel Alternate Icons"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    help::InstallHelpKey(this, kMsgIconsHelpContext);
    // The main window is hidden while the dialog is open; closing the dialog
    // must not count as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    BuildMenus();
    Load(current);
}

void Form3DMsgIcons::BuildControls() {
    // The frames hug the file box and the options, which are placed as every
    // control is, so they round as the controls do.
    client_ = new platform::Face3D(this, MsgIconsFrameLines, platform::FaceRounding::LikeControls);
    client_->setObjectName(QStringLiteral("Form3DMsgIconsClient"));
    client_->setFixedSize(platform::TwipsToPixelsX(kMsgIconsClientWidth),
                          platform::TwipsToPixelsY(kMsgIconsClientHeight));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The size is locked: the layout keeps the window at the menu bar and
    // the client area, whatever the user drags.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every option shares the client as its parent, which makes them one group.
    // The built-in icons first, each picture with its option, in the grid.
    using enum platform::FormPart;
    using platform::kOwnLook;
    std::vector<platform::FormControl> grid;
    for (int i = 1; i <= QRV_IconCount; ++i) {
        grid.push_back({Widget, QStringLiteral("ImageOther(%1)").arg(i), "", MsgIconsPictureRect(i),
                        "", ImageOther[i], kOwnLook, MakePicture});
        grid.push_back({Option, QStringLiteral("Option3D1(%1)").arg(i), "", MsgIconsOptionRect(i),
                        engine::kIconNames.ToName(i), Option3D1[i], kInsetLight});
    }
    platform::BuildForm(client_, grid);
    const platform::FormControl rows[] = {
        {Option, "Option3DUserLoaded", "", kOptionUserLoaded, "&Select Your Own Icon",
         Option3DUserLoaded},
        {LineEdit, "Text1", "", kText1, "", Text1},
        {Widget, "ImageUserLoaded", "", kImageUserLoaded, "", ImageUserLoaded, kOwnLook,
         MakePicture},
        {Option, "Option3D1(0)", "", kOptionNone, "&Don't Use an Alternate Icon", Option3D1[0]},
        {Command, "Command1(0)", "", QRect(4440, 5760, 1000, 375), "&OK", Command1[0]},
        {Command, "Command1(1)", "", QRect(5760, 5760, 1000, 375), "&Cancel", Command1[1]},
        {Command, "Command1(2)", "", QRect(7080, 5760, 1000, 375), "&Help", Command1[2]},
        {Command, "Command1(3)", "", MsgIconsBrowseRect(false), "&Browse...", Command1[3]},
    };
    platform::BuildForm(client_, rows);

    for (int i = 1; i <= QRV_IconCount; ++i) {
        ImageOther[i]->SetIconNumber(i);
        connect(ImageOther[i], &MsgIconsPicture::Clicked, this,
                [this, i] { Option3D1[i]->SetValue(true); });
    }
    connect(Option3DUserLoaded, &platform::SSButton::Click, this,
            &Form3DMsgIcons::Option3DUserLoadedClick);
    Text1->setAccessibleName(QStringLiteral("Your own icon file"));
    Text1->setFrame(false);
    Text1->installEventFilter(this);
    SetFileBoxColour(platform::threed::kFace);
    ImageUserLoaded->setAccessibleName(QStringLiteral("Your own icon"));
    ImageUserLoaded->hide();
    connect(ImageUserLoaded, &MsgIconsPicture::DoubleClicked, this, &Form3DMsgIcons::Browse);
    for (int i = 0; i <= QRV_IconCount; ++i)
        connect(Option3D1[i], &platform::SSButton::Click, this, [this, i] { Option3D1Click(i); });
    connect(Command1[0], &QAbstractButton::clicked, this, &Form3DMsgIcons::OK);
    connect(Command1[1], &QAbstractButton::clicked, this, &Form3DMsgIcons::Cancel);
    connect(Command1[2], &QAbstractButton::clicked, this, &Form3DMsgIcons::Help);
    connect(Command1[3], &QAbstractButton::clicked, this, &Form3DMsgIcons::Browse);

    // Through the grid column by column, then the own icon, the buttons and
    // the last option.
    QWidget *previous = Option3D1[1];
    const auto chain = [&previous](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 2; i <= QRV_IconCount; ++i)
        chain(Option3D1[i]);
    for (QWidget *w : {static_cast<QWidget *>(Option3DUserLoaded), static_cast<QWidget *>(Text1),
                       static_cast<QWidget *>(Command1[3]), static_cast<QWidget *>(Command1[0]),
                       static_cast<QWidget *>(Command1[1]), static_cast<QWidget *>(Command1[2]),
                       static_cast<QWidget *>(Option3D1[0])})
        chain(w);
}

void Form3DMsgIcons::BuildMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    layout()->setMenuBar(MenuBar);
    QMenu *file = MenuBar->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(QStringLiteral("MenuFile"));
    const auto item = [this, file](const char *name, const char *caption, const char *key,
                                   void (Form3DMsgIcons::*command)()) {
        QAction *a = file->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(QString::fromLatin1(key)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    MenuFileBrowse = item("MenuFileBrowse", "&Browse...", "Ctrl+B", &Form3DMsgIcons::Browse);
    MenuFileOK = item("MenuFileOK", "&OK", "Ctrl+O", &Form3DMsgIcons::OK);
    MenuFileCancel = item("MenuFileCancel", "&Cancel", "Ctrl+C", &Form3DMsgIcons::Cancel);
    file->addSeparator()->setObjectName(QStringLiteral("MenuFileSep1"));
    MenuFileExit = item("MenuFileExit", "E&xit", "Ctrl+X", &Form3DMsgIcons::Exit);
    // A menu title without items: it acts when chosen.
    MenuHelp = MenuBar->addAction(QStringLiteral("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    connect(MenuHelp, &QAction::triggered, this, &Form3DMsgIcons::Help);
}

void Form3DMsgIcons::Load(const AlternateIconSettings &current) {
    platform::HourglassPointer busy;
    loading_ = true;
    loaded_.clear();
    adjustSize();
    QRV_CenterInZone(this, 0, 0);
    if (current.fileName.isEmpty()) {
        // A number outside the catalogue shows no icon; it reads as none.
        const int which = current.which >= 0 && current.which <= QRV_IconCount ? current.which : 0;
        Option3D1[which]->SetValue(true);
        // The focus starts on the choice, never in the file box, whose focus
        // would choose the own icon.
        Option3D1[which]->setFocus();
        choice_ = which;
    } else {
        Option3DUserLoaded->SetValue(true);
        Text1->setText(current.fileName);
        choice_ = 0;
    }
    RefreshOwnIcon();
    if (QWidget *owner = parentWidget())
        owner->hide();
    none_ = false;
    loading_ = false;
}

void Form3DMsgIcons::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The frame is known once the window is on the screen; the centring is of
    // the frame, so it is done again then, once.
    if (!centred_) {
        centred_ = true;
        QTimer::singleShot(0, this, [this] { QRV_CenterInZone(this, 0, 0); });
    }
}

// ---- Handlers -------------------------------------------------------------------

void Form3DMsgIcons::SelectQuietly(SSOption *option) {
    const bool wasQuiet = quiet_;
    quiet_ = true;
    option->SetValue(true);
    quiet_ = wasQuiet;
}

void Form3DMsgIcons::Option3D1Click(int index) {
    if (loading_ || quiet_)
        return;
    choice_ = index;
    none_ = index == 0;
    Text1->clear();
    RefreshOwnIcon();
}

void Form3DMsgIcons::Option3DUserLoadedClick() {
    if (loading_ || quiet_)
        return;
    choice_ = 0;
    if (!lastGood_.isEmpty()) {
        Text1->setText(lastGood_);
        RefreshOwnIcon();
        none_ = false;
    }
}

void Form3DMsgIcons::RefreshOwnIcon() {
    // A refused name brings the last good one back, which is shown in a
    // second pass; that one cannot fail for a new reason, so two passes end it.
    for (int pass = 0; pass < 2; ++pass) {
        const QString name = Text1->text().trimmed();
        if (name.isEmpty()) {
            Command1[3]->SetTwipsGeometry(MsgIconsBrowseRect(true));
            ImageUserLoaded->hide();
            return;
        }
        Command1[3]->SetTwipsGeometry(MsgIconsBrowseRect(false));
        // A picture shown is the choice, also after "Don't use" was clicked.
        SelectQuietly(Option3DUserLoaded);
        choice_ = 0;
        none_ = false;
        if (name != loaded_) {
            const QPixmap picture = LoadIconPreview(name, 0);
            if (picture.isNull()) {
                platform::Beep();
                emit IconFileRefused(name);
                Text1->setText(lastGood_);
                continue;
            }
            ImageUserLoaded->SetPicture(picture);
            ImageUserLoaded->setAccessibleDescription(name);
            loaded_ = name;
        }
        ImageUserLoaded->show();
        lastGood_ = name;
        Command1[0]->setFocus();
        return;
    }
}

void Form3DMsgIcons::Browse() {
    // The name the own icon stands for: the box's, or the last good one that
    // choosing the own icon would bring back.
    const QString current =
        Option3DUserLoaded->Value() ? Text1->text().trimmed() : lastGood_.trimmed();
    // Only a name that was shown counts as good; a typed name that was never
    // loaded must not come back after a refusal.
    if (current.isEmpty() || current == loaded_)
        lastGood_ = current;
    const BrowseStart start = BrowseStartFor(current, platform::ProgramDirectory());
    FileChooserOptions options;
    options.title = QStringLiteral("Select an Icon");
    options.startFolder = start.folder;
    options.fileName = start.fileName;
    options.filters = MsgIconsFileFilters();
    options.flags = OFN_HIDEREADONLY;
    const QString chosen = ChooseFileToOpen(this, options);
    // Cancel leaves everything as it was, the selection included.
    if (chosen.isEmpty())
        return;
    Text1->setText(chosen);
    RefreshOwnIcon();
    update();
}

void Form3DMsgIcons::OK() {
    const AlternateIconSettings chosen = MsgIconsResult(choice_, none_, Text1->text());
    copy_.working.Icon_Which = static_cast<VbInteger>(chosen.which);
    copy_.working.Icon_FileName = chosen.fileName;
    accept();
}

void Form3DMsgIcons::Cancel() {
    reject();
}

void Form3DMsgIcons::Help() {
    platform::ShowHelp(platform::HELP_CONTEXT, kMsgIconsHelpContext);
}

void Form3DMsgIcons::Exit() {
    exitChosen_ = true;
    reject();
}

// ---- The file box ----------------------------------------------------------------

void Form3DMsgIcons::SetFileBoxColour(const QColor &colour) {
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, colour);
    Text1->setPalette(pal);
}

void Form3DMsgIcons::FileBoxFocusIn() {
    SetFileBoxColour(platform::threed::kBox);
    if (Option3DUserLoaded->Value())
        return;
    previous_ = choice_;
    Option3DUserLoaded->SetValue(true);
}

void Form3DMsgIcons::FileBoxFocusOut() {
    SetFileBoxColour(platform::threed::kFace);
    if (Text1->text().trimmed().isEmpty())
        Option3D1[previous_]->SetValue(true);
}

bool Form3DMsgIcons::eventFilter(QObject *watched, QEvent *event) {
    if (watched != Text1)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A menu opening or another window coming up takes the focus only
        // for a while; the box is left only when the focus moves within.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool within = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (event->type() == QEvent::FocusIn) {
            if (within)
                FileBoxFocusIn();
            else
                SetFileBoxColour(platform::threed::kBox);
        } else if (within) {
            FileBoxFocusOut();
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // The menu's keys are the dialog's, also in the box: Ctrl+C is Cancel
        // here, not copy.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *a : {MenuFileBrowse, MenuFileOK, MenuFileCancel, MenuFileExit})
            if (a->shortcut() == pressed)
                return true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RefreshOwnIcon();
            Command1[0]->setFocus();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Form3DMsgIcons::keyPressEvent(QKeyEvent *event) {
    // Return is OK wherever the focus is (the file box and the buttons take
    // it themselves before it comes here).
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        OK();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Running --------------------------------------------------------------------

DialogOutcome RunAlternateIconChooser(QWidget *owner) {
    Form3DMsgIcons dialog(owner);
    const int result = dialog.exec();
    const DialogOutcome outcome = OutcomeOf(result, dialog.ExitChosen());
    if (outcome == DialogOutcome::Ok)
        dialog.ApplyChanged();
    return outcome;
}
