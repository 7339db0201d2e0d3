#include "platform/threedpaint.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace platform::threed {

void DrawBevel(QPainter &p, const QRect &r, int width, bool raised) {
    const QColor &topLeft = raised ? kHighlight : kShadow;
    const QColor &bottomRight = raised ? kShadow : kHighlight;
    // One-pixel strips drawn ring by ring: crisp at any width, and the two
    // colours meet on the diagonal of each corner as the classic look has it.
    for (int i = 0; i < width; ++i) {
        QRect ring = r.adjusted(i, i, -i, -i);
        if (ring.width() <= 0 || ring.height() <= 0)
            break;
        p.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
        p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
        p.fillRect(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), bottomRight);
        p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), bottomRight);
    }
}

int Font3DDepth(int style) {
    switch (style) {
    case 1:
    case 3:
        return 1;
    case 2:
    case 4:
        return 2;
    default:
        return 0;
    }
}

bool Font3DRaised(int style) {
    return style == 1 || style == 2;
}

void Draw3DText(QPainter &p, const QRect &r, int flags, const QString &text, int style,
                bool enabled, const QColor &fore, bool mnemonic) {
    if (mnemonic)
        flags |= Qt::TextShowMnemonic;
    p.save();
    if (!enabled) {
        // Etched: the classic grey-out, readable on the grey face.
        p.setPen(kHighlight);
        p.drawText(r.translated(1, 1), flags, text);
        p.setPen(kShadow);
        p.drawText(r, flags, text);
        p.restore();
        return;
    }
    const int depth = Font3DDepth(style);
    if (depth > 0) {
        const bool raised = Font3DRaised(style);
        // Light: one pixel of light on one side and of shade on the other.
        // Heavy: the shade is two pixels deep, so the text stands further out
        // (or sinks further in) while the light edge stays a thin rim.
        const QColor &before = raised ? kHighlight : kShadow;
        const QColor &after = raised ? kShadow : kHighlight;
        if (raised) {
            p.setPen(after);
            for (int k = depth; k >= 1; --k)
                p.drawText(r.translated(k, k), flags, text);
            p.setPen(before);
            p.drawText(r.translated(-1, -1), flags, text);
        } else {
            p.setPen(after);
            p.drawText(r.translated(1, 1), flags, text);
            p.setPen(before);
            for (int k = depth; k >= 1; --k)
                p.drawText(r.translated(-k, -k), flags, text);
        }
    }
    p.setPen(fore);
    p.drawText(r, flags, text);
    p.restore();
}

QString StripMnemonic(const QString &caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QChar MnemonicChar(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return QChar();
}

void DrawFocusRect(QPainter &p, const QRect &r) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Every other pixel, like the system's focus rectangle; a dash pattern of a
    // pen would scale with the device pixel ratio and look wrong.
    p.save();
    p.setPen(Qt::NoPen);
    const QColor c = kDark;
    for (int x = r.left(); x <= r.right(); x += 2) {
        p.fillRect(QRect(x, r.top(), 1, 1), c);
        p.fillRect(QRect(x, r.bottom(), 1, 1), c);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        p.fillRect(QRect(r.left(), y, 1, 1), c);
        p.fillRect(QRect(r.right(), y, 1, 1), c);
    }
    p.restore();
}

} // namespace platform::threed

namespace platform::threed {

int MarkSize(const QPaintDevice *device) {
    const int dpi = device ? device->logicalDpiY() : 96;
    return std::max(12, (13 * dpi + 48) / 96);
}

void DrawOptionMark(QPainter &p, const QRect &box, bool value, bool enabled) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF outer = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? kHighlight : kFace);
    p.drawEllipse(inner);
    p.setBrush(Qt::NoBrush);
    // Arcs in 1/16 degrees: the upper-left half is in shade, the lower-right in
    // light, so the circle looks pressed into the face.
    auto arcPair = [&](const QRectF &r, const QColor &upper, const QColor &lower) {
        p.setPen(QPen(upper, 1.0));
        p.drawArc(r, 45 * 16, 180 * 16);
        p.setPen(QPen(lower, 1.0));
        p.drawArc(r, 225 * 16, 180 * 16);
    };
    arcPair(outer, kShadow, kHighlight);
    arcPair(inner, kDark, kFace);
    if (value) {
        const qreal d = box.width() * 0.36;
        const QPointF c = QRectF(box).center();
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? kDark : kShadow);
        p.drawEllipse(c, d / 2, d / 2);
    }
    p.restore();
}

void DrawCheckBox(QPainter &p, const QRect &box, bool value, bool enabled) {
    p.save();
    DrawBevel(p, box, 1, false);
    const QRect inner = box.adjusted(1, 1, -1, -1);
    // Inner ring: black above-left, face below-right, the sunken box of the
    // classic look; the inside is white (face grey when disabled).
    p.fillRect(QRect(inner.left(), inner.top(), inner.width() - 1, 1), kDark);
    p.fillRect(QRect(inner.left(), inner.top(), 1, inner.height() - 1), kDark);
    p.fillRect(QRect(inner.left() + 1, inner.bottom(), inner.width() - 1, 1), kFace);
    p.fillRect(QRect(inner.right(), inner.top() + 1, 1, inner.height() - 1), kFace);
    const QRect well = inner.adjusted(1, 1, -1, -1);
    p.fillRect(well, enabled ? kHighlight : kFace);
    if (value) {
        // The tick: a short stroke down to the lower third, then a long one
        // up to the right, three pixels thick at 96 DPI.
        const qreal w = well.width();
        const QPointF o = well.topLeft();
        QPolygonF tick;
        tick << o + QPointF(w * 0.16, w * 0.42) << o + QPointF(w * 0.40, w * 0.66)
             << o + QPointF(w * 0.84, w * 0.20);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(enabled ? kDark : kShadow, std::max(2.0, w / 4.0));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setClipRect(well);
        p.drawPolyline(tick);
    }
    p.restore();
}

} // namespace platform::threed

namespace platform::threed {

QRect MarkCaptionRect(const QRect &r, int markSize) {
    const int boxRight = r.left() + markSize;
    const int gap = std::max(4, markSize / 3);
    return QRect(boxRight + 1 + gap, r.top() + 1, r.right() - boxRight - gap - 2, r.height() - 2);
}

int FittingBevelWidth(int bevel, int span, int textHeight) {
    if (bevel <= 0)
        return bevel;
    // Both bevels, the outline and the focus ring's pixel on either side.
    const int room = (span - textHeight - 6) / 2;
    return std::clamp(room, 1, bevel);
}

void DrawMarkControl(QPainter &p, const QRect &r, MarkKind kind, bool value, bool enabled,
                     bool focused, const QString &caption, int style, const QColor &back,
                     const QColor &fore) {
    p.fillRect(r, back);
    const int size = MarkSize(p.device());
    const QRect box(r.left() + 1, r.top() + (r.height() - size) / 2, size, size);
    if (kind == MarkKind::Option)
        DrawOptionMark(p, box, value, enabled);
    else
        DrawCheckBox(p, box, value, enabled);
    if (caption.isEmpty())
        return;
    const QRect text = MarkCaptionRect(r, size);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    Draw3DText(p, text, flags, caption, style, enabled, fore, true);
    if (focused) {
        QRect around = p.fontMetrics().boundingRect(text, flags | Qt::TextShowMnemonic, caption);
        around.adjust(-2, 0, 2, 1);
        DrawFocusRect(p, around.intersected(r));
    }
}

} // namespace platform::threed
