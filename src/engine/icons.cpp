#include "engine/icons.h"

#include "engine/quorvel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cstdlib>

// Q_INIT_RESOURCE expands to a declaration that must sit at global scope.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

void EnsureIconResources() {
    static const bool done = (InitIconResources(), true);
    (void)done;
}

bool operator==(const IconChoice &a, const IconChoice &b) {
    return a.slot == b.slot && a.alternate == b.alternate && a.userIcon == b.userIcon &&
           a.standard == b.standard;
}

IconChoice ChooseIconFor(bool stop, bool question, bool exclamation, bool information,
                         bool systemModal, int iconWhich, bool userIconLoaded) {
    IconChoice c;
    // A number outside the catalogue would name a picture that does not exist;
    // treating it as "no alternate" lets the type code's icon show instead.
    if (iconWhich < 0 || iconWhich > QRV_IconCount)
        iconWhich = 0;
    // User and alternate pictures borrow the place and size of the 32 slot.
    if (userIconLoaded) {
        c.slot = 32;
        c.userIcon = true;
        return c;
    }
    if (iconWhich > 0) {
        c.slot = 32;
        c.alternate = iconWhich;
        return c;
    }
    // The hand is left out of system-modal messages; a later flag may still show.
    if (stop && !systemModal)
        c.slot = 16;
    else if (question)
        c.slot = 32;
    else if (exclamation)
        c.slot = 48;
    else if (information)
        c.slot = 64;
    c.standard = c.slot;
    return c;
}

QString IconResourcePath(int number) {
    const QString name = QRV_IconName(number);
    if (name.isEmpty())
        return {};
    return QStringLiteral(":/icons/") + name.toLower() + QStringLiteral(".svg");
}

QString StandardIconResourcePath(int slot) {
    switch (slot) {
    case 16:
        return QStringLiteral(":/icons/stop.svg");
    case 32:
        return QStringLiteral(":/icons/question.svg");
    case 48:
        return QStringLiteral(":/icons/exclamation.svg");
    case 64:
        return QStringLiteral(":/icons/information.svg");
    default:
        return {};
    }
}

QPixmap RenderIconResource(const QString &path, int sizePx) {
    if (path.isEmpty() || sizePx < 1 || sizePx > IconMaxRenderPx)
        return {};
    EnsureIconResources();
    // The dialog asks for the same few pictures on every message; the cache
    // keeps it from parsing the SVG each time.
    const QString key = QStringLiteral("wendrel-icon:%1@%2").arg(path).arg(sizePx);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, sizePx, sizePx));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap StandardIconPixmap(int slot, int sizePx) {
    return RenderIconResource(StandardIconResourcePath(slot), sizePx);
}

QPixmap AlternateIconPixmap(int number, int sizePx) {
    return RenderIconResource(IconResourcePath(number), sizePx);
}

static QIcon WindowIconFrom(const QString &path) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(RenderIconResource(path, size));
    return icon;
}

QIcon WendrelWindowIcon() {
    return WindowIconFrom(QString::fromLatin1(WendrelIconResourcePath));
}

QIcon QuorvelIcon() {
    return WindowIconFrom(QString::fromLatin1(QuorvelIconResourcePath));
}

QString ResolveIconFilePath(const QString &name) {
    if (name.isEmpty())
        return {};
    QFileInfo asWritten(name);
    if (asWritten.exists())
        return asWritten.filePath();
    // Walk the components from the root (or the current folder), matching each
    // one without regard to letter case.
    const QString absolute = QDir::cleanPath(asWritten.absoluteFilePath());
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (const QString &part : parts) {
        QDir dir(current);
        if (dir.exists(part)) {
            current = dir.filePath(part);
            continue;
        }
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QString match;
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return {};
        current = dir.filePath(match);
    }
    return QFileInfo::exists(current) ? current : QString();
}

// Reads the picture of one file within the size limits; null when it is not one.
static QImage ReadIconImage(const QString &path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > UserIconMaxBytes ||
        !file.open(QIODevice::ReadOnly))
        return {};
    // Read one byte more than allowed, so a file that grew meanwhile is still refused.
    QByteArray bytes = file.read(UserIconMaxBytes + 1);
    if (bytes.isEmpty() || bytes.size() > UserIconMaxBytes)
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format: a user's icon may carry any extension.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};

    // An icon file holds several sizes; take the one nearest to the icon place.
    const int count = reader.imageCount();
    int best = 0;
    if (count > 1) {
        int bestDistance = -1;
        int bestArea = 0;
        for (int i = 0; i < count; ++i) {
            if (!reader.jumpToImage(i))
                break;
            const QSize size = reader.size();
            if (!size.isValid())
                continue;
            const int distance = std::abs(size.width() - 32) + std::abs(size.height() - 32);
            const int area = size.width() * size.height();
            if (bestDistance < 0 || distance < bestDistance ||
                (distance == bestDistance && area > bestArea)) {
                best = i;
                bestDistance = distance;
                bestArea = area;
            }
        }
        if (!reader.jumpToImage(best))
            return {};
    }
    // Refuse a huge picture before decoding it, where the reader knows its size.
    const QSize announced = reader.size();
    if (announced.isValid() &&
        (announced.width() > UserIconMaxPx || announced.height() > UserIconMaxPx))
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.width() > UserIconMaxPx || image.height() > UserIconMaxPx)
        return {};
    return image;
}

bool LoadUserIcon(QPixmap &out, int fitPx) {
    out = QPixmap();
    QImage image;
    const QString name = QRV_Icon_FileName.trimmed();
    if (!name.isEmpty()) {
        const QString path = ResolveIconFilePath(name);
        if (!path.isEmpty())
            image = ReadIconImage(path);
    }
    if (image.isNull()) {
        // A picture that cannot be shown is dropped silently, so that the
        // message falls back to the alternate or standard icon.
        QRV_Icon_FileName.clear();
        return false;
    }
    if (fitPx > 0 && (image.width() > fitPx || image.height() > fitPx))
        image = image.scaled(fitPx, fitPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out = QPixmap::fromImage(image);
    return true;
}
