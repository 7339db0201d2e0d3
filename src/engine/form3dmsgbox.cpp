// Form3DMsgBox: construction, the build steps and painting. Every number comes
// from the pure layout rules (engine/layout.h); this file measures text,
// converts twips to pixels and moves widgets.
#include "engine/form3dmsgbox.h"

#include "engine/captionbar.h"
#include "engine/ctl3d_registration.h"
#include "engine/icons.h"
#include "engine/messagelabel.h"
#include "engine/run_options.h"
#include "engine/systemmenu.h"
#include "platform/face3d.h"
#include "platform/fonts.h"
#include "platform/linebreaks.h"
#include "platform/longtext.h"
#include "platform/look3d.h"
#include "platform/programs.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/textmetrics.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbmsgbox.h"
#include "platform/vbnum.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using platform::TwipsToPixelsX;
using platform::TwipsToPixelsY;

namespace {

constexpr int kWrapSlackPixels = 3;

// Geometry in twips (fractions allowed) to a widget rectangle in pixels.
QRect PixelRect(double left, double top, double width, double height) {
    const int x = TwipsToPixelsX(int(vb::Round(left)));
    const int y = TwipsToPixelsY(int(vb::Round(top)));
    const int r = TwipsToPixelsX(int(vb::Round(left + width)));
    const int b = TwipsToPixelsY(int(vb::Round(top + height)));
    return QRect(x, y, std::max(0, r - x), std::max(0, b - y));
}

QRectF TwipsRect(const QRect &pixels) {
    return QRectF(platform::PixelsToTwipsX(pixels.x()), platform::PixelsToTwipsY(pixels.y()),
                  platform::PixelsToTwipsX(pixels.width()),
                  platform::PixelsToTwipsY(pixels.height()));
}

// A font name the caller set but this system does not have: Qt would quietly
// substitute some other family, so the design font is kept instead.
QString ExistingFontName(const QString &name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QString family = platform::SubstituteFontName(trimmed);
    if (family.compare(trimmed, Qt::CaseInsensitive) != 0)
        return family; // a known name of the original platform, mapped
    static const QStringList families = QFontDatabase::families();
    for (const QString &f : families)
        if (f.compare(trimmed, Qt::CaseInsensitive) == 0)
            return f;
    return {};
}

} // namespace

// The inner area: the grey face that holds every control and carries the
// window's persistent drawing (frame and separator lines).
class FormBody : public platform::Face3D {
  public:
    explicit FormBody(Form3DMsgBox *form)
        : Face3D(form, [form] { return form->FrameLines(); }), form_(form) {
        setObjectName(QStringLiteral("Form3DMsgBoxBody"));
    }

  protected:
    void mousePressEvent(QMouseEvent *e) override { form_->BodyMouseDown(e->button()); }
    // The second press of a double click has already come as a press; the
    // double-click event after it (also passed up from the icons and the
    // label) is no further mouse-down, or a double click on the icon of a
    // message without buttons would close it.
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { form_->DragMove(e); }
    void mouseReleaseEvent(QMouseEvent *) override { form_->dragging_ = false; }

  private:
    Form3DMsgBox *form_;
};

Form3DMsgBox::Form3DMsgBox() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DMsgBox"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QuorvelIcon());
    designFont_ = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    setFont(designFont_);
    InstallAccessibleInterface();

    captionBar_ = new CaptionBar(this);
    body_ = new FormBody(this);
    systemMenu_ = new SystemMenu(this);

    BuildMessageArea();
    BuildButtons();
    BuildIconPlaces();
    BuildHiddenHelpers();
    ConnectTimers();
    ConnectCaptionBar();

    SetFrameStyle(false, false);
    resize(TwipsToPixelsX(QRV_MinimumWidth), TwipsToPixelsY(QRV_MinimumHeight));
}

// The label and the 3D panel that show the message.
void Form3DMsgBox::BuildMessageArea() {
    labelBox_ = new engine::MessageLabel(body_);
    labelBox_->setObjectName(QStringLiteral("LabelBox"));
    labelBox_->setTextFormat(Qt::PlainText);
    labelBox_->setWordWrap(true);
    labelBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelBox_->setMargin(0);
    labelBox_->setFont(designFont_);
    labelBox_->installEventFilter(this);

    panel3DBox_ = new platform::SSPanel(body_);
    panel3DBox_->setObjectName(QStringLiteral("Panel3DBox"));
    // The panel only carries the 3D text: no bevels, so it sits on the face
    // exactly where the plain label would.
    panel3DBox_->SetBevelOuter(0);
    panel3DBox_->SetBevelInner(0);
    panel3DBox_->SetBorderWidth(0);
    panel3DBox_->SetUseMnemonic(false);
    panel3DBox_->setFont(designFont_);
    panel3DBox_->hide();
    connect(panel3DBox_, &platform::SSPanel::MouseDown, this, [this](int button, int, int, int) {
        const Qt::MouseButton b = button == 2   ? Qt::RightButton
                                  : button == 4 ? Qt::MiddleButton
                                                : Qt::LeftButton;
        MouseDownOn(engine::MouseTarget::Panel, b);
    });
}

// Button 0 and the help button; further buttons are made per message.
void Form3DMsgBox::BuildButtons() {
    CreateCommand(0);
    CreateCommand(QRV_HelpButtonIndex)->SetCaption(QStringLiteral("&Help"));
    commands_[QRV_HelpButtonIndex]->hide();
}

// The four standard icon places and the user's picture, all in the 32 slot's size.
void Form3DMsgBox::BuildIconPlaces() {
    const int iconPx = TwipsToPixelsX(engine::kStandardIconSize);
    const int iconSlots[4] = {16, 32, 48, 64};
    for (int i = 0; i < 4; ++i) {
        auto *pic = new QLabel(body_);
        pic->setObjectName(QStringLiteral("PictureForBmp%1").arg(iconSlots[i]));
        pic->setFixedSize(iconPx, TwipsToPixelsY(engine::kStandardIconSize));
        pic->setPixmap(StandardIconPixmap(iconSlots[i], iconPx));
        NameIcon(pic, platform::VbIconName(iconSlots[i]));
        pic->hide();
        pic->installEventFilter(this);
        pictureForBmp_[i] = pic;
    }
    imageUserLoaded_ = new QLabel(body_);
    imageUserLoaded_->setObjectName(QStringLiteral("ImageUserLoaded"));
    imageUserLoaded_->setAlignment(Qt::AlignCenter);
    imageUserLoaded_->setFixedSize(iconPx, TwipsToPixelsY(engine::kStandardIconSize));
    imageUserLoaded_->hide();
    imageUserLoaded_->installEventFilter(this);
}

// The separator shape and the button the mouse pointer snaps to.
void Form3DMsgBox::BuildHiddenHelpers() {
    shape1_ = new QWidget(body_);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->hide();

    commandForMouseSnap_ = new QPushButton(body_);
    commandForMouseSnap_->setObjectName(QStringLiteral("CommandForMouseSnap"));
    commandForMouseSnap_->setAutoDefault(false);
    commandForMouseSnap_->setDefault(false);
    commandForMouseSnap_->setFocusPolicy(Qt::NoFocus);
    commandForMouseSnap_->resize(TwipsToPixelsX(engine::kSnapButtonSize),
                                 TwipsToPixelsY(engine::kSnapButtonSize));
    commandForMouseSnap_->hide();

    countdownLabel_ = new QLabel(body_);
    countdownLabel_->setObjectName(QStringLiteral("LabelCountdown"));
    countdownLabel_->setTextFormat(Qt::PlainText);
    countdownLabel_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    countdownLabel_->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 7, false));
    countdownLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    countdownLabel_->hide();
}

void Form3DMsgBox::ConnectTimers() {
    timerSetCommandFocus_.setSingleShot(true);
    connect(&timerSetCommandFocus_, &QTimer::timeout, this, [this]() {
        timerSetCommandFocus_.stop();
        FocusDefaultButton();
    });
    // The splash timer repeats: while the About text is shown an elapsed
    // interval is ignored and the next one counts.
    timerForSplash_.setSingleShot(false);
    connect(&timerForSplash_, &QTimer::timeout, this, &Form3DMsgBox::SplashElapsed);
    timerForTimeout_.setSingleShot(true);
    timerForTimeout_.setTimerType(Qt::PreciseTimer);
    connect(&timerForTimeout_, &QTimer::timeout, this, &Form3DMsgBox::TimeoutElapsed);
    connect(&timerForCountdown_, &QTimer::timeout, this, &Form3DMsgBox::UpdateCountdown);
}

void Form3DMsgBox::ConnectCaptionBar() {
    connect(captionBar_, &CaptionBar::MenuBoxPressed, this, &Form3DMsgBox::OpenSystemMenu);
    connect(captionBar_, &CaptionBar::DragRequested, this, [this]() { StartDrag(); });
    connect(captionBar_, &CaptionBar::MenuBoxDoubleClicked, this, [this]() {
        if (RunState().buttons.hasCancel)
            CloseFromSystemMenu();
    });
    connect(systemMenu_, &SystemMenu::CommandChosen, this, &Form3DMsgBox::SystemCommand);
}

Form3DMsgBox::~Form3DMsgBox() {
    // The destroy handler of the window: a registered window is unregistered.
    engine::UnregisterFromCtl3D(this);
}

platform::SSCommand *Form3DMsgBox::Command3DCommand(int index) const {
    if (index < 0 || index > 3)
        return nullptr;
    return commands_[index];
}

QLabel *Form3DMsgBox::PictureForBmp(int slot) const {
    switch (slot) {
    case 16:
        return pictureForBmp_[0];
    case 32:
        return pictureForBmp_[1];
    case 48:
        return pictureForBmp_[2];
    case 64:
        return pictureForBmp_[3];
    default:
        return nullptr;
    }
}

QLabel *Form3DMsgBox::ImageOther(int number) const {
    if (number < 1 || number > QRV_IconCount)
        return nullptr;
    return imageOther_[number];
}

QLabel *Form3DMsgBox::EnsureImageOther(int number) {
    if (number < 1 || number > QRV_IconCount)
        return nullptr;
    if (!imageOther_[number]) {
        const int px = TwipsToPixelsX(engine::kStandardIconSize);
        auto *img = new QLabel(body_);
        img->setObjectName(QStringLiteral("ImageOther%1").arg(number));
        img->setFixedSize(px, TwipsToPixelsY(engine::kStandardIconSize));
        img->setPixmap(AlternateIconPixmap(number, px));
        NameIcon(img, QRV_IconName(number));
        img->hide();
        img->installEventFilter(this);
        imageOther_[number] = img;
    }
    return imageOther_[number];
}

platform::SSCommand *Form3DMsgBox::CreateCommand(int index) {
    auto *cmd = new platform::SSCommand(body_);
    cmd->setObjectName(QStringLiteral("Command3DCommand%1").arg(index));
    cmd->setFont(designFont_);
    cmd->SetFont3D(QRV_DefaultCommandsFont3D);
    cmd->SetCaption(QRV_DefaultCaption(IDOK));
    cmd->resize(TwipsToPixelsX(QRV_ButtonWidth), TwipsToPixelsY(engine::kButtonHeight));
    cmd->hide();
    connect(cmd, &platform::SSCommand::Click, this, [this, index]() { CommandClick(index); });
    commands_[index] = cmd;
    return cmd;
}

platform::SSCommand *Form3DMsgBox::EnsureCommand(int index) {
    if (commands_[index])
        return commands_[index];
    // Buttons 1 and 2 are copies of button 0 as it stands.
    platform::SSCommand *zero = commands_[0];
    platform::SSCommand *cmd = CreateCommand(index);
    cmd->setFont(zero->font());
    cmd->SetFont3D(zero->Font3D());
    cmd->SetBevelWidth(zero->BevelWidth());
    cmd->resize(zero->size());
    return cmd;
}

// ---- Frame ---------------------------------------------------------------------

int Form3DMsgBox::FrameBorderPixels() const {
    if (noTitle_)
        return 0;
    // Four pixels at 96 DPI: the classic dialog frame.
    return std::max(2, int(vb::Round(60.0 / platform::TwipsPerPixelX())));
}

int Form3DMsgBox::CaptionPixels() const {
    return noTitle_ ? 0 : CaptionBar::BarHeightPixels();
}

void Form3DMsgBox::SetFrameStyle(bool noTitle, bool useCtl3D) {
    noTitle_ = noTitle;
    ctl3DFrame_ = !noTitle && useCtl3D;
    styleWord_ = engine::FrameStyleFor(styleWord_, noTitle, useCtl3D);
    captionBar_->setVisible(!noTitle);
    PlaceBody();
    update();
}

void Form3DMsgBox::PlaceBody() {
    const int b = FrameBorderPixels();
    const int c = CaptionPixels();
    captionBar_->setGeometry(b, b, std::max(0, width() - 2 * b), c);
    body_->setGeometry(b, b + c, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b - c));
}

void Form3DMsgBox::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    PlaceBody();
}

void Form3DMsgBox::paintEvent(QPaintEvent *) {
    if (noTitle_)
        return; // the body covers the whole window
    namespace td = platform::threed;
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, td::kFace);
    // Black outline, then a raised bevel: the frame of a classic dialog.
    p.setPen(td::kDark);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    td::DrawBevel(p, r.adjusted(1, 1, -1, -1), 1, true);
    const int b = FrameBorderPixels();
    p.setPen(td::kShadow);
    p.drawRect(QRect(b - 1, b - 1, width() - 2 * b + 1, height() - 2 * b + 1));
}

int Form3DMsgBox::InnerWidthTwips() const {
    return platform::PixelsToTwipsX(body_->width());
}

int Form3DMsgBox::InnerHeightTwips() const {
    return platform::PixelsToTwipsY(body_->height());
}

QSize Form3DMsgBox::OuterSizeTwips() const {
    return QSize(platform::PixelsToTwipsX(width()), platform::PixelsToTwipsY(height()));
}

void Form3DMsgBox::SetOuterSizeTwips(int width, int height) {
    resize(std::max(1, TwipsToPixelsX(width)), std::max(1, TwipsToPixelsY(height)));
    PlaceBody();
}

// ---- Fonts ---------------------------------------------------------------------

void Form3DMsgBox::ApplyMessageFont() {
    engine::MessageFontSettings settings =
        engine::MessageFontSettings::From(QuorvelSettings::Capture());
    settings.fontName = ExistingFontName(settings.fontName);
    const engine::MessageFont mf =
        engine::MessageFontFor(labelBox_->font(), labelAlignment_, settings);
    labelBox_->setFont(mf.font);
    SetLabelAlignment(mf.alignment);
}

void Form3DMsgBox::SetLabelAlignment(int alignment) {
    labelAlignment_ = alignment;
    labelBox_->setAlignment(engine::QtAlignmentFor(alignment) | Qt::AlignTop);
}

void Form3DMsgBox::ApplyButtonFonts() {
    engine::ButtonFontSettings settings =
        engine::ButtonFontSettings::From(QuorvelSettings::Capture());
    settings.fontName = ExistingFontName(settings.fontName);
    for (platform::SSCommand *cmd : commands_) {
        if (!cmd)
            continue;
        const engine::ButtonFont bf = engine::ButtonFontFor(cmd->font(), settings);
        cmd->setFont(bf.font);
        cmd->SetFont3D(bf.font3D);
    }
}

// ---- Icon ----------------------------------------------------------------------

void Form3DMsgBox::ChooseIcon() {
    QuorvelRunState &st = RunState();
    for (QLabel *pic : pictureForBmp_)
        pic->hide();
    st.iconSlot = 0;
    st.userIconShown = false;
    bool userLoaded = false;
    if (!QRV_Icon_FileName.isEmpty())
        userLoaded = LoadUserIcon(userIconPixmap_, TwipsToPixelsX(engine::kStandardIconSize));
    const engine::DecodedType &d = st.decoded;
    const IconChoice c = ChooseIconFor(d.stop, d.question, d.exclamation, d.information,
                                       d.systemModal, QRV_Icon_Which, userLoaded);
    st.iconSlot = c.slot;
    st.userIconShown = c.userIcon;
    if (c.userIcon) {
        imageUserLoaded_->setPixmap(userIconPixmap_);
        // The user's own picture has no kind; its file name says what it is.
        NameIcon(imageUserLoaded_, QFileInfo(QRV_Icon_FileName).completeBaseName());
        imageUserLoaded_->show();
    } else if (c.alternate > 0) {
        EnsureImageOther(c.alternate)->show();
    } else if (QLabel *pic = PictureForBmp(c.standard)) {
        pic->show();
    }
}

void Form3DMsgBox::NameIcon(QLabel *icon, const QString &kind) {
    // A picture alone reads as "image"; the kind says which message this is.
    icon->setAccessibleName(kind);
    icon->setAccessibleDescription(kind);
}

QLabel *Form3DMsgBox::ShownIconWidget() const {
    const QuorvelRunState &st = RunState();
    if (st.userIconShown)
        return imageUserLoaded_;
    if (QRV_Icon_Which > 0)
        if (QLabel *img = ImageOther(QRV_Icon_Which))
            return img;
    return PictureForBmp(st.iconSlot);
}

// ---- Caption and layout ----------------------------------------------------------

void Form3DMsgBox::SetCaptionAndMinimumWidth() {
    QuorvelRunState &st = RunState();
    const QString caption = engine::CaptionFor(
        st.currentTitle, QGuiApplication::applicationDisplayName(), platform::ProgramExeName());
    captionBar_->SetCaption(caption);
    setWindowTitle(caption);
    const int widthOfT = platform::Measurer().TextWidth(designFont_, QStringLiteral("T"));
    st.minimumWidth =
        std::max(st.minimumWidth, engine::MinimumWidthFor(st.currentTitle, widthOfT, noTitle_));
}

void Form3DMsgBox::LayOutMessage() {
    QuorvelRunState &st = RunState();
    if (noTitle_) {
        // No caption is drawn, but the window system still gets a name for the
        // window, so task lists and scripts can find the message.
        setWindowTitle(engine::CaptionFor(st.currentTitle,
                                          QGuiApplication::applicationDisplayName(),
                                          platform::ProgramExeName()));
    }
    const QString &msg = st.currentMessage;
    // The message as the label shows it, made once: the measures and the label
    // share its characters, so a long message is held twice at most (the
    // caller's and this), not once per use.
    const QString shown = platform::ToLineFeeds(msg);
    const platform::TextMeasurer &m = platform::Measurer();
    engine::MessageLayoutInput in;
    in.message = msg;
    in.measuredWidth = m.TextWidth(designFont_, shown);
    in.lineHeight = m.TextHeight(designFont_, QStringLiteral("T"));
    const QFont labelFont = labelBox_->font();
    // A long message is measured at the width its label wraps at, slack
    // included: a line that fits the label is then not measured again in full
    // to learn whether it fits the narrower width, only to show as one line.
    // One pixel less, as the measure rounds its width up and the label to the
    // nearest pixel: the label's paint then finds the text laid out already.
    const int slack =
        platform::IsLongText(shown) ? platform::PixelsToTwipsX(kWrapSlackPixels - 1) : 0;
    in.wrappedHeight = [&m, labelFont, &shown, slack](int w) {
        return m.WrappedTextHeight(labelFont, shown, w + slack);
    };
    const QRect screen = TargetScreenTwips();
    in.referenceWidth = engine::ReferenceWidth(QRV_VGA_Messages != 0, screen.width());
    if (const int chars = engine::CurrentRunOptions().widthChars; chars > 0) {
        // Characters of the message's own font: the unit a caller thinks in.
        const int average = engine::AverageCharWidth(
            m.TextWidth(labelFont, QString::fromLatin1(engine::kAverageWidthSample)));
        in.fixedWidth = engine::MessageWidthForChars(chars, average);
    }
    in.iconSlot = st.iconSlot;
    in.noButtons = QRV_NoButtons != 0;
    in.buttonHeight = engine::kButtonHeight;
    in.minimumWidth = st.minimumWidth;
    in.screenHeight = screen.height();
    const int b = FrameBorderPixels();
    in.frameWidth = platform::PixelsToTwipsX(2 * b);
    in.frameHeight = platform::PixelsToTwipsY(2 * b + CaptionPixels());
    layout_ = engine::LayOutMessage(in);

    SetOuterSizeTwips(layout_.width, layout_.height);

    labelBox_->setText(shown);
    labelCaption_ = msg;
    // A few pixels of slack: the label wraps a text that measured exactly its
    // width, and the 3D styles draw their shade up to two pixels to the right,
    // so without it the last word of a line could wrap away and be cut off.
    laidOutLabel_ =
        PixelRect(layout_.labelLeft, layout_.labelTop, layout_.labelWidth, layout_.labelHeight);
    const QRect labelRect = laidOutLabel_.adjusted(0, 0, kWrapSlackPixels, 0);
    UseScrollArea(layout_.scroll, labelRect);
    if (!layout_.scroll)
        labelBox_->setGeometry(labelRect);
    labelBox_->show();

    if (layout_.hasIcon) {
        const QPoint at(TwipsToPixelsX(layout_.iconPos.x()), TwipsToPixelsY(layout_.iconPos.y()));
        if (QLabel *pic = PictureForBmp(st.iconSlot))
            pic->move(at);
        if (st.userIconShown)
            imageUserLoaded_->move(at);
        else if (QLabel *img = ImageOther(QRV_Icon_Which))
            img->move(at);
    }
    ShowTextIn3D();
}

bool Form3DMsgBox::MessageScrolls() const {
    return scrollArea_ != nullptr && !scrollArea_->isHidden();
}

void Form3DMsgBox::UseScrollArea(bool scroll, const QRect &area) {
    if (!scroll) {
        if (scrollArea_ && !scrollArea_->isHidden()) {
            scrollArea_->takeWidget();
            labelBox_->setParent(body_);
            labelBox_->installEventFilter(this);
            scrollArea_->hide();
        }
        return;
    }
    // A message taller than the screen: the label keeps its full height and
    // scrolls inside the area the layout left for it, so the buttons stay on
    // the screen.
    if (!scrollArea_) {
        scrollArea_ = new QScrollArea(body_);
        scrollArea_->setObjectName(QStringLiteral("MessageScrollArea"));
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrollArea_->setWidgetResizable(false);
        QPalette pal = scrollArea_->palette();
        pal.setColor(QPalette::Window, platform::threed::kFace);
        scrollArea_->setPalette(pal);
        scrollArea_->viewport()->setAutoFillBackground(true);
        scrollArea_->viewport()->setPalette(pal);
    }
    if (scrollArea_->widget() != labelBox_)
        scrollArea_->setWidget(labelBox_);
    const int sb = scrollArea_->verticalScrollBar()->sizeHint().width();
    scrollArea_->setGeometry(area.x(), area.y(), area.width() + sb, area.height());
    labelBox_->resize(area.width(), TwipsToPixelsY(layout_.textHeight));
    scrollArea_->verticalScrollBar()->setValue(0);
    scrollArea_->show();
}

void Form3DMsgBox::ShowTextIn3D() {
    const engine::Panel3DDecision d = engine::ShowTextIn3D(
        labelCaption_, QRV_Font3D, labelAlignment_, platform::SSPanel::kCaptionCapacity);
    if (!d.showPanel || layout_.scroll) {
        panel3DBox_->hide();
        if (d.warn)
            VbMsgBoxStatement(d.warningText, d.warningIcon, d.warningTitle);
        return;
    }
    panel3DBox_->SetAlignment(d.panelAlignment);
    panel3DBox_->SetCaption(d.panelCaption);
    panel3DBox_->setFont(labelBox_->font());
    panel3DBox_->SetFont3D(QRV_Font3D);
    // The panel's text area, not its edge, takes the label's place, so the
    // caption wraps into the same lines the layout measured.
    panel3DBox_->setGeometry(labelBox_->geometry().marginsAdded(panel3DBox_->TextMargins()));
    labelBox_->hide();
    panel3DBox_->show();
}

// ---- Buttons ---------------------------------------------------------------------

void Form3DMsgBox::SetUpButtons() {
    QuorvelRunState &st = RunState();
    const engine::ButtonSet set = st.decoded.Set();
    st.buttons = engine::ButtonSetFor(set);
    const int n = st.buttons.count;
    const bool helpCommand = QRV_HelpCommand != 0;
    const bool showButtons = QRV_NoButtons == 0;

    platform::SSCommand *zero = commands_[0];
    zero->hide();
    zero->SetTwipsWidth(QRV_ButtonWidth);
    platform::SSCommand *help = commands_[QRV_HelpButtonIndex];
    if (helpCommand && showButtons) {
        help->show();
        // An empty caption gives the design caption back, not the last
        // message's custom one.
        help->SetCaption(engine::HelpButtonCaption(QRV_HelpCaption));
        help->SetTwipsWidth(QRV_ButtonWidth);
    }
    for (int i = 1; i < n; ++i)
        EnsureCommand(i);
    if (showButtons)
        for (int i = 0; i < n; ++i)
            commands_[i]->show();
    if (n == 1 && showButtons && !helpCommand)
        zero->SetOutline(false);

    engine::ButtonPlacementInput pin;
    pin.innerWidth = InnerWidthTwips();
    pin.innerHeight = InnerHeightTwips();
    pin.buttonHeight = engine::kButtonHeight;
    pin.count = n;
    pin.help = helpCommand;
    pin.noTitle = noTitle_;
    placement_ = engine::PlaceButtons(pin);
    for (int i = 0; i < 4; ++i) {
        if (!placement_.placed[i] || !commands_[i])
            continue;
        commands_[i]->setGeometry(PixelRect(placement_.left[i], placement_.top, placement_.width[i],
                                            engine::kButtonHeight));
    }
    OrderTabsFromDefault();

    const QStringList captions = engine::ButtonCaptions(QuorvelSettings::Capture(), set);
    for (int i = 0; i < n && i < captions.size(); ++i)
        commands_[i]->SetCaption(captions[i]);
    const int focus = engine::FocusButton(n, st.decoded.defaults);
    for (int i = 0; i < 4; ++i)
        if (commands_[i])
            commands_[i]->SetDefault(i == focus);
}

void Form3DMsgBox::OrderTabsFromDefault() {
    const QuorvelRunState &st = RunState();
    const engine::TabOrderPlan plan =
        engine::OrderTabsFromDefault(st.buttons.count, st.decoded.defaults);
    QWidget *previous = nullptr;
    for (int index : plan.order) {
        QWidget *w = Command3DCommand(index);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    tabOrder_ = plan.order;
    PlaceSnapButton(plan.snapButton);
}

void Form3DMsgBox::PlaceSnapButton(int buttonIndex) {
    const platform::SSCommand *b = Command3DCommand(buttonIndex);
    if (!b)
        return;
    const QRect g = b->TwipsGeometry();
    const QPoint at = engine::SnapPosition(g.x(), g.y(), g.width(), g.height(),
                                           engine::kSnapButtonSize, engine::kSnapButtonSize);
    commandForMouseSnap_->move(TwipsToPixelsX(at.x()), TwipsToPixelsY(at.y()));
}

void Form3DMsgBox::ApplyBevelWidth() {
    const std::optional<int> w = engine::BevelWidthFor(QRV_BevelWidth);
    if (!w)
        return;
    for (int i = 0; i < RunState().buttons.count; ++i)
        if (commands_[i])
            commands_[i]->SetBevelWidth(*w);
    commands_[QRV_HelpButtonIndex]->SetBevelWidth(*w);
}

void Form3DMsgBox::PlaceSeparator() {
    engine::SeparatorInput in;
    in.messageFrame = QRV_MessageFrame != 0;
    in.noSeparator = QRV_NoSeparator != 0;
    in.noButtons = QRV_NoButtons != 0;
    in.labelTop = layout_.labelTop;
    in.labelHeight = layout_.labelHeight;
    in.button0Top = placement_.top;
    in.shapeHeight = engine::kSeparatorHeight;
    in.innerWidth = InnerWidthTwips();
    const engine::SeparatorPlacement sp = engine::PlaceSeparator(in);
    switch (sp.action) {
    case engine::SeparatorPlacement::Keep:
        break;
    case engine::SeparatorPlacement::Hide:
        shape1_->hide();
        break;
    case engine::SeparatorPlacement::Show:
        shape1_->setGeometry(PixelRect(sp.left, sp.top, sp.width, engine::kSeparatorHeight));
        shape1_->show();
        break;
    }
}

void Form3DMsgBox::DrawFrameLines() {
    engine::FrameLinesInput in;
    in.innerWidth = InnerWidthTwips();
    in.innerHeight = InnerHeightTwips();
    in.hasTitle = !noTitle_;
    in.useCtl3D = QRV_UseCtl3D != 0;
    in.messageFrame = QRV_MessageFrame != 0;
    in.noButtons = QRV_NoButtons != 0;
    in.separatorVisible = !shape1_->isHidden();
    // The frame goes around the message as laid out: the label's few pixels of
    // wrap slack are not part of it, or the frame would stand off further on the
    // right than on the left.
    QRect message = MessageScrolls() ? scrollArea_->geometry() : labelBox_->geometry();
    if (!MessageScrolls() && message == laidOutLabel_.adjusted(0, 0, kWrapSlackPixels, 0))
        message = laidOutLabel_;
    in.label = TwipsRect(message);
    in.separator = TwipsRect(shape1_->geometry());
    in.twipsPerPixelX = platform::TwipsPerPixelX();
    in.twipsPerPixelY = platform::TwipsPerPixelY();
    frameLines_ = engine::DrawFrameLines(in);
    body_->update();
}

void Form3DMsgBox::RebuildSystemMenu() {
    const QuorvelRunState &st = RunState();
    systemMenu_->SetItems(
        engine::RebuildSystemMenu(!noTitle_, st.buttons.hasCancel, st.decoded.systemModal));
}

void Form3DMsgBox::SetSplashInterval(int ms) {
    timerForSplash_.stop();
    timerForSplash_.setInterval(std::max(0, ms));
}

void Form3DMsgBox::SetSysModalWindow(bool systemModal) {
    // Exclusive input for the whole program, and kept above every other window.
    setWindowModality(Qt::ApplicationModal);
    if (systemModal != bool(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, systemModal);
}

QRect Form3DMsgBox::TargetScreenTwips() const {
    const engine::RunOptions &o = engine::CurrentRunOptions();
    const QScreen *screen = nullptr;
    if (o.atMouse) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    } else if (o.screen >= 0) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (o.screen < screens.size())
            screen = screens[o.screen];
    }
    if (!screen)
        return QRect(0, 0, platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
    const QRect g = screen->geometry();
    return QRect(platform::PixelsToTwipsX(g.x()), platform::PixelsToTwipsY(g.y()),
                 platform::PixelsToTwipsX(g.width()), platform::PixelsToTwipsY(g.height()));
}

void Form3DMsgBox::PlaceOnScreen() {
    if (isMinimized() || isMaximized())
        return;
    const engine::RunOptions &o = engine::CurrentRunOptions();
    engine::PlaceInput in;
    in.zoneLeft = QRV_ZoneLeft;
    in.zoneTop = QRV_ZoneTop;
    in.zoneWidth = QRV_ZoneWidth;
    in.zoneHeight = QRV_ZoneHeight;
    in.screen = TargetScreenTwips();
    in.window = platform::WindowRectTwips(this);
    if (o.position)
        in.position = QPoint(platform::PixelsToTwipsX(o.position->x()),
                             platform::PixelsToTwipsY(o.position->y()));
    if (o.atMouse) {
        const QPoint mouse = QCursor::pos();
        in.mouse = QPoint(platform::PixelsToTwipsX(mouse.x()), platform::PixelsToTwipsY(mouse.y()));
    }
    const QPoint at = engine::PlaceBox(in);
    move(TwipsToPixelsX(at.x()), TwipsToPixelsY(at.y()));
}

// ---- Design snapshot and reset -----------------------------------------------------

DesignSnapshot Form3DMsgBox::TakeDesignSnapshot() const {
    DesignSnapshot s;
    s.taken = true;
    s.labelAlignment = labelAlignment_;
    s.labelFont = labelBox_->font();
    s.panelFont3D = panel3DBox_->Font3D();
    s.buttonFont3D = commands_[0]->Font3D();
    s.buttonFont = commands_[0]->font();
    return s;
}

void Form3DMsgBox::StopSplash() {
    timerForSplash_.stop();
    timerForSplash_.setInterval(0);
}

void Form3DMsgBox::RestoreDesignSnapshot(const DesignSnapshot &s) {
    if (!s.taken)
        return;
    SetLabelAlignment(s.labelAlignment);
    labelBox_->setFont(s.labelFont);
    panel3DBox_->SetFont3D(s.panelFont3D);
    for (platform::SSCommand *cmd : commands_) {
        if (!cmd)
            continue;
        cmd->SetFont3D(s.buttonFont3D);
        cmd->setFont(s.buttonFont);
    }
}

void Form3DMsgBox::ForgetMessageText() {
    labelBox_->clear();
    labelCaption_.clear();
}

void Form3DMsgBox::ResetForNextUse() {
    imageUserLoaded_->hide();
    for (QLabel *img : imageOther_)
        if (img)
            img->hide();
    for (int i = 0; i < 3; ++i)
        if (commands_[i])
            commands_[i]->SetOutline(true);
    for (int i = 1; i < 4; ++i)
        if (commands_[i])
            commands_[i]->hide();
    panel3DBox_->hide();
    labelBox_->show();
}
