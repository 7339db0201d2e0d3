#include "dialogs/form3dmessageedit.h"

#include "engine/quorvel.h"
#include "help/helpcommands.h"
#include "platform/fonts.h"
#include "platform/formkit.h"
#include "platform/linebreaks.h"
#include "platform/look3d.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbnum.h"
#include "platform/winhelp.h"
#include "util/handover.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>

namespace {

constexpr int kButtonGap = 150;

QWidget *MakeTextBox(QWidget *parent) {
    return new QPlainTextEdit(parent);
}

// The available screen in twips, where the editor must stay visible.
QRect ScreenTwips(const QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect px = screen->availableGeometry();
    return QRect(platform::PixelsToTwipsX(px.x()), platform::PixelsToTwipsY(px.y()),
                 platform::PixelsToTwipsX(px.width()), platform::PixelsToTwipsY(px.height()));
}

} // namespace

QRect MessageEditorRect(int left, int bottom, int width, int height) {
    return QRect(left + 50, bottom + 690 - height, width + 50, height);
}

QRect KeepInsideScreen(const QRect &window, const QRect &screen) {
    if (screen.isEmpty())
        return window;
    QRect r(window.topLeft(), QSize(std::min(window.width(), screen.width()),
                                    std::min(window.height(), screen.height())));
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}

std::array<QRect, 5> MessageEditButtonRow(int panelWidth, int panelHeight, int w, int h) {
    const int top = vb::RoundToInt((panelHeight - h) / 2.0);
    const int centre = vb::RoundToInt(panelWidth / 2.0);
    const int half = vb::RoundToInt(w / 2.0);
    const int okLeft = centre - half;
    const int undoLeft = okLeft - w - kButtonGap;
    const int clearLeft = undoLeft - w - kButtonGap;
    const int cancelLeft = centre + half + kButtonGap;
    const int helpLeft = cancelLeft + w + kButtonGap;
    std::array<QRect, 5> row;
    const int lefts[5] = {clearLeft, undoLeft, okLeft, cancelLeft, helpLeft};
    for (int i = 0; i < 5; ++i)
        row[i] = QRect(lefts[i], top, w, h);
    return row;
}

QString EditedMessageText(const QString &boxText, const QString &original) {
    QString lineBreak = QStringLiteral("\r\n");
    const qsizetype at = original.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (at >= 0) {
        if (original.mid(at, 2) == QStringLiteral("\r\n"))
            lineBreak = QStringLiteral("\r\n");
        else
            lineBreak = original.at(at);
    }
    QString text = platform::ToLineFeeds(boxText);
    text.replace(QLatin1Char('\n'), lineBreak);
    return text;
}

QFont MessageEditorFont(const QFont &design, const QString &name, double size, bool notBold,
                        bool italic) {
    QFont font = design;
    if (!name.isEmpty())
        font.setFamily(platform::SubstituteFontName(name));
    if (size != 0)
        font.setPointSizeF(size);
    font.setBold(!notBold);
    font.setItalic(italic);
    return font;
}

Form3DMessageEdit::Form3DMessageEdit(QWidget *parent) : QDialog(parent) {
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DMessageEdit"));
    // The form has no title text; a screen reader still needs to know what it is.
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("Message Editor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    help::InstallHelpKey(this, kMessageEditHelpContext);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::threed::kFace);
    setPalette(pal);
    setAutoFillBackground(true);

    // Everything is placed from the window's size, when it is laid out.
    using enum platform::FormPart;
    using platform::kPlacedAtRunTime;
    const platform::FormControl rows[] = {
        {Panel, "Panel3D1", "", kPlacedAtRunTime, "", Panel3D1},
        {Widget, "Text1", "Panel3D1", kPlacedAtRunTime, "", Text1, platform::kOwnLook, MakeTextBox},
        {Panel, "Panel3D2", "", kPlacedAtRunTime, "", Panel3D2},
        {Command, "Command1(0)", "Panel3D2", kPlacedAtRunTime, "Cle&ar", Command1[0]},
        {Command, "Command1(1)", "Panel3D2", kPlacedAtRunTime, "&Undo", Command1[1]},
        {Command, "Command1(2)", "Panel3D2", kPlacedAtRunTime, "&OK", Command1[2]},
        {Command, "Command1(3)", "Panel3D2", kPlacedAtRunTime, "&Cancel", Command1[3]},
        {Command, "Command1(4)", "Panel3D2", kPlacedAtRunTime, "&Help", Command1[4]},
    };
    platform::BuildForm(this, rows);

    Panel3D1->SetBevelOuter(1);
    Panel3D1->SetAutoSize(3);
    Text1->setAccessibleName(QStringLiteral("Message"));
    Text1->setTabChangesFocus(true);
    Text1->installEventFilter(this);
    for (int i = 0; i < 5; ++i)
        connect(Command1[i], &QAbstractButton::clicked, this, [this, i] { Command1Click(i); });
    // Text1, OK, Cancel, Clear, Help, Undo.
    setTabOrder(Text1, Command1[2]);
    setTabOrder(Command1[2], Command1[3]);
    setTabOrder(Command1[3], Command1[0]);
    setTabOrder(Command1[0], Command1[4]);
    setTabOrder(Command1[4], Command1[1]);

    // The main window may sit near a screen edge; an editor partly off the
    // screen would hide its buttons.
    placement_ = KeepInsideScreen(
        MessageEditorRect(MessageEditLeft, MessageEditBottom, MessageEditWidth, MessageEditHeight),
        ScreenTwips(this));
    platform::SetWindowRectTwips(this, placement_);

    // Loaded as the initial text, so the text box's undo never goes back past it.
    original_ = MessageEditText;
    Text1->setPlainText(platform::ToLineFeeds(original_));
    Text1->setFont(MessageEditorFont(Text1->font(), QRV_FontName, QRV_FontSize,
                                     QRV_FontNotBold != VbFalse, QRV_FontItalic != VbFalse));
    ArrangeControls();
    Text1->setFocus();
    // Also before the window is active: a window manager may give the focus late.
    Text1->moveCursor(QTextCursor::End);
}

void Form3DMessageEdit::ArrangeControls() {
    const int clientWidth = platform::PixelsToTwipsX(width());
    const int clientHeight = platform::PixelsToTwipsY(height());
    Panel3D2->SetTwipsGeometry(QRect(0, clientHeight - kMessageEditButtonPanelHeight, clientWidth,
                                     kMessageEditButtonPanelHeight));
    Panel3D1->SetTwipsGeometry(
        QRect(0, 0, clientWidth, std::max(0, clientHeight - kMessageEditButtonPanelHeight)));
    const auto row = MessageEditButtonRow(clientWidth, kMessageEditButtonPanelHeight,
                                          kMessageEditButtonWidth, kMessageEditButtonHeight);
    for (int i = 0; i < 5; ++i)
        Command1[i]->SetTwipsGeometry(row[i]);
}

void Form3DMessageEdit::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    if (Panel3D2)
        ArrangeControls();
}

void Form3DMessageEdit::showEvent(QShowEvent *event) {
    // The window's frame is known only once the shown window has one; the
    // placement is of the frame, so it is applied again then, the frame's
    // size taken off.
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (platform::WindowRectTwips(this) != placement_)
            platform::SetWindowRectTwips(this, placement_);
    });
}

bool Form3DMessageEdit::eventFilter(QObject *watched, QEvent *event) {
    // The caret goes to the end whenever the text box gets the focus, so typing
    // goes on where the message ends.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1->moveCursor(QTextCursor::End);
    return QDialog::eventFilter(watched, event);
}

void Form3DMessageEdit::Command1Click(int index) {
    switch (index) {
    case 0: {
        // Removed as an edit rather than replaced, so that Undo brings it back.
        QTextCursor cursor(Text1->document());
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        Text1->setFocus();
        break;
    }
    case 1:
        Text1->undo();
        break;
    case 2:
        MessageEditText = EditedMessageText(Text1->toPlainText(), original_);
        accept();
        break;
    case 3:
        // Esc and the window's close land here too (QDialog's reject): nothing is handed back.
        reject();
        break;
    case 4:
        platform::ShowHelp(platform::HELP_CONTEXT, kMessageEditHelpContext);
        break;
    default:
        break;
    }
}

DialogOutcome RunMessageEditor(QWidget *owner) {
    Form3DMessageEdit editor(owner);
    return OutcomeOf(editor.exec(), false);
}
