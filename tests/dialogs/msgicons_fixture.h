#pragma once
// The icon chooser over a folder of picture files of every kind it meets: good
// icons (in mixed letter case), and files it must refuse (not a picture, a
// picture too large, a named pipe, a folder, a file far over the size limit).
// The chooser runs modally as the main window runs it, answered by the test.

#include "dialogs/form3dmsgicons.h"
#include "engine/icons.h"
#include "engine_settings.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

class MsgIconsTest : public testutil::EngineSettingsTest {
  protected:
    void SetUp() override {
        platform::SetTwipsPerPixelForTesting(15);
        dir_ = testutil::ScratchDir(QStringLiteral("msgicons"));
        WritePicture(Bulb(), 32, Qt::yellow);
        WritePicture(Other(), 64, Qt::blue);
        WritePicture(Path("Poster.png"), UserIconMaxPx + 44, Qt::red); // larger than an icon
        QFile text(Path("notes.png"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("These are notes, not a picture.\n");
        text.close();
        QFile huge(Path("huge.ico"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(UserIconMaxBytes * 64)); // sparse: quick to make
        huge.close();
        ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.ico")).constData(), 0600), 0);
        QDir(dir_).mkdir(QStringLiteral("folder.ico"));
        // A picture that would read another file when drawn.
        QFile svg(Path("outside.svg"));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                  "<image href='" +
                  QFile::encodeName(Bulb()) + "' width='32' height='32'/></svg>");
        svg.close();
        QRV_Icon_Which = 0;
        QRV_Icon_FileName.clear();
    }
    void TearDown() override { platform::SetTwipsPerPixelForTesting(0); }

    QString Path(const QString &name) const { return dir_ + QLatin1Char('/') + name; }
    QString Bulb() const { return Path(QStringLiteral("Bulb.PNG")); }
    QString Other() const { return Path(QStringLiteral("Other.png")); }

    static void WritePicture(const QString &path, int size, const QColor &colour) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setBrush(colour);
        p.drawEllipse(1, 1, size - 2, size - 2);
        p.end();
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }

    // Opens the chooser over the settings `start` as the main window does and
    // answers it; returns whether OK closed it (the settings are then written).
    static bool Run(const AlternateIconSettings &start,
                    const std::function<void(Form3DMsgIcons *)> &answer,
                    const std::function<void()> &exitProgram = {}) {
        QRV_Icon_Which = VbInteger(start.which);
        QRV_Icon_FileName = start.fileName;
        const auto activeFirst = [&answer](Form3DMsgIcons *d) {
            // Focus moves (into and out of the file box) reach only an active
            // window, which a busy machine may hand over late.
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            answer(d);
        };
        return testutil::RunModalDialog<Form3DMsgIcons>("icon chooser", activeFirst, [&] {
            // As the dialog table does: the program ends once the chooser has closed.
            const DialogOutcome outcome = RunAlternateIconChooser(nullptr);
            if (outcome == DialogOutcome::ExitProgram && exitProgram)
                exitProgram();
            return outcome == DialogOutcome::Ok;
        });
    }
    static AlternateIconSettings Engine() { return {QRV_Icon_Which, QRV_Icon_FileName}; }

    // Types a name into the file box as the user does: a click into it, the
    // text, Enter.
    static void TypeFileName(Form3DMsgIcons *d, const QString &name) {
        QTest::mouseClick(d->Text1, Qt::LeftButton);
        d->Text1->selectAll();
        QTest::keyClicks(d->Text1, name);
        QTest::keyClick(d->Text1, Qt::Key_Return);
    }

    QString dir_;
};

inline std::ostream &operator<<(std::ostream &os, const AlternateIconSettings &s) {
    return os << "{" << s.which << ", \"" << s.fileName.toStdString() << "\"}";
}
