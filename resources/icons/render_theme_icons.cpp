// Draws the program's icon for the desktop's icon theme at build time, from our
// own SVG: one PNG per size, laid out as the hicolor theme expects.
//   render_theme_icons <in.svg> <theme folder> <icon name> <size>...
// writes <theme folder>/<size>x<size>/apps/<icon name>.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_theme_icons <in.svg> <theme folder> <icon name> "
                             "<size>...\n");
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_theme_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString theme = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        char *end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_theme_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const int side = static_cast<int>(size);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(side);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "render_theme_icons: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "render_theme_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
