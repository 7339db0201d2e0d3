// A file the wizard cannot write: the user is told once, as an engine
// message, the file keeps what it held, and a failed exit save keeps the
// window (and the design) for another try.
#include "platform/boundedfile.h"
#include "window_fixture.h"
#include "wizard/filenotices.h"

#include <QAction>
#include <QTest>
#include <cerrno>
#include <cstring>

namespace {

class SaveFailureTest : public WizardWindowTest {
  protected:
    void SetUp() override {
        WizardWindowTest::SetUp();
        oldHandler_ = InstallWriteFailureMessages();
        oldHook_ = platform::SetWriteFaultHookForTesting([this](platform::WriteStep step) {
            return step == platform::WriteStep::Write ? fault_ : 0;
        });
    }
    void TearDown() override {
        platform::SetWriteFaultHookForTesting(std::move(oldHook_));
        platform::SetWriteFailureHandler(std::move(oldHandler_));
        WizardWindowTest::TearDown();
    }
    QByteArray Bytes() const {
        QFile f(file_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A first run saves a design, so that the file has something to lose.
    void SaveAFirstDesign() {
        Form3DMsgGenerate &w = Open();
        w.Option3DButtons.at(4)->click();
        w.ExitApplication();
        ASSERT_EQ(ended_, 1);
        window_.reset();
        ended_ = 0;
    }
    static QString NoSpace() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

    int fault_ = 0;

  private:
    platform::WriteFailureHandler oldHandler_;
    platform::WriteFaultHook oldHook_;
};

struct ExitCase {
    const char *name;
    bool roomAtTheSecondExit;
};

class FailedExit : public SaveFailureTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(FailedExit, KeepsTheWindowOnceAndTheFileAsItWas) {
    SaveAFirstDesign();
    const QByteArray before = Bytes();
    Form3DMsgGenerate &w = Open();
    w.Option3DButtons.at(2)->click();
    fault_ = ENOSPC;

    AnswerEngine(0);
    w.Command1[1]->setFocus();
    QTest::keyClick(w.Command1[1], Qt::Key_Escape);
    ExpectAnswered();
    EXPECT_EQ(ended_, 0) << "the first failed exit keeps the program running";
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.ExitWritten());
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(messageShown_.contains(QFileInfo(file_).fileName())) << testutil::U8(messageShown_);
    EXPECT_TRUE(messageShown_.contains(NoSpace())) << testutil::U8(messageShown_);

    // The second exit, with no message: saved when there is room, else the
    // program ends and the file still holds the first design.
    if (GetParam().roomAtTheSecondExit)
        fault_ = 0;
    w.close();
    EXPECT_EQ(ended_, 1);
    window_.reset();
    fault_ = 0;
    Form3DMsgGenerate &again = Open();
    EXPECT_EQ(again.Options().options.buttons, GetParam().roomAtTheSecondExit ? 2 : 4);
}

INSTANTIATE_TEST_SUITE_P(SecondExit, FailedExit,
                         ::testing::Values(ExitCase{"saves_with_room_again", true},
                                           ExitCase{"ends_when_the_disk_is_still_full", false}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SaveFailureTest, APreferenceThatCannotBeWrittenIsReportedOnce) {
    SaveAFirstDesign();
    const QByteArray before = Bytes();
    Form3DMsgGenerate &w = Open();
    fault_ = ENOSPC;
    AnswerEngine(0);
    w.Menu(QStringLiteral("MenuFileOutputToClipboard"))->trigger();
    ExpectAnswered();
    EXPECT_TRUE(messageShown_.contains(NoSpace()));
    // The same failure again is not news; once a write went through, a new
    // failure is.
    w.Menu(QStringLiteral("MenuFileOutputToClipboard"))->trigger();
    ExpectAnswered();
    EXPECT_EQ(Bytes(), before);
    fault_ = 0;
    w.Menu(QStringLiteral("MenuFileOutputToClipboard"))->trigger();
    EXPECT_NE(Bytes(), before);
    fault_ = ENOSPC;
    AnswerEngine(0);
    w.Menu(QStringLiteral("MenuFileOutputToClipboard"))->trigger();
    ExpectAnswered();
}

TEST_F(SaveFailureTest, TheNoteNamesBothFilesAndWhy) {
    const SettingsLocation where{"/home/u/.config/Wendrel/Wendrel.ini", "/opt/wendrel/Wendrel.ini",
                                 "it is a loop of symbolic links"};
    const QString text = SettingsElsewhereText(where);
    for (const QString &part : {where.file, where.bypassed, where.reason})
        EXPECT_TRUE(text.contains(part)) << testutil::U8(part);
    AnswerEngine(0);
    ShowSettingsElsewhere(where);
    ExpectAnswered();
    EXPECT_TRUE(messageShown_.contains(where.reason));
    // A file used where it is gets no note.
    ShowSettingsElsewhere(SettingsLocation{"/opt/wendrel/Wendrel.ini", {}, {}});
}

} // namespace
