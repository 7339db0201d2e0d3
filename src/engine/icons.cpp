#include "engine/icons.h"

#include "engine/iconraster.h"
#include "engine/prerendered_icons.h"
#include "engine/quorvel.h"
#include "platform/boundedfile.h"
#include "platform/pathlookup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QXmlStreamReader>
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
    QImage image = PrerenderedIconImage(path, sizePx);
    if (image.isNull()) {
        if (!QFile::exists(path))
            return {};
        image = RasteriseSvgIcon(path, sizePx);
        if (image.isNull())
            return {};
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QImage PrerenderedIconImage(const QString &resourcePath, int sizePx) {
    for (int i = 0; i < kPrerenderedIconCount; ++i) {
        const PrerenderedIcon &p = kPrerenderedIcons[i];
        if (p.sizePx == sizePx && resourcePath == QLatin1String(p.resourcePath))
            return QImage(reinterpret_cast<const uchar *>(p.pixels), sizePx, sizePx,
                          qsizetype(sizePx) * 4, QImage::Format_ARGB32_Premultiplied);
    }
    return {};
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
    if (platform::IsEntryOf(name, platform::EntryKind::Existing))
        return name;
    // Every part of the full name, from the root, with letter case ignored
    // where the part as written is missing.
    const QString absolute = name.startsWith(QLatin1Char('/'))
                                 ? name
                                 : platform::JoinPath(platform::CurrentFolder(), name);
    return platform::FindIgnoringCase(QString(), QDir::cleanPath(absolute),
                                      platform::EntryKind::Existing);
}

namespace {

bool IsRasterFormat(const QByteArray &format) {
    static const QByteArrayList kRaster = {"png", "jpeg", "jpg", "gif", "bmp", "ico",
                                           "ppm", "pgm",  "pbm", "xpm", "xbm"};
    return kRaster.contains(format.toLower());
}

// A picture embedded in an SVG as a data: URI: raster only (an embedded SVG
// could refer outside again), and within the size limits of an icon.
bool IsAcceptableDataUri(QStringView uri, qint64 &dataBytes) {
    const qsizetype comma = uri.indexOf(u',');
    if (comma < 0)
        return false;
    dataBytes += uri.size();
    if (dataBytes > UserIconMaxDataUriBytes)
        return false;
    const QStringView header = uri.sliced(5, comma - 5); // after "data:"
    const QByteArray payload = uri.sliced(comma + 1).toLatin1();
    QByteArray bytes = header.endsWith(u";base64", Qt::CaseInsensitive)
                           ? QByteArray::fromBase64(payload)
                           : QByteArray::fromPercentEncoding(payload);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !IsRasterFormat(reader.format()))
        return false;
    const QSize size = reader.size();
    return size.isValid() && size.width() <= UserIconMaxPx && size.height() <= UserIconMaxPx;
}

// A reference an SVG may hold: a fragment of the same document, or data.
bool IsInsideReference(QStringView target, qint64 &dataBytes) {
    target = target.trimmed();
    if (target.startsWith(u'#'))
        return true;
    if (target.startsWith(u"data:", Qt::CaseInsensitive))
        return IsAcceptableDataUri(target, dataBytes);
    return false;
}

// Every url(...) in a style text must point inside the document.
bool StyleStaysInside(QStringView text, qint64 &dataBytes) {
    if (text.contains(u"@import", Qt::CaseInsensitive))
        return false;
    qsizetype at = 0;
    while ((at = text.indexOf(u"url(", at, Qt::CaseInsensitive)) >= 0) {
        at += 4;
        const qsizetype close = text.indexOf(u')', at);
        if (close < 0)
            return false;
        QStringView target = text.sliced(at, close - at).trimmed();
        if (target.size() >= 2 && (target.front() == u'"' || target.front() == u'\'') &&
            target.back() == target.front())
            target = target.sliced(1, target.size() - 2);
        if (!IsInsideReference(target, dataBytes))
            return false;
        at = close + 1;
    }
    return true;
}

} // namespace

bool IsSelfContainedSvg(const QByteArray &bytes) {
    // Compressed SVG would have to be inflated to be checked; icons are not
    // worth that risk.
    if (bytes.startsWith("\x1f\x8b"))
        return false;
    QXmlStreamReader xml(bytes);
    qint64 dataBytes = 0;
    int styleDepth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities expand (and may name outside files); an icon needs none.
            if (!xml.entityDeclarations().isEmpty())
                return false;
            break;
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
            if (xml.tokenType() == QXmlStreamReader::EntityReference ||
                xml.processingInstructionTarget().compare(u"xml-stylesheet", Qt::CaseInsensitive) ==
                    0)
                return false;
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"style" || styleDepth > 0)
                ++styleDepth;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QStringView value = attribute.value();
                if (attribute.name() == u"href" && !IsInsideReference(value, dataBytes))
                    return false;
                if (!StyleStaysInside(value, dataBytes))
                    return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (styleDepth > 0)
                --styleDepth;
            break;
        case QXmlStreamReader::Characters:
            if (styleDepth > 0 && !StyleStaysInside(xml.text(), dataBytes))
                return false;
            break;
        default:
            break;
        }
    }
    return !xml.hasError();
}

// Reads the picture of one file within the size limits; null when it is not one.
static QImage ReadIconImage(const QString &path) {
    // Through the bounded reader: a pipe, a device or a /proc file in the
    // icon's place is refused at once instead of blocking the message.
    platform::BoundedRead read = platform::ReadBoundedFile(path, UserIconMaxBytes);
    if (!read.Ok() || read.bytes.isEmpty())
        return {};
    QByteArray bytes = std::move(read.bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format: a user's icon may carry any extension.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};
    // The SVG reader follows references to other files (an <image> naming a
    // pipe hangs the message): an icon may refer to nothing outside itself.
    const QByteArray format = reader.format().toLower();
    if ((format == "svg" || format == "svgz") && !IsSelfContainedSvg(bytes))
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
        // The name as written first: it may hold bytes that are not UTF-8,
        // which only the exact name finds.
        image = ReadIconImage(name);
        if (image.isNull()) {
            const QString path = ResolveIconFilePath(name);
            if (!path.isEmpty() && path != name)
                image = ReadIconImage(path);
        }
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
