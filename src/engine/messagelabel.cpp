#include "engine/messagelabel.h"

#include "platform/longtext.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace engine {

bool MessageLabel::Long() const {
    return wordWrap() && textFormat() == Qt::PlainText && platform::IsLongText(text());
}

int MessageLabel::heightForWidth(int width) const {
    if (!Long())
        return QLabel::heightForWidth(width);
    return int(std::ceil(platform::WrapLongText(font(), text(), width).Height()));
}

QSize MessageLabel::sizeHint() const {
    if (!Long())
        return QLabel::sizeHint();
    // The engine sizes the label itself; a hint over all the text would lay
    // out every paragraph at whatever width the label had before.
    return size();
}

QSize MessageLabel::minimumSizeHint() const {
    return Long() ? QSize(0, 0) : QLabel::minimumSizeHint();
}

void MessageLabel::paintEvent(QPaintEvent *event) {
    if (!Long()) {
        QLabel::paintEvent(event);
        return;
    }
    // As the label paints its text, one paragraph at a time.
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
    platform::WrapLongText(font(), text(), area.width())
        .Paint(painter, *style(), area, event->rect(), flags, palette(), isEnabled(),
               int(foregroundRole()));
}

} // namespace engine
