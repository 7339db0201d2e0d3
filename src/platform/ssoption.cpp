#include "platform/ssoption.h"

#include "platform/threedpaint.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace platform {
namespace {

constexpr const char *kGroupName = "ssOptionGroup";

// The exclusive group of the options in one container, made on first need.
// Qt's auto-exclusive buttons would also count the options of every panel
// nested inside the container, so each container gets a group of its own.
QButtonGroup *GroupOf(QWidget *container) {
    auto *group =
        container->findChild<QButtonGroup *>(QLatin1String(kGroupName), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(QLatin1String(kGroupName));
    }
    return group;
}

} // namespace

SSOption::SSOption(QWidget *parent) : SSButton(parent) {
    setCheckable(true);
    JoinGroup();
    connect(this, &QAbstractButton::toggled, this, &SSOption::UpdateGroupFocusPolicy);
}

void SSOption::SetValue(bool value) {
    if (value) {
        // Being cleared by the group raises no Click: only the newly selected
        // option reports, as VB does.
        setChecked(true);
        emit Click();
        return;
    }
    if (!isChecked())
        return;
    // An exclusive group keeps its selection against setChecked(false); the
    // program may clear it all the same.
    QButtonGroup *g = group();
    if (g)
        g->setExclusive(false);
    setChecked(false);
    if (g)
        g->setExclusive(true);
}

void SSOption::JoinGroup() {
    QWidget *container = parentWidget();
    QButtonGroup *wanted = container ? GroupOf(container) : nullptr;
    if (group() == wanted)
        return;
    if (group())
        group()->removeButton(this);
    if (wanted)
        wanted->addButton(this);
}

void SSOption::MoveInGroup(bool forward) {
    // Follow the tab order, so the arrows go the way the window arranged the
    // group, and skip what the user cannot reach.
    QWidget *w = forward ? nextInFocusChain() : previousInFocusChain();
    while (w && w != this) {
        auto *option = qobject_cast<SSOption *>(w);
        if (option && option->parentWidget() == parentWidget() && option->isVisible() &&
            option->isEnabled()) {
            QPointer<SSOption> target(option);
            option->setFocus(Qt::OtherFocusReason);
            if (target)
                target->click();
            return;
        }
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    }
}

void SSOption::UpdateGroupFocusPolicy() {
    // Tab reaches a group through its selected option only; with nothing
    // selected every option is a tab stop.
    const QList<QAbstractButton *> group =
        this->group() ? this->group()->buttons() : QList<QAbstractButton *>{this};
    bool anySelected = false;
    for (const QAbstractButton *b : group)
        anySelected = anySelected || b->isChecked();
    for (QAbstractButton *b : group)
        b->setFocusPolicy(!anySelected || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SSOption::event(QEvent *e) {
    // A new container means a new group; an option added to a group that
    // already has a selection is no tab stop.
    if (e->type() == QEvent::ParentChange)
        JoinGroup();
    if (e->type() == QEvent::Polish || e->type() == QEvent::ParentChange)
        UpdateGroupFocusPolicy();
    return SSButton::event(e);
}

QRect SSOption::CaptionRect() const {
    return threed::MarkCaptionRect(rect(), threed::MarkSize(this));
}

void SSOption::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(font());
    threed::DrawMarkControl(p, rect(), threed::MarkKind::Option, isChecked(), isEnabled(),
                            hasFocus(), DisplayCaption(), Font3D(), BackColor(), ForeColor());
}

void SSOption::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveInGroup(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveInGroup(true);
        return;
    default:
        SSButton::keyPressEvent(e);
    }
}

void SSOption::focusInEvent(QFocusEvent *e) {
    // Qt sets the group's tab stops on focus by its own rule; ours stands.
    SSButton::focusInEvent(e);
    UpdateGroupFocusPolicy();
}

} // namespace platform
