/*
 * Compares the space a caption needs in the control's own font with the rectangle it is drawn in.
 * RoomOf reduces a 3D control, a label or a button to one common description, and MeasureCaption
 * turns that into the pixels missing in width and height. Two passes over a window's descendants
 * build on this: one lists the misfits, the other widens one-line controls. Nothing is cached, so
 * a result holds only for the font and geometry of that moment.
 */
#include "platform/captionfit.h"

#include "platform/sscontrol.h"
#include "platform/threedpaint.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// Room left between a control and its parent's edge when it grows.
constexpr int kParentMargin = 2;

// Only the size of rect matters to the measuring, not its position; alignment decides which way a
// control grows.
struct Room {
    QString text;
    QRect rect;
    bool wraps = false;
    int depth = 0; // pixels a 3D text style adds beside and below the text
    Qt::Alignment alignment = Qt::AlignLeft;
};

// False means no caption to measure: another class, empty text, rich text or a label with a
// pixmap. The room may be partly filled by then and must be ignored.
bool RoomOf(const QWidget *w, Room *room) {
    if (const auto *control = dynamic_cast<const SSControl *>(w)) {
        room->text = threed::StripMnemonic(control->CaptionText());
        room->rect = control->CaptionRect();
        room->wraps = control->CaptionWraps();
        room->depth = threed::Font3DDepth(control->Font3D());
        room->alignment = room->wraps ? Qt::AlignHCenter : Qt::AlignLeft;
        return !room->text.isEmpty();
    }
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return false;
        room->text = label->buddy() ? threed::StripMnemonic(label->text()) : label->text();
        const int m = label->margin() + std::max(label->indent(), 0);
        room->rect = label->contentsRect().adjusted(m, m, -m, -m);
        room->wraps = label->wordWrap();
        room->alignment = label->alignment() & Qt::AlignHorizontal_Mask;
        return !room->text.isEmpty();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        room->text = threed::StripMnemonic(button->text());
        if (room->text.isEmpty())
            return false;
        // The style's own frame and padding around the text of a plain button.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QFontMetrics fm = button->fontMetrics();
        const QSize text(fm.horizontalAdvance(room->text), fm.height());
        const QSize needed =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
        // The style answers with a whole button size, so taking the text off leaves the padding.
        // An odd pixel goes to the right: 19 splits into 9 and 10.
        const QSize pad = needed - text;
        room->rect =
            button->rect().adjusted(pad.width() / 2, 0, -(pad.width() - pad.width() / 2), 0);
        room->alignment = Qt::AlignHCenter;
        return true;
    }
    return false;
}

} // namespace

bool MeasureCaption(const QWidget *w, CaptionFit *fit) {
    Room room;
    if (!RoomOf(w, &room))
        return false;
    const QFontMetrics fm = w->fontMetrics();
    fit->text = room.text;
    fit->wraps = room.wraps;
    int widest = 0;
    int lines = 0;
    for (const QString &line : room.text.split(u'\n')) {
        if (!room.wraps) {
            widest = std::max(widest, fm.horizontalAdvance(line));
            ++lines;
            continue;
        }
        // A wrapped caption fits when no word is broken and all lines show.
        for (const QString &word : line.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
        // The rectangle is so tall that only its width limits the text, and a blank line is
        // measured as a space to give it a height. The height is rounded to whole lines: 31 pixels
        // at a spacing of 16 give (31 + 8) / 16 = 2.
        const QRect laid =
            fm.boundingRect(QRect(0, 0, std::max(room.rect.width(), 1), 100000), Qt::TextWordWrap,
                            line.isEmpty() ? QStringLiteral(" ") : line);
        lines += std::max(1, (laid.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    }
    fit->widthShort = widest + room.depth - room.rect.width();
    // The first line takes the font height, each further one the line spacing: height 15, spacing
    // 16 and depth 2 make 33 for two lines.
    const int height = fm.height() + (lines - 1) * fm.lineSpacing() + room.depth;
    fit->heightShort = height - room.rect.height();
    return true;
}

QList<CaptionMisfit> FindCaptionMisfits(const QWidget *window) {
    QList<CaptionMisfit> misfits;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        CaptionFit fit;
        // isVisibleTo asks what would show if the window were shown, so this also works before it
        // appears.
        if (!w->isVisibleTo(window) || !MeasureCaption(w, &fit) || fit.Fits())
            continue;
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        misfits.append({name, fit});
    }
    return misfits;
}

void GrowToCaptions(QWidget *window) {
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A caption that wraps never grows its control: it is not measured
        // (a long message's label would be split into every line it has).
        Room room;
        if (!w->parentWidget() || !RoomOf(w, &room) || room.wraps)
            continue;
        CaptionFit fit;
        if (!MeasureCaption(w, &fit) || fit.widthShort <= 0)
            continue;
        QRect g = w->geometry();
        const int grow = fit.widthShort;
        // When centred, 5 missing pixels add 2 on the left and 3 on the right.
        if (room.alignment & Qt::AlignRight)
            g.setLeft(g.left() - grow);
        else if (room.alignment & Qt::AlignHCenter)
            g.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else
            g.setRight(g.right() + grow);
        const QRect inside =
            w->parentWidget()->rect().adjusted(kParentMargin, 0, -kParentMargin, 0);
        // A control wider than the space between the margins is cut to it, so its caption may
        // still run over; otherwise it keeps its new width and is shifted back inside.
        if (g.width() > inside.width())
            g = QRect(inside.left(), g.top(), inside.width(), g.height());
        else if (g.right() > inside.right())
            g.moveRight(inside.right());
        else if (g.left() < inside.left())
            g.moveLeft(inside.left());
        w->setGeometry(g);
    }
}

} // namespace platform
