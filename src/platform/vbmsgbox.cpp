#include "platform/vbmsgbox.h"

#include "platform/linebreaks.h"
#include "platform/msgboxcodes.h"
#include "platform/programs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::Icon IconFor(int icon) {
    switch (icon) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

VbMsgBoxPlan DecodeVbMsgBoxType(int type) {
    VbMsgBoxPlan plan;
    // The type code is a 16-bit Integer; only its low bits carry meaning here.
    const int bits = type & 0xFFFF;
    const int set = bits & 0x0F;
    // 6 and 7 (and 8..15) name no button set on this box: VB's box falls back to
    // the plain OK box rather than showing a box that cannot be closed.
    const ButtonSetCodes &buttons = ButtonSetOf(set);
    plan.buttons = QList<int>(buttons.codes.begin(), buttons.codes.begin() + buttons.count);

    const int icon = bits & 0xF0;
    plan.icon = (icon == 16 || icon == 32 || icon == 48 || icon == 64) ? icon : 0;

    // 0, 256, 512 pick the first, second, third button; a button the set does
    // not have (and the undefined 768) leaves the first as the default.
    const int wanted = (bits & 0x0F00) >> 8;
    plan.defaultIndex = wanted < plan.buttons.size() ? wanted : 0;

    // Esc (and the window's close box) answers Cancel where there is one, OK
    // where OK stands alone; Abort/Retry/Ignore and Yes/No must be answered.
    if (plan.buttons.contains(VbCancel))
        plan.escapeCode = VbCancel;
    else if (plan.buttons == QList<int>{VbOK})
        plan.escapeCode = VbOK;
    else
        plan.escapeCode = 0;

    plan.systemModal = (bits & 0x1000) != 0;
    return plan;
}

QString VbButtonCaption(int code) {
    switch (code) {
    case VbOK:
        return QStringLiteral("OK");
    case VbCancel:
        return QStringLiteral("Cancel");
    case VbAbort:
        return QStringLiteral("&Abort");
    case VbRetry:
        return QStringLiteral("&Retry");
    case VbIgnore:
        return QStringLiteral("&Ignore");
    case VbYes:
        return QStringLiteral("&Yes");
    case VbNo:
        return QStringLiteral("&No");
    default:
        return QString();
    }
}

QString VbIconName(int icon) {
    switch (icon) {
    case 16:
        return QStringLiteral("Stop");
    case 32:
        return QStringLiteral("Question");
    case 48:
        return QStringLiteral("Exclamation");
    case 64:
        return QStringLiteral("Information");
    default:
        return QString();
    }
}

QString VbDefaultTitle() {
    QString name = QGuiApplication::applicationDisplayName();
    if (name.trimmed().isEmpty())
        name = ProgramExeName();
    return name;
}

QMessageBox *CreateVbMsgBox(const QString &prompt, int type, const QString &title,
                            QWidget *parent) {
    const VbMsgBoxPlan plan = DecodeVbMsgBoxType(type);
    auto *box = new QMessageBox(parent);
    // The prompt is the caller's text, never markup: "<b>" stays "<b>".
    box->setTextFormat(Qt::PlainText);
    // VB passes the prompt with lines ended by CR LF, CR or LF; the label wants LF.
    box->setText(ToLineFeeds(prompt));
    box->setWindowTitle(title.isEmpty() ? VbDefaultTitle() : title);
    box->setIcon(IconFor(plan.icon));
    // Qt's box shows the icon as an unnamed picture; a screen reader says
    // which one it is.
    if (auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setAccessibleName(VbIconName(plan.icon));
        icon->setAccessibleDescription(VbIconName(plan.icon));
    }

    // Every button gets the action role: roles would let the button box reorder
    // them by platform convention and let QMessageBox guess an Esc button (No
    // in a Yes/No box), and VB's order and Esc rule must hold everywhere.
    QList<QPushButton *> buttons;
    for (int code : plan.buttons) {
        QPushButton *b = box->addButton(VbButtonCaption(code), QMessageBox::ActionRole);
        b->setProperty("vbCode", code);
        buttons.append(b);
    }
    box->setDefaultButton(buttons.at(plan.defaultIndex));
    // The button row itself takes no focus: Tab would stop on it between the
    // last button and the first, and a screen reader would meet an unnamed
    // panel there. It hands the focus to its first button as its proxy, and a
    // proxy takes over the policy set on it, so the proxy goes first.
    if (auto *row = box->findChild<QDialogButtonBox *>()) {
        row->setFocusProxy(nullptr);
        row->setFocusPolicy(Qt::NoFocus);
    }
    if (plan.escapeCode != 0)
        box->setEscapeButton(buttons.at(plan.buttons.indexOf(plan.escapeCode)));

    // System modal here means application modal and above every other window.
    box->setWindowModality(Qt::ApplicationModal);
    if (plan.systemModal)
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setProperty("vbEscapeCode", plan.escapeCode);
    box->setProperty("vbDefaultCode", plan.buttons.at(plan.defaultIndex));
    return box;
}

int VbMsgBox(const QString &prompt, int type, const QString &title) {
    // Owned by the active window, as VB's box is, so it stacks above it; held
    // through a guard because the owner may go away while the box runs.
    QPointer<QMessageBox> box = CreateVbMsgBox(prompt, type, title, QApplication::activeWindow());
    const int escapeCode = box->property("vbEscapeCode").toInt();
    const int defaultCode = box->property("vbDefaultCode").toInt();
    box->exec();
    // The owner was destroyed while the box ran, and the box with it: nothing
    // was chosen, so the answer is what closing the box would give.
    if (!box)
        return escapeCode ? escapeCode : defaultCode;
    int code = 0;
    if (QAbstractButton *clicked = box->clickedButton())
        code = clicked->property("vbCode").toInt();
    // A box closed without a button (only possible where Esc is allowed) answers
    // like Esc; failing that, like the default button.
    if (code == 0)
        code = escapeCode ? escapeCode : defaultCode;
    delete box.data();
    return code;
}

void VbMsgBoxStatement(const QString &prompt, int type, const QString &title) {
    VbMsgBox(prompt, type, title);
}

} // namespace platform
