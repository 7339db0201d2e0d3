// Loading the user's own icon file: real picture files written to a scratch
// folder, the size limits, letter case, and what a failure does to the setting.
#include "engine/icons.h"
#include "engine/quorvel.h"
#include "platform/boundedfile.h"
#include "testutil.h"

#include "engine_settings.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QImage Filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray Encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool CanWrite(const char *format) {
    return QImageWriter::supportedImageFormats().contains(format);
}

// An .ico holding several sizes, built from single-image files the way icon
// editors store them: one directory entry per image, the images after them.
QByteArray MultiSizeIco(const QList<QImage> &images) {
    QList<QByteArray> singles;
    for (const QImage &image : images)
        singles.append(Encoded(image, "ico"));
    const int headerSize = 6 + 16 * int(singles.size());
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(singles.size()), header.data() + 4);
    QByteArray data;
    for (const QByteArray &single : singles) {
        EXPECT_EQ(qFromLittleEndian<quint16>(single.constData() + 4), 1);
        QByteArray entry = single.mid(6, 16);
        const quint32 offset = qFromLittleEndian<quint32>(single.constData() + 18);
        const quint32 length = qFromLittleEndian<quint32>(single.constData() + 14);
        qToLittleEndian<quint32>(quint32(headerSize + data.size()), entry.data() + 12);
        header += entry;
        data += single.mid(int(offset), int(length));
    }
    return header + data;
}

class UserIconTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testutil::ScratchDir("user-icons"); }
    QString Path(const QString &name) const { return dir_ + "/" + name; }

    QString dir_;
    testutil::EngineSettingsGuard settings_;
};

TEST_F(UserIconTest, LoadsEveryFormatThisPlatformCanWrite) {
    // The ico plugin comes from a separate package; test the formats that exist.
    int tested = 0;
    for (const char *format : {"png", "ico", "bmp", "gif", "jpg", "xpm"}) {
        if (!CanWrite(format))
            continue;
        SCOPED_TRACE(format);
        const QString file = Path(QStringLiteral("icon.%1").arg(format));
        WriteFile(file, Encoded(Filled(32, 32, Qt::green), format));
        QRV_Icon_FileName = file;
        QPixmap pixmap;
        EXPECT_TRUE(LoadUserIcon(pixmap));
        EXPECT_EQ(pixmap.size(), QSize(32, 32));
        EXPECT_EQ(QRV_Icon_FileName, file);
        ++tested;
    }
    EXPECT_GE(tested, 1);
    EXPECT_TRUE(CanWrite("png"));
}

TEST_F(UserIconTest, PicturesLargerThanTheIconPlaceShrinkToFitIt) {
    struct Case {
        QSize file;
        QSize shown;
    };
    const Case cases[] = {
        {{16, 16}, {16, 16}}, {{32, 32}, {32, 32}},   {{64, 64}, {32, 32}}, {{64, 16}, {32, 8}},
        {{20, 48}, {13, 32}}, {{256, 256}, {32, 32}}, {{256, 1}, {32, 1}},
    };
    for (const auto &c : cases) {
        const QString file =
            Path(QStringLiteral("p%1x%2.png").arg(c.file.width()).arg(c.file.height()));
        WriteFile(file, Encoded(Filled(c.file.width(), c.file.height(), Qt::blue), "png"));
        QRV_Icon_FileName = file;
        QPixmap pixmap;
        ASSERT_TRUE(LoadUserIcon(pixmap)) << file.toStdString();
        EXPECT_EQ(pixmap.size(), c.shown) << file.toStdString();
    }
    // The place can be made larger for a screen with more pixels per inch.
    QRV_Icon_FileName = Path("p64x64.png");
    QPixmap pixmap;
    ASSERT_TRUE(LoadUserIcon(pixmap, 40));
    EXPECT_EQ(pixmap.size(), QSize(40, 40));
}

TEST_F(UserIconTest, FromAnIconWithSeveralSizesTakesTheOneNearestThirtyTwo) {
    if (!CanWrite("ico"))
        GTEST_SKIP() << "no ico image plugin here";
    const QString file = Path("three-sizes.ico");
    WriteFile(file, MultiSizeIco({Filled(16, 16, Qt::red), Filled(48, 48, Qt::blue),
                                  Filled(32, 32, Qt::green), Filled(24, 24, Qt::yellow)}));
    QRV_Icon_FileName = file;
    QPixmap pixmap;
    ASSERT_TRUE(LoadUserIcon(pixmap));
    ASSERT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_EQ(pixmap.toImage().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(UserIconTest, TheContentDecidesTheFormatNotTheExtension) {
    const QString file = Path("really-a-png.ico");
    WriteFile(file, Encoded(Filled(32, 32, Qt::red), "png"));
    QRV_Icon_FileName = file;
    QPixmap pixmap;
    EXPECT_TRUE(LoadUserIcon(pixmap));
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
}

TEST_F(UserIconTest, AnUpperCasedNameFindsTheFileWhateverItsLetterCase) {
    // The icon chooser stores names upper-cased; this file system tells case apart.
    QDir(dir_).mkpath("My Icons");
    const QString file = Path("My Icons/Happy.Png");
    WriteFile(file, Encoded(Filled(32, 32, Qt::yellow), "png"));
    QRV_Icon_FileName = file.toUpper();
    QPixmap pixmap;
    EXPECT_TRUE(LoadUserIcon(pixmap));
    EXPECT_EQ(QRV_Icon_FileName, file.toUpper()) << "the setting keeps what the user chose";
    EXPECT_EQ(ResolveIconFilePath(file.toUpper()), file);
    // An exact match wins over a name that differs only in case.
    WriteFile(Path("My Icons/HAPPY.PNG"), Encoded(Filled(16, 16, Qt::red), "png"));
    EXPECT_EQ(ResolveIconFilePath(file.toUpper()), Path("My Icons/HAPPY.PNG"));
    EXPECT_TRUE(ResolveIconFilePath(Path("My Icons/SAD.PNG")).isEmpty());
}

TEST_F(UserIconTest, WhatCannotBeShownClearsTheFileNameAndFails) {
    const QString text = Path("notes.ico");
    WriteFile(text, "This is a text file, not a picture.\r\n");
    const QString empty = Path("empty.png");
    WriteFile(empty, QByteArray());
    const QString huge = Path("huge.png");
    WriteFile(huge, Encoded(Filled(UserIconMaxPx + 1, 40, Qt::red), "png"));
    const QString tall = Path("tall.png");
    WriteFile(tall, Encoded(Filled(8, 1000, Qt::red), "png"));
    // A small picture padded past the byte limit: readers would stop at the
    // picture's end, so only the byte limit refuses it.
    const QString padded = Path("padded.png");
    WriteFile(padded, Encoded(Filled(32, 32, Qt::red), "png") + QByteArray(UserIconMaxBytes, '\0'));
    const QString truncated = Path("truncated.png");
    WriteFile(truncated, Encoded(Filled(32, 32, Qt::red), "png").left(20));
    QDir(dir_).mkpath("folder.ico");

    const QString names[] = {Path("missing.ico"), text, empty, huge, tall, padded, truncated,
                             Path("folder.ico"),  "   "};
    for (const QString &name : names) {
        QRV_Icon_FileName = name;
        QPixmap pixmap(4, 4); // must come back null
        EXPECT_FALSE(LoadUserIcon(pixmap)) << name.toStdString();
        EXPECT_TRUE(pixmap.isNull()) << name.toStdString();
        EXPECT_TRUE(QRV_Icon_FileName.isEmpty()) << name.toStdString();
    }
}

TEST_F(UserIconTest, AMissingFileWithWhichTwoFallsBackToTheNotice) {
    QRV_Icon_FileName = Path("gone.ico");
    QRV_Icon_Which = QRV_Icon_Notice;
    QPixmap pixmap;
    const bool loaded = !QRV_Icon_FileName.isEmpty() && LoadUserIcon(pixmap);
    const IconChoice choice =
        ChooseIconFor(true, false, false, false, false, QRV_Icon_Which, loaded);
    EXPECT_EQ(choice.alternate, QRV_Icon_Notice);
    EXPECT_EQ(choice.slot, 32);
    EXPECT_FALSE(choice.userIcon);
    EXPECT_TRUE(QRV_Icon_FileName.isEmpty());
}

// SVG icons may refer to nothing outside themselves: the SVG reader would
// otherwise open the named file (a pipe there hangs the message).
TEST_F(UserIconTest, SvgThatRefersOutsideItselfIsRefused) {
    const QString fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QByteArray png = Encoded(Filled(8, 8, Qt::blue), "png");
    const QByteArray bigPng = Encoded(Filled(UserIconMaxPx + 1, 4, Qt::blue), "png");
    auto svg = [](const QByteArray &body, const QByteArray &prolog = {}) {
        return prolog +
               "<svg xmlns='http://www.w3.org/2000/svg' "
               "xmlns:xlink='http://www.w3.org/1999/xlink' width='32' height='32'>" +
               body + "</svg>";
    };
    const QByteArray nestedSvg =
        svg("<image width='8' height='8' xlink:href='" + QFile::encodeName(fifo) + "'/>");
    struct Case {
        const char *what;
        QByteArray document;
        bool loads;
    };
    const Case cases[] = {
        {"plain shapes", svg("<rect width='32' height='32' fill='red'/>"), true},
        {"internal gradient",
         svg("<defs><linearGradient id='g'><stop offset='0' stop-color='red'/></linearGradient>"
             "</defs><rect width='32' height='32' fill='url(#g)'/>"),
         true},
        {"embedded raster picture",
         svg("<image width='8' height='8' xlink:href='data:image/png;base64," + png.toBase64() +
             "'/>"),
         true},
        {"image naming a pipe",
         svg("<image width='8' height='8' xlink:href='" + QFile::encodeName(fifo) + "'/>"), false},
        {"image naming a blocking system file",
         svg("<image width='8' height='8' xlink:href='/proc/kmsg'/>"), false},
        {"image as a file URL", svg("<image width='8' height='8' href='file:///etc/passwd'/>"),
         false},
        {"use of another file", svg("<use xlink:href='other.svg#shape'/>"), false},
        {"style fill from another file",
         svg("<rect width='32' height='32' style='fill:url(other.svg#g)'/>"), false},
        {"style sheet import", svg("<style>@import url(other.css);</style>"), false},
        {"style sheet url outside",
         svg("<style>rect { fill: url('x.svg#g') }</style><rect width='3' height='3'/>"), false},
        {"embedded picture larger than an icon",
         svg("<image width='8' height='8' xlink:href='data:image/png;base64," + bigPng.toBase64() +
             "'/>"),
         false},
        {"embedded SVG, which could refer outside again",
         svg("<image width='8' height='8' xlink:href='data:image/svg+xml;base64," +
             nestedSvg.toBase64() + "'/>"),
         false},
        {"entity declarations",
         svg("<text>&x;</text>", "<!DOCTYPE svg [<!ENTITY x SYSTEM '/proc/kmsg'>]>"), false},
        {"style sheet processing instruction",
         svg("<rect width='3' height='3'/>", "<?xml-stylesheet href='/tmp/fifo'?>"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsSelfContainedSvg(c.document), c.loads);
        const QString path = Path("icon.svg");
        WriteFile(path, c.document);
        QRV_Icon_FileName = path;
        QPixmap pixmap;
        EXPECT_EQ(LoadUserIcon(pixmap), c.loads);
        EXPECT_EQ(QRV_Icon_FileName.isEmpty(), !c.loads) << "the fallback clears the name";
    }
}

// The icon file itself in the place of a pipe or an endless system file.
TEST_F(UserIconTest, FilesThatBlockOrNeverEndAreRefusedAtOnce) {
    const QString fifo = Path("icon.ico");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &name :
         {fifo, QStringLiteral("/proc/kmsg"), QStringLiteral("/proc/self/pagemap"),
          QStringLiteral("/dev/zero")}) {
        QRV_Icon_FileName = name;
        QPixmap pixmap;
        EXPECT_FALSE(LoadUserIcon(pixmap)) << name.toStdString();
        EXPECT_TRUE(QRV_Icon_FileName.isEmpty());
    }
}

// A name from the command line that is not valid UTF-8 still finds its file.
TEST_F(UserIconTest, NameWhoseBytesAreNotUtf8FindsItsFile) {
    const QByteArray raw = QFile::encodeName(dir_) + "/ic\xf4ne.png";
    const QByteArray png = Encoded(Filled(16, 16, Qt::green), "png");
    FILE *f = std::fopen(raw.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png.constData(), 1, size_t(png.size()), f);
    std::fclose(f);
    QRV_Icon_FileName = platform::PathFromArgument(raw.constData());
    QPixmap pixmap;
    EXPECT_TRUE(LoadUserIcon(pixmap));
    EXPECT_EQ(pixmap.size(), QSize(16, 16));
}

} // namespace
