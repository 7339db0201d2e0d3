#include "engine/captionbar.h"

#include "platform/threedpaint.h"

#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
const QColor kActiveCaption{0, 0, 128};
const QColor kInactiveCaption{128, 128, 128};

// The bar as a screen reader reads it: a title bar with the caption, whose
// action opens the system menu (Move, Close) as the box at its left does.
class AccessibleCaptionBar : public QAccessibleWidget {
  public:
    explicit AccessibleCaptionBar(CaptionBar *bar)
        : QAccessibleWidget(bar, QAccessible::TitleBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Bar()->Caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override {
        if (actionName != showMenuAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The menu pops up from the event loop, not inside the caller's request.
        CaptionBar *bar = Bar();
        QMetaObject::invokeMethod(
            bar,
            [bar] {
                emit bar->MenuBoxPressed(
                    bar->mapToGlobal(bar->MenuBoxRect().bottomLeft() + QPoint(0, 1)));
            },
            Qt::QueuedConnection);
    }

  private:
    CaptionBar *Bar() const { return static_cast<CaptionBar *>(widget()); }
};

QAccessibleInterface *CaptionBarFactory(const QString &, QObject *object) {
    if (auto *bar = qobject_cast<CaptionBar *>(object))
        return new AccessibleCaptionBar(bar);
    return nullptr;
}

} // namespace

CaptionBar::CaptionBar(QWidget *parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(&CaptionBarFactory);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setFocusPolicy(Qt::NoFocus);
}

int CaptionBar::BarHeightPixels() {
    // 18 pixels at 96 DPI, the height of the classic dialog caption.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qMax(18, qRound(18.0 * dpi / 96.0));
}

void CaptionBar::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CaptionBar::SetNote(const QString &note) {
    if (note == note_)
        return;
    note_ = note;
    update();
}

QRect CaptionBar::MenuBoxRect() const {
    return QRect(0, 0, height(), height());
}

void CaptionBar::paintEvent(QPaintEvent *) {
    namespace td = platform::threed;
    QPainter p(this);
    // Without a window manager nothing reports activation; the message that
    // holds the program's modal loop is then the window the user answers.
    const QWidget *w = window();
    const bool active = w->isActiveWindow() || !w->isVisible() ||
                        (!QApplication::activeWindow() && QApplication::activeModalWidget() == w);
    p.fillRect(rect(), active ? kActiveCaption : kInactiveCaption);

    // The system-menu box: a grey raised square holding the short bar of the
    // space key, the sign that Alt+Space opens the menu.
    const QRect box = MenuBoxRect();
    p.fillRect(box, td::kFace);
    td::DrawBevel(p, box, 1, true);
    p.setPen(td::kDark);
    p.drawLine(box.right(), box.top(), box.right(), box.bottom());
    const int bw = qMax(6, box.width() * 11 / 18);
    const int bh = qMax(2, box.height() / 6);
    const QRect bar(box.left() + (box.width() - bw) / 2, box.top() + (box.height() - bh) / 2, bw,
                    bh);
    p.fillRect(bar.translated(1, 1), td::kShadow);
    p.fillRect(bar, td::kHighlight);
    p.setPen(td::kDark);
    p.drawRect(bar.adjusted(0, 0, -1, -1));

    // The title, centred in the rest of the bar and elided when too long.
    QRect textRect = rect().adjusted(box.width() + 4, 0, -4, 0);
    p.setPen(Qt::white);
    p.setFont(font());
    if (!note_.isEmpty()) {
        const int noteWidth = fontMetrics().horizontalAdvance(note_);
        p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, note_);
        // The title keeps its centre but stays clear of the note on both sides.
        textRect.adjust(noteWidth + 6, 0, -(noteWidth + 6), 0);
    }
    const QString shown =
        fontMetrics().elidedText(caption_, Qt::ElideRight, qMax(0, textRect.width()));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void CaptionBar::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    if (MenuBoxRect().contains(e->position().toPoint())) {
        emit MenuBoxPressed(mapToGlobal(MenuBoxRect().bottomLeft() + QPoint(0, 1)));
        return;
    }
    emit DragRequested();
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && MenuBoxRect().contains(e->position().toPoint()))
        emit MenuBoxDoubleClicked();
}

void CaptionBar::changeEvent(QEvent *e) {
    if (e->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(e);
}
