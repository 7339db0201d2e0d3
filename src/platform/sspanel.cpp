#include "platform/sspanel.h"

#include "platform/textmetrics.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Space between the inside of the bevels and the caption, pixels.
constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 1;

quint64 nextDockOrder = 1;
// Set while docked panels are being placed, so the resize events that the
// placing causes do not start another round.
bool docking = false;

int AlignmentFlags(int alignment) {
    static const int horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// Places every docked panel of a parent: full width, stacked from the edge
// in the order they were docked; hidden panels take no room.
void DockAll(QWidget *parent) {
    if (!parent || docking)
        return;
    std::vector<SSPanel *> panels;
    for (QObject *o : parent->children()) {
        auto *panel = qobject_cast<SSPanel *>(o);
        if (panel && panel->Align() != 0 && !panel->isHidden() && !panel->isWindow())
            panels.push_back(panel);
    }
    std::stable_sort(panels.begin(), panels.end(), [](const SSPanel *a, const SSPanel *b) {
        return a->property("ssDockOrder").toULongLong() < b->property("ssDockOrder").toULongLong();
    });
    docking = true;
    int top = 0;
    int bottom = parent->height();
    for (SSPanel *panel : panels) {
        const int h = panel->height();
        if (panel->Align() == 1) {
            panel->setGeometry(0, top, parent->width(), h);
            top += h;
        } else {
            bottom -= h;
            panel->setGeometry(0, bottom, parent->width(), h);
        }
    }
    docking = false;
}

} // namespace

SSPanel::SSPanel(QWidget *parent) : QWidget(parent), SSControl(this) {
    setFocusPolicy(Qt::NoFocus);
}

void SSPanel::SetCaption(const QString &caption) {
    // The kit's panel holds a limited caption; callers detect the loss by
    // comparing lengths, so the rest is dropped rather than refused.
    // A cut between the two halves of a character would leave half of it.
    qsizetype keep = std::min<qsizetype>(caption.size(), kCaptionCapacity);
    if (keep < caption.size() && keep > 0 && caption[keep - 1].isHighSurrogate() &&
        caption[keep].isLowSurrogate())
        --keep;
    SSControl::SetCaption(caption.left(keep));
}

void SSPanel::SetAlignment(int alignment) {
    if (alignment < 0 || alignment > 8 || alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void SSPanel::SetBevelOuter(int style) {
    if (style < 0 || style > 2 || style == bevelOuter_)
        return;
    const bool wasPressed = IsPressedToggle();
    bevelOuter_ = style;
    ApplyAutoSize();
    update();
    if (IsPressedToggle() != wasPressed) {
        QAccessible::State changed;
        changed.pressed = changed.checked = true;
        AnnounceStates(changed);
    }
}

void SSPanel::SetBevelInner(int style) {
    if (style < 0 || style > 2 || style == bevelInner_)
        return;
    bevelInner_ = style;
    ApplyAutoSize();
    update();
}

void SSPanel::SetBevelWidth(int pixels) {
    if (pixels < 0 || pixels > 30 || pixels == bevelWidth_)
        return;
    bevelWidth_ = pixels;
    ApplyAutoSize();
    update();
}

void SSPanel::SetBorderWidth(int pixels) {
    if (pixels < 0 || pixels > 30 || pixels == borderWidth_)
        return;
    borderWidth_ = pixels;
    ApplyAutoSize();
    update();
}

void SSPanel::SetAutoSize(int mode) {
    if (mode < 0 || mode > 3)
        return;
    autoSize_ = mode;
    ApplyAutoSize();
}

void SSPanel::SetAlign(int align) {
    if (align < 0 || align > 2 || align == align_)
        return;
    QWidget *p = parentWidget();
    if (p && align_ == 0)
        p->installEventFilter(this);
    if (p && align == 0)
        p->removeEventFilter(this);
    align_ = align;
    dockOrder_ = align == 0 ? 0 : nextDockOrder++;
    setProperty("ssDockOrder", QVariant::fromValue(dockOrder_));
    ApplyDocking();
}

void SSPanel::SetUseMnemonic(bool use) {
    if (use == useMnemonic_)
        return;
    useMnemonic_ = use;
    UpdateShortcut();
    ApplyAutoSize();
    update();
    AnnounceName();
}

void SSPanel::SetActsAsToggle(bool on) {
    if (on == actsAsToggle_)
        return;
    actsAsToggle_ = on;
    QAccessible::State changed;
    changed.checkable = changed.checked = changed.pressed = true;
    AnnounceStates(changed);
}

bool SSPanel::IsPressedToggle() const {
    return actsAsToggle_ && bevelOuter_ == threed::kBevelInset;
}

QAccessible::Role SSPanel::AccessibleRole() const {
    if (actsAsToggle_)
        return QAccessible::Button;
    for (const QObject *o : children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w && !w->isWindow())
            return QAccessible::Grouping;
    }
    return Caption().isEmpty() ? QAccessible::Grouping : QAccessible::StaticText;
}

void SSPanel::AddAccessibleStates(QAccessible::State &state) const {
    if (!actsAsToggle_)
        return;
    state.checkable = true;
    state.checked = state.pressed = IsPressedToggle();
}

QString SSPanel::AccessibleAction() const {
    return actsAsToggle_ ? QAccessibleActionInterface::toggleAction() : QString();
}

void SSPanel::QueueAccessibleAction() {
    if (!actsAsToggle_)
        return;
    // From the event loop, as a click comes: the dialog's handler may open a
    // modal window, which must not hold the screen reader's call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isEnabled())
                emit Click();
        },
        Qt::QueuedConnection);
}

int SSPanel::InsetPixels() const {
    return (bevelOuter_ ? bevelWidth_ : 0) + borderWidth_ + (bevelInner_ ? bevelWidth_ : 0);
}

QRect SSPanel::InnerRect() const {
    const int i = InsetPixels();
    return rect().adjusted(i, i, -i, -i);
}

QRect SSPanel::CaptionRect() const {
    // The text's room and, around it, the room of its 3D copies.
    const int d = threed::Font3DDepth(Font3D());
    return rect().marginsRemoved(TextMargins()).adjusted(-d, -d, d, d);
}

QMargins SSPanel::TextMargins() const {
    // The 3D copies of the text are drawn beside it, so they need room too.
    const int d = threed::Font3DDepth(Font3D());
    const int i = InsetPixels();
    return QMargins(i + kTextMarginX + d, i + kTextMarginY + d, i + kTextMarginX + d,
                    i + kTextMarginY + d);
}

void SSPanel::ActivateByAccessKey() {
    QWidget *w = nextInFocusChain();
    while (w && w != this) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            w->window() == window()) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

void SSPanel::Relayout() {
    if (applying_)
        return;
    ApplyAutoSize();
    ApplyDocking();
}

void SSPanel::CaptionChanged() {
    UpdateShortcut();
    ApplyAutoSize();
    AnnounceName();
}

void SSPanel::UpdateShortcut() {
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    const QKeySequence key = AccessKeySequence();
    if (key.isEmpty())
        return;
    shortcutId_ = grabShortcut(key);
    setShortcutEnabled(shortcutId_, isEnabled());
}

bool SSPanel::event(QEvent *e) {
    if (e->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(e);
        if (se->shortcutId() == shortcutId_ && shortcutId_ != 0) {
            // Two controls with the same key: the other one gets the focus
            // through its own shortcut; the panel has nothing to guess.
            if (!se->isAmbiguous())
                ActivateByAccessKey();
            return true;
        }
    }
    // Showing or hiding a docked panel gives its room to the others or takes it.
    const QEvent::Type type = e->type();
    if (type != QEvent::ShowToParent && type != QEvent::HideToParent)
        return QWidget::event(e); // a handler may delete the panel: touch nothing after
    const bool handled = QWidget::event(e);
    if (align_ != 0)
        ApplyDocking();
    return handled;
}

void SSPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), BackColor());
    int edge = 0;
    if (bevelOuter_ != threed::kBevelNone) {
        threed::DrawBevel(p, rect(), bevelWidth_, bevelOuter_ == threed::kBevelRaised);
        edge += bevelWidth_;
    }
    edge += borderWidth_;
    if (bevelInner_ != threed::kBevelNone)
        threed::DrawBevel(p, rect().adjusted(edge, edge, -edge, -edge), bevelWidth_,
                          bevelInner_ == threed::kBevelRaised);
    if (Caption().isEmpty())
        return;
    const QRect inner = InnerRect();
    p.setClipRect(inner);
    p.setFont(font());
    threed::Draw3DText(p, rect().marginsRemoved(TextMargins()),
                       AlignmentFlags(alignment_) | Qt::TextWordWrap, DisplayCaption(), Font3D(),
                       isEnabled(), ForeColor(), true);
}

void SSPanel::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    if (applying_)
        return;
    ApplyAutoSize();
    ApplyDocking();
}

void SSPanel::mousePressEvent(QMouseEvent *e) {
    int button = 0;
    switch (e->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                      (m & Qt::AltModifier ? 4 : 0);
    pressed_ = e->button() == Qt::LeftButton;
    const QPoint pos = e->position().toPoint();
    // A handler may close or delete the window; touch nothing after it if so.
    QPointer<SSPanel> self(this);
    emit MouseDown(button, shift, PixelsToTwipsX(pos.x()), PixelsToTwipsY(pos.y()));
    if (self)
        e->accept();
}

void SSPanel::mouseReleaseEvent(QMouseEvent *e) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void SSPanel::childEvent(QChildEvent *e) {
    QWidget::childEvent(e);
    if (autoSize_ == 3 && (e->added() || e->polished()))
        QMetaObject::invokeMethod(
            this, [this] { ApplyAutoSize(); }, Qt::QueuedConnection);
}

bool SSPanel::eventFilter(QObject *watched, QEvent *e) {
    if (watched == parentWidget() && align_ != 0 && e->type() == QEvent::Resize)
        ApplyDocking();
    return QWidget::eventFilter(watched, e);
}

void SSPanel::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && shortcutId_ != 0)
        setShortcutEnabled(shortcutId_, isEnabled());
    else if (e->type() == QEvent::FontChange)
        ApplyAutoSize();
    else if (e->type() == QEvent::ParentAboutToChange && align_ != 0 && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (e->type() == QEvent::ParentChange && align_ != 0 && parentWidget()) {
        parentWidget()->installEventFilter(this);
        ApplyDocking();
    }
}

void SSPanel::ApplyAutoSize() {
    if (applying_ || autoSize_ == 0)
        return;
    applying_ = true;
    if (autoSize_ == 3) {
        QWidget *only = nullptr;
        int count = 0;
        for (QObject *o : children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow()) {
                only = w;
                ++count;
            }
        }
        if (count == 1)
            only->setGeometry(InnerRect());
    } else {
        // Measured inside the same margins the caption is painted in, the 3D
        // copies' room included, so the text never wraps into a clipped line.
        const TextMeasurer &m = Measurer();
        const QString text = useMnemonic_ ? threed::StripMnemonic(Caption()) : Caption();
        const QMargins margins = TextMargins();
        if (autoSize_ == 1) {
            const int w = TwipsToPixelsX(m.TextWidth(font(), text));
            resize(w + margins.left() + margins.right(), height());
        } else {
            const int wrapPx = std::max(1, width() - margins.left() - margins.right());
            const int h = TwipsToPixelsY(m.WrappedTextHeight(font(), text, PixelsToTwipsX(wrapPx)));
            resize(width(), h + margins.top() + margins.bottom());
        }
    }
    applying_ = false;
    ApplyDocking();
}

void SSPanel::ApplyDocking() {
    if (align_ != 0)
        DockAll(parentWidget());
}

} // namespace platform
