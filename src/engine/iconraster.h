#pragma once
// The one drawing of an SVG picture into a square icon image, shared by the
// program and by the build step that draws the most used pictures in advance,
// so that both give the same pixels. It goes through the toolkit's SVG image
// reader, which brings in the SVG library only when a picture is drawn: a
// message box that shows only pictures drawn in advance never maps it.

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

// Null when PATH holds no SVG picture.
inline QImage RasteriseSvgIcon(const QString &path, int sizePx) {
    QImageReader reader(path, "svg");
    const QSize natural = reader.size();
    if (natural.isEmpty() || sizePx < 1)
        return {};
    // In proportion, and centred in the square when the picture is not one.
    const QSize fitted = natural.scaled(sizePx, sizePx, Qt::KeepAspectRatio).expandedTo({1, 1});
    reader.setScaledSize(fitted);
    QImage drawn = reader.read();
    if (drawn.isNull())
        return {};
    drawn.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (fitted == QSize(sizePx, sizePx))
        return drawn;
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage((sizePx - fitted.width()) / 2, (sizePx - fitted.height()) / 2, drawn);
    return image;
}
