// Form3DMsgBox: the modal show, keys, mouse, timers, help, the system menu
// and the About display. Each event asks the behaviour rules
// (engine/behaviour.h) what to do and carries the answer out.
#include "engine/about.h"
#include "engine/captionbar.h"
#include "engine/form3dmsgbox.h"

#include "engine/run_options.h"
#include "engine/systemmenu.h"
#include "platform/clipboard.h"
#include "platform/fonts.h"
#include "platform/linebreaks.h"
#include "platform/services.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/winhelp.h"

#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <algorithm>

using platform::TwipsToPixelsX;
using platform::TwipsToPixelsY;

namespace {

// The window as a screen reader reads it: an alert, as Qt's own message box
// reads, named by its title, modal, and for a message without buttons its
// close as the action (the only way such a message ends is a click or a key).
class AccessibleForm3DMsgBox : public QAccessibleWidget {
  public:
    explicit AccessibleForm3DMsgBox(Form3DMsgBox *form)
        : QAccessibleWidget(form, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        // The title as given: Qt's window-title helper would take "[*]" in a
        // title for the unsaved-changes mark and drop it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        const QString close = Form()->CloseActionName();
        if (!close.isEmpty())
            names.prepend(close);
        return names;
    }

    void doAction(const QString &actionName) override {
        Form3DMsgBox *form = Form();
        if (!actionName.isEmpty() && actionName == form->CloseActionName()) {
            // From the event loop, as a click comes: the screen reader's call
            // returns before the modal show ends.
            QMetaObject::invokeMethod(
                form, [form] { form->CloseWithDefaultCode(); }, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

  private:
    Form3DMsgBox *Form() const { return static_cast<Form3DMsgBox *>(widget()); }
};

QAccessibleInterface *EngineAccessibleFactory(const QString &, QObject *object) {
    if (auto *form = qobject_cast<Form3DMsgBox *>(object))
        return new AccessibleForm3DMsgBox(form);
    // The separator line between the message and the buttons.
    if (object && object->isWidgetType() && object->objectName() == QLatin1String("Shape1")) {
        auto *w = static_cast<QWidget *>(object);
        if (qobject_cast<Form3DMsgBox *>(w->window()))
            return new QAccessibleWidget(w, QAccessible::Separator);
    }
    return nullptr;
}

int VbMouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 1;
    }
}

} // namespace

engine::DialogContext Form3DMsgBox::Context() const {
    const QuorvelRunState &st = RunState();
    engine::DialogContext ctx;
    ctx.count = st.buttons.count;
    ctx.codes = st.buttons.codes;
    ctx.hasCancel = st.buttons.hasCancel;
    ctx.defaults = st.decoded.defaults;
    ctx.noButtons = QRV_NoButtons != 0;
    ctx.noTitle = noTitle_;
    ctx.aboutMode = aboutMode_;
    ctx.help = QRV_HelpCommand != 0;
    for (int i = 0; i < st.buttons.count; ++i)
        ctx.captions << (commands_[i] ? commands_[i]->Caption() : QString());
    ctx.helpCaption = commands_[QRV_HelpButtonIndex]->Caption();
    return ctx;
}

void Form3DMsgBox::Execute(const engine::Decision &d) {
    switch (d.action) {
    case engine::DialogAction::None:
        break;
    case engine::DialogAction::FocusPrevious:
        platform::FocusNextControl(this, true);
        break;
    case engine::DialogAction::FocusNext:
        platform::FocusNextControl(this, false);
        break;
    case engine::DialogAction::ToggleAbout:
        ToggleAbout();
        break;
    case engine::DialogAction::CallHelp:
        CallHelp();
        break;
    case engine::DialogAction::Close:
        if (d.code != 0)
            RunState().returnCode = VbInteger(d.code);
        HideMessage();
        break;
    case engine::DialogAction::StartDrag:
        StartDrag();
        break;
    }
}

// ---- What a screen reader is told ---------------------------------------------------

void Form3DMsgBox::InstallAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(&EngineAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString Form3DMsgBox::CloseActionName() const {
    if (QRV_NoButtons == 0 || !isVisible())
        return {};
    const QuorvelRunState &st = RunState();
    const platform::SSCommand *b =
        Command3DCommand(engine::DefaultCloseButton(st.buttons.count, st.decoded.defaults));
    const QString name = b ? b->AccessibleName() : QString();
    return name.isEmpty() ? QStringLiteral("OK") : name;
}

void Form3DMsgBox::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // The default button has the focus from the first moment, as the tab
    // order that starts at it says: a Return pressed before the focus timer
    // runs answers with the default, not with the first button.
    if (platform::SSCommand *b = DefaultFocusButton())
        b->setFocus(Qt::OtherFocusReason);
    // As Qt's message box does: a screen reader reads an alert out as it appears.
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

// ---- The modal show --------------------------------------------------------------

void Form3DMsgBox::ShowModal() {
    closedFromMenu_ = false;
    dragging_ = false;
    keyboardMove_ = false;
    // Key preview: every key for this window passes the window first.
    qApp->installEventFilter(this);
    shownModal_ = true;
    if (timerForSplash_.interval() > 0)
        timerForSplash_.start();
    StartTimeout();
    // A frameless window gets no activation from a window manager that does not
    // manage it (or from none at all): ask for the keyboard focus ourselves,
    // as a message that wants an answer should.
    QTimer::singleShot(0, this, [this]() {
        raise();
        activateWindow();
    });
    exec();
    StopTimeout();
    shownModal_ = false;
    qApp->removeEventFilter(this);
    timerSetCommandFocus_.stop();
    systemMenu_->hide();
}

void Form3DMsgBox::HideMessage() {
    if (const auto answered = engine::CurrentRunOptions().answered; answered && shownModal_)
        answered(RunState().returnCode, timedOut_);
    // A click on the body of a message without buttons ends it even while the
    // About text is shown; the window is reused, so the message comes back
    // first, or the next message would open inside About.
    if (aboutMode_)
        RestoreFromAbout();
    timerSetCommandFocus_.stop();
    systemMenu_->hide();
    dragging_ = false;
    hide(); // ends the modal show
    emit MessageEnded();
}

platform::SSCommand *Form3DMsgBox::DefaultFocusButton() const {
    const QuorvelRunState &st = RunState();
    platform::SSCommand *b =
        Command3DCommand(engine::FocusButton(st.buttons.count, st.decoded.defaults));
    return b && b->isVisible() ? b : nullptr; // no-buttons messages: nothing to focus
}

void Form3DMsgBox::FocusDefaultButton() {
    platform::SSCommand *b = DefaultFocusButton();
    if (!b)
        return;
    activateWindow();
    b->setFocus(Qt::OtherFocusReason);
}

void Form3DMsgBox::CommandClick(int index) {
    Execute(engine::ButtonClick(index, Context()));
}

void Form3DMsgBox::CloseWithDefaultCode() {
    Execute(engine::CloseWithDefaultCode(Context()));
}

void Form3DMsgBox::SplashElapsed() {
    const engine::SplashDecision sd = engine::SplashElapsed(Context());
    if (sd.stopTimer)
        timerForSplash_.stop();
    if (sd.clearSplash)
        QRV_Splash = 0;
    Execute(sd.then);
}

// ---- Timeout ---------------------------------------------------------------------

void Form3DMsgBox::StartTimeout() {
    timedOut_ = false;
    const engine::RunOptions &o = engine::CurrentRunOptions();
    if (o.timeoutMs <= 0)
        return;
    qint64 left = o.timeoutMs;
    if (o.timeoutStartedAt) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - *o.timeoutStartedAt);
        left = std::max<qint64>(0, left - spent.count());
    }
    timeoutDeadline_ = QDeadlineTimer(left, Qt::PreciseTimer);
    timerForTimeout_.start(int(left));
    if (o.countdown) {
        UpdateCountdown();
        // Often enough that the shown second changes close to when it should.
        timerForCountdown_.start(100);
    }
}

void Form3DMsgBox::StopTimeout() {
    timerForTimeout_.stop();
    timerForCountdown_.stop();
    captionBar_->SetNote(QString());
    countdownLabel_->hide();
}

void Form3DMsgBox::TimeoutElapsed() {
    if (!isVisible())
        return;
    timedOut_ = true;
    if (engine::CurrentRunOptions().timeoutDefault)
        RunState().returnCode = VbInteger(engine::DefaultAnswerCode(Context()));
    HideMessage();
}

void Form3DMsgBox::UpdateCountdown() {
    const QString text = engine::CountdownText(int(timeoutDeadline_.remainingTime()));
    if (!noTitle_) {
        captionBar_->SetNote(text);
        return;
    }
    // Without a title bar the seconds stand in the bottom right corner, inside
    // the frame and below the buttons.
    countdownLabel_->setText(text);
    countdownLabel_->adjustSize();
    const int inset = TwipsToPixelsX(3 * 8) + 2;
    countdownLabel_->move(body_->width() - countdownLabel_->width() - inset,
                          body_->height() - countdownLabel_->height() - inset);
    countdownLabel_->show();
    countdownLabel_->raise();
}

QString Form3DMsgBox::CountdownShown() const {
    if (!noTitle_)
        return captionBar_->Note();
    return countdownLabel_->isHidden() ? QString() : countdownLabel_->text();
}

// ---- Copy ------------------------------------------------------------------------

QString Form3DMsgBox::CopyText() const {
    // The buttons as they stand, left to right (the help button is the last).
    QList<const platform::SSCommand *> shown;
    for (const platform::SSCommand *cmd : commands_)
        if (cmd && !cmd->isHidden())
            shown << cmd;
    std::sort(shown.begin(), shown.end(),
              [](const auto *a, const auto *b) { return a->x() < b->x(); });
    QStringList captions;
    for (const platform::SSCommand *cmd : shown)
        captions << cmd->Caption();
    return engine::MessageCopyText(windowTitle(), labelBox_->text(), captions);
}

// ---- Keys ------------------------------------------------------------------------

namespace {

// Ctrl+C, Ctrl+Insert and the platform's own copy key.
bool IsCopyKey(const QKeyEvent *e) {
    if (e->matches(QKeySequence::Copy))
        return true;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_Insert);
}

} // namespace

bool Form3DMsgBox::PreviewKey(QKeyEvent *e) {
    if (keyboardMove_) {
        // The menu's Move without a window manager that moves for us: the
        // arrow keys move the window, Enter or Esc ends moving.
        const int step = 8;
        QPoint delta;
        switch (e->key()) {
        case Qt::Key_Left:
            delta = {-step, 0};
            break;
        case Qt::Key_Right:
            delta = {step, 0};
            break;
        case Qt::Key_Up:
            delta = {0, -step};
            break;
        case Qt::Key_Down:
            delta = {0, step};
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            keyboardMove_ = false;
            return true;
        default:
            return true;
        }
        move(pos() + delta);
        return true;
    }
    if (IsCopyKey(e)) {
        // The content goes to the clipboard; the message stays as it is.
        platform::SetClipboardText(CopyText());
        return true;
    }
    if (e->key() == Qt::Key_Space && (e->modifiers() & Qt::AltModifier) && !noTitle_) {
        OpenSystemMenu(
            captionBar_->mapToGlobal(captionBar_->MenuBoxRect().bottomLeft() + QPoint(0, 1)));
        return true;
    }
    const engine::KeyInput key = engine::KeyInputFromQt(e->key(), e->modifiers(), e->text());
    const engine::Decision d = engine::DecideKey(key, Context());
    if (d.action == engine::DialogAction::None && !d.swallow)
        return false;
    Execute(d);
    return true;
}

void Form3DMsgBox::keyPressEvent(QKeyEvent *e) {
    // Keys no control took: the dialog's own handling ran in the preview, so
    // QDialog's Esc (reject) and Enter (default push button) must not run.
    e->accept();
}

bool Form3DMsgBox::eventFilter(QObject *watched, QEvent *e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!shownModal_ || !w || w->window() != this || !isVisible())
            return false;
        return PreviewKey(static_cast<QKeyEvent *>(e));
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (watched == labelBox_) {
            MouseDownOn(engine::MouseTarget::Label, me->button());
            return true;
        }
        if (auto *lbl = qobject_cast<QLabel *>(watched)) {
            const bool icon =
                lbl == imageUserLoaded_ ||
                std::find(pictureForBmp_.begin(), pictureForBmp_.end(), lbl) !=
                    pictureForBmp_.end() ||
                std::find(imageOther_.begin(), imageOther_.end(), lbl) != imageOther_.end();
            if (icon) {
                MouseDownOn(engine::MouseTarget::Icon, me->button());
                return true;
            }
        }
        return false;
    }
    case QEvent::MouseMove:
        if (dragging_ && (watched == labelBox_ || watched == panel3DBox_)) {
            DragMove(static_cast<QMouseEvent *>(e));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (dragging_ && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == this)
            dragging_ = false;
        return false;
    default:
        return false;
    }
}

// ---- Mouse -----------------------------------------------------------------------

void Form3DMsgBox::BodyMouseDown(Qt::MouseButton button) {
    MouseDownOn(engine::MouseTarget::Body, button);
}

void Form3DMsgBox::MouseDownOn(engine::MouseTarget target, Qt::MouseButton button) {
    Execute(engine::DecideMouseDown(target, VbMouseButton(button), Context()));
}

void Form3DMsgBox::StartDrag() {
    // The window system moves the window while the button is held; where it
    // cannot (no window manager, or one without the request), the window
    // follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    dragging_ = true;
    dragOffset_ = QCursor::pos() - pos();
}

void Form3DMsgBox::DragMove(QMouseEvent *e) {
    if (!dragging_)
        return;
    if (!(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        return;
    }
    move(e->globalPosition().toPoint() - dragOffset_);
}

// ---- Help ------------------------------------------------------------------------

int Form3DMsgBox::CallHelp() {
    return ::CallHelp(this);
}

int CallHelp(QWidget *window) {
    const bool exists =
        !QRV_HelpFile.trimmed().isEmpty() && !platform::ResolveHelpPath(QRV_HelpFile).isEmpty();
    const engine::HelpPlan plan =
        engine::PlanHelpCall(QRV_HelpCommand, QRV_HelpFile, QRV_HelpData, exists);
    int result = 0;
    if (!plan.beepWithoutCall) {
        for (const engine::HelpCall &call : plan.calls) {
            result = WinHelp(window, call.file, call.command, call.data);
            if (result == 0)
                break;
        }
    }
    if (result == 0)
        platform::Beep();
    return result;
}

// ---- System menu and closing -------------------------------------------------------

void Form3DMsgBox::OpenSystemMenu(const QPoint &globalPos) {
    if (noTitle_ || !isVisible())
        return;
    systemMenu_->Open(globalPos);
}

void Form3DMsgBox::SystemCommand(int command) {
    if (command == engine::SC_CLOSE) {
        CloseFromSystemMenu();
    } else if (command == engine::SC_MOVE) {
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        keyboardMove_ = true;
    }
}

void Form3DMsgBox::CloseFromSystemMenu() {
    if (const std::optional<int> code = engine::SystemCloseCode(RunState().buttons.hasCancel))
        RunState().returnCode = VbInteger(*code);
    // The window is destroyed after this close; the message run replaces it.
    closedFromMenu_ = true;
    HideMessage();
}

void Form3DMsgBox::closeEvent(QCloseEvent *e) {
    // A close request from outside (the window manager, a script) is a close
    // from the window's control menu: Cancel's code when the set has one,
    // otherwise no code at all, so the call returns the previous code.
    e->ignore();
    if (isVisible())
        CloseFromSystemMenu();
}

// ---- About display -----------------------------------------------------------------

void Form3DMsgBox::ToggleAbout() {
    if (aboutMode_)
        RestoreFromAbout();
    else
        ShowAboutText();
    update();
}

void Form3DMsgBox::ShowAboutText() {
    const QuorvelRunState &st = RunState();
    aboutMode_ = true;
    AboutSave &s = aboutSave_;
    s.panelShown = panel3DBox_->isVisible();
    if (s.panelShown) {
        panel3DBox_->hide();
        labelBox_->show();
    }
    s.windowCaption = captionBar_->Caption();
    s.labelCaption = labelBox_->text();
    s.labelAlignment = labelAlignment_;
    s.labelFont = labelBox_->font();
    platform::SSCommand *zero = commands_[0];
    s.button0Caption = zero->Caption();
    s.button0Geometry = zero->geometry();
    s.button0Font = zero->font();
    s.button0Font3D = zero->Font3D();
    s.button0Visible = !zero->isHidden();
    s.button0Outline = zero->Outline();
    s.windowTwips = platform::WindowRectTwips(this);
    s.labelScrolled = MessageScrolls();
    s.labelGeometry = s.labelScrolled ? scrollArea_->geometry() : labelBox_->geometry();
    s.labelWidth = labelBox_->width();
    if (QLabel *pic = PictureForBmp(st.iconSlot))
        s.iconPos = pic->pos();
    s.separatorGeometry = shape1_->geometry();

    imageUserLoaded_->hide();
    for (QLabel *img : imageOther_)
        if (img)
            img->hide();
    zero->SetCaption(QRV_DefaultCaption(IDOK));
    zero->show();
    for (int i = 1; i < 4; ++i)
        if (commands_[i])
            commands_[i]->hide();

    // The text and its font come first: the box is made as tall as the text
    // needs (LayOutAbout).
    const engine::AboutText about = engine::BuildAboutText(noTitle_, QDate::currentDate().year());
    const QFont aboutFont = platform::MakeFont(QStringLiteral("MS Sans Serif"), 9.5, true, false);
    labelBox_->setFont(aboutFont);
    labelBox_->setText(platform::ToLineFeeds(about.text));
    const engine::AboutLayout layout = engine::LayOutAbout(platform::PixelsToTwipsY(
        labelBox_->heightForWidth(TwipsToPixelsX(engine::kAboutLabelWidth))));

    SetOuterSizeTwips(layout.width, layout.height);
    QRV_CenterInZone(this, 0, 0);

    UseScrollArea(false, {});
    labelBox_->setGeometry(TwipsToPixelsX(layout.label.x()), TwipsToPixelsY(layout.label.y()),
                           TwipsToPixelsX(layout.label.width()),
                           TwipsToPixelsY(layout.label.height()));
    zero->setGeometry(TwipsToPixelsX(layout.button.x()), TwipsToPixelsY(layout.button.y()),
                      TwipsToPixelsX(layout.button.width()), zero->height());
    if (QLabel *pic = PictureForBmp(st.iconSlot))
        pic->hide();
    shape1_->setGeometry(0, TwipsToPixelsY(layout.separatorTop), body_->width(), shape1_->height());
    QLabel *info = PictureForBmp(64);
    info->move(TwipsToPixelsX(layout.icon.x()), TwipsToPixelsY(layout.icon.y()));
    info->show();

    SetLabelAlignment(2);
    zero->setFont(aboutFont);
    zero->SetFont3D(0);
    if (!noTitle_) {
        captionBar_->SetCaption(about.title);
        setWindowTitle(about.title);
    }
    DrawFrameLines();
}

void Form3DMsgBox::RestoreFromAbout() {
    const QuorvelRunState &st = RunState();
    const AboutSave &s = aboutSave_;
    platform::SSCommand *zero = commands_[0];
    if (!noTitle_) {
        captionBar_->SetCaption(s.windowCaption);
        setWindowTitle(s.windowCaption);
    }
    zero->SetCaption(s.button0Caption);
    zero->setFont(s.button0Font);
    zero->SetFont3D(s.button0Font3D);
    zero->SetOutline(s.button0Outline);
    zero->setGeometry(s.button0Geometry);
    zero->setVisible(s.button0Visible);
    if (QRV_NoButtons == 0) {
        for (int i = 1; i < st.buttons.count; ++i)
            if (commands_[i])
                commands_[i]->show();
        if (QRV_HelpCommand != 0)
            commands_[QRV_HelpButtonIndex]->show();
    }
    platform::SetWindowRectTwips(this, s.windowTwips);
    PlaceBody();
    SetLabelAlignment(s.labelAlignment);
    labelBox_->setFont(s.labelFont);
    labelBox_->setText(s.labelCaption);
    if (s.labelScrolled) {
        UseScrollArea(true, QRect(s.labelGeometry.x(), s.labelGeometry.y(), s.labelWidth,
                                  s.labelGeometry.height()));
    } else {
        labelBox_->setGeometry(s.labelGeometry);
    }
    PictureForBmp(64)->hide();
    if (!QRV_Icon_FileName.isEmpty() && st.userIconShown) {
        imageUserLoaded_->show();
    } else if (QLabel *img = ImageOther(QRV_Icon_Which)) {
        img->show();
    } else if (QLabel *pic = PictureForBmp(st.iconSlot)) {
        pic->move(s.iconPos);
        pic->show();
    }
    shape1_->setGeometry(s.separatorGeometry);
    if (s.panelShown) {
        labelBox_->hide();
        panel3DBox_->show();
    }
    DrawFrameLines();
    aboutMode_ = false;
}
