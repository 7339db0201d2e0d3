// The compiled-in icon pictures: every file renders, sizes are honoured, bad
// numbers give nothing, and a contact sheet is written for review by eye.
#include "engine/iconraster.h"
#include "engine/icons.h"
#include "engine/prerendered_icons.h"
#include "engine/quorvel.h"
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

struct NamedIcon {
    QString name;
    QString path;
};

// The catalogue in display order: standard icons, alternates, window icons.
QList<NamedIcon> AllIcons() {
    QList<NamedIcon> icons;
    for (int slot : {16, 32, 48, 64})
        icons.append(
            {QFileInfo(StandardIconResourcePath(slot)).baseName(), StandardIconResourcePath(slot)});
    for (int i = 1; i <= QRV_IconCount; ++i)
        icons.append({"QRV_Icon_" + QRV_IconName(i), IconResourcePath(i)});
    icons.append({"quorvel", QString::fromLatin1(QuorvelIconResourcePath)});
    icons.append({"wendrel", QString::fromLatin1(WendrelIconResourcePath)});
    return icons;
}

struct PixelCounts {
    int opaque = 0; // at least half covered
    int transparent = 0;
    int colours = 0;
};

PixelCounts CountPixels(const QPixmap &pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    PixelCounts counts;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= 128)
                ++counts.opaque;
            if (qAlpha(p) == 0)
                ++counts.transparent;
            seen.insert(p);
        }
    counts.colours = seen.size();
    return counts;
}

TEST(IconPixmaps, EveryPictureRendersAsARealDrawingAtEverySize) {
    const auto icons = AllIcons();
    ASSERT_EQ(icons.size(), 30);
    for (const auto &icon : icons) {
        ASSERT_FALSE(icon.path.isEmpty()) << icon.name.toStdString();
        for (int size : {16, 32, 48, 64}) {
            const QPixmap pixmap = RenderIconResource(icon.path, size);
            ASSERT_FALSE(pixmap.isNull()) << icon.path.toStdString() << " at " << size;
            EXPECT_EQ(pixmap.size(), QSize(size, size)) << icon.path.toStdString();
            const PixelCounts counts = CountPixels(pixmap);
            // A drawing, not a blank: a good part of it is solid, in several colours.
            EXPECT_GT(counts.opaque, size * size / 8) << icon.path.toStdString() << " at " << size;
            EXPECT_GE(counts.colours, 3) << icon.path.toStdString() << " at " << size;
            // Icons sit on the dialog's grey: none may be a filled square.
            EXPECT_GT(counts.transparent, 0) << icon.path.toStdString() << " at " << size;
        }
    }
}

TEST(IconPixmaps, EveryIconFileInTheResourceFolderIsCompiledIn) {
    // A picture added to resources/icons but left out of the resource list
    // would silently never show.
    EnsureIconResources();
    const QDir folder(qEnvironmentVariable("WENDREL_SOURCE_DIR") + "/resources/icons");
    const QStringList files = folder.entryList({"*.svg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 30);
    QSet<QString> expected;
    for (const auto &icon : AllIcons())
        expected.insert(QFileInfo(icon.path).fileName());
    for (const QString &file : files) {
        EXPECT_TRUE(expected.contains(file)) << file.toStdString();
        EXPECT_TRUE(QFile::exists(":/icons/" + file)) << file.toStdString();
    }
}

TEST(IconPixmaps, StandardAndAlternateLookupsRejectWhatIsNotInTheCatalogue) {
    struct Case {
        const char *what;
        QPixmap pixmap;
        bool valid;
    };
    const Case cases[] = {
        {"stop", StandardIconPixmap(16), true},
        {"information at 64", StandardIconPixmap(64, 64), true},
        {"slot 0", StandardIconPixmap(0), false},
        {"slot 80", StandardIconPixmap(80), false},
        {"slot 17", StandardIconPixmap(17), false},
        {"clip", AlternateIconPixmap(1), true},
        {"balloon at 16", AlternateIconPixmap(24, 16), true},
        {"alternate 0", AlternateIconPixmap(0), false},
        {"alternate 25", AlternateIconPixmap(25), false},
        {"alternate -1", AlternateIconPixmap(-1), false},
        {"size 0", AlternateIconPixmap(5, 0), false},
        {"negative size", StandardIconPixmap(16, -32), false},
        {"huge size", StandardIconPixmap(16, 100000), false},
        {"missing resource", RenderIconResource(":/icons/none.svg", 32), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!c.pixmap.isNull(), c.valid) << c.what;
    EXPECT_EQ(IconResourcePath(QRV_Icon_Bulb), ":/icons/bulb.svg");
    EXPECT_EQ(IconResourcePath(QRV_Icon_Indecia), ":/icons/indecia.svg");
    EXPECT_TRUE(IconResourcePath(25).isEmpty());
    EXPECT_TRUE(StandardIconResourcePath(0).isEmpty());
}

TEST(IconPixmaps, DifferentNumbersGiveDifferentPictures) {
    // Catches two entries pointing at the same file.
    QSet<QByteArray> seen;
    for (const auto &icon : AllIcons()) {
        const QImage image = RenderIconResource(icon.path, 32).toImage();
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()),
                              image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bits)) << icon.path.toStdString();
        seen.insert(bits);
    }
}

TEST(IconPixmaps, WindowIconsOfferTheUsualSizes) {
    for (const QIcon &icon : {WendrelWindowIcon(), QuorvelIcon()}) {
        ASSERT_FALSE(icon.isNull());
        const auto sizes = icon.availableSizes();
        for (int size : {16, 32, 48})
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(32).size(), QSize(32, 32));
    }
}

// Every icon at 32 and 64 pixels on the dialog's grey and on white, with its
// name, in one picture under the artifacts folder.
// The pictures drawn at build time are the SVG's own drawing, pixel for pixel,
// and they are what the pixmap functions hand out: a stale copy, or one drawn
// another way, would give a box an icon unlike the same picture at any other
// size. The SVG library's renderer, fitting the picture into the square, is
// the reference the image reader's drawing is held to.
TEST(IconPixmaps, PicturesDrawnInAdvanceAreTheSvgsOwnDrawing) {
    ASSERT_GT(kPrerenderedIconCount, 0);
    EnsureIconResources();
    for (int i = 0; i < kPrerenderedIconCount; ++i) {
        const PrerenderedIcon &p = kPrerenderedIcons[i];
        const QString path = QString::fromLatin1(p.resourcePath);
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << p.resourcePath;
        QImage drawn(p.sizePx, p.sizePx, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, p.sizePx, p.sizePx));
        painter.end();
        EXPECT_TRUE(RasteriseSvgIcon(path, p.sizePx) == drawn)
            << p.resourcePath << " at " << p.sizePx;
        EXPECT_TRUE(PrerenderedIconImage(path, p.sizePx) == drawn)
            << p.resourcePath << " at " << p.sizePx;
        const QImage handedOut = RenderIconResource(path, p.sizePx)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(handedOut == drawn) << p.resourcePath << " at " << p.sizePx;
    }
    EXPECT_TRUE(PrerenderedIconImage(StandardIconResourcePath(16), 48).isNull());
}

TEST(IconPixmaps, ContactSheetIsWritten) {
    const auto icons = AllIcons();
    const int columns = 5;
    const int cellW = 200, cellH = 104;
    const int rows = (int(icons.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < icons.size(); ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        painter.fillRect(x + 104, y + 4, 92, 72, Qt::white);
        painter.drawPixmap(x + 8, y + 20, RenderIconResource(icons[i].path, 32));
        painter.drawPixmap(x + 40, y + 4, RenderIconResource(icons[i].path, 64));
        painter.drawPixmap(x + 108, y + 20, RenderIconResource(icons[i].path, 32));
        painter.drawPixmap(x + 144, y + 20, RenderIconResource(icons[i].path, 48));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 4, y + 80, cellW - 8, 20), Qt::AlignLeft, icons[i].name);
    }
    painter.end();
    const QString dir = testutil::ArtifactsDir() + "/icons";
    QDir().mkpath(dir);
    const QString file = dir + "/contact-sheet.png";
    ASSERT_TRUE(sheet.save(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

} // namespace
