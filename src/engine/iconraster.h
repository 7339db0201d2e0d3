#pragma once
// The one drawing of an SVG picture into a square icon image, shared by the
// program and by the build step that draws the most used pictures in advance,
// so that both give the same pixels.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

inline QImage RasteriseSvgIcon(QSvgRenderer &renderer, int sizePx) {
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(0, 0, sizePx, sizePx));
    return image;
}
