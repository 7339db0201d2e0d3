// The WinHelp contract: the call goes to the installed help program, with
// its arguments and result unchanged, and without one it answers 0.
#include "platform/winhelp.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Asked {
    int calls = 0;
    QWidget *owner = nullptr;
    QString file;
    unsigned command = 0;
    QVariant data;
} gAsked;

int RecordingHelpProgram(QWidget *owner, const QString &file, unsigned command,
                         const QVariant &data) {
    gAsked = {gAsked.calls + 1, owner, file, command, data};
    return 7;
}

// The test main installs the help viewer; each test here puts it back.
class WinHelpContractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installed_ = SetHelpProgram(nullptr);
        gAsked = Asked();
    }
    void TearDown() override { SetHelpProgram(installed_); }
    HelpProgram installed_ = nullptr;
};

TEST_F(WinHelpContractTest, WithoutAHelpProgramTheAnswerIsZero) {
    for (unsigned command : {HELP_CONTEXT, HELP_QUIT, HELP_CONTENTS, HELP_HELPONHELP, HELP_KEY})
        EXPECT_EQ(0, WinHelp(nullptr, "Quorvel.hlp", command, 1)) << command;
}

TEST_F(WinHelpContractTest, ForwardsEveryArgumentAndTheResult) {
    EXPECT_EQ(nullptr, SetHelpProgram(RecordingHelpProgram));
    QWidget owner;
    EXPECT_EQ(7, WinHelp(&owner, "C:\\HELP\\QUORVEL.HLP", HELP_PARTIALKEY, QString("twips")));
    EXPECT_EQ(1, gAsked.calls);
    EXPECT_EQ(&owner, gAsked.owner);
    EXPECT_EQ("C:\\HELP\\QUORVEL.HLP", gAsked.file.toStdString());
    EXPECT_EQ(HELP_PARTIALKEY, gAsked.command);
    EXPECT_EQ(QVariant(QString("twips")), gAsked.data);
    EXPECT_EQ(RecordingHelpProgram, SetHelpProgram(nullptr));
    EXPECT_EQ(0, WinHelp(&owner, "Quorvel.hlp", HELP_CONTENTS, 0));
    EXPECT_EQ(1, gAsked.calls);
}

} // namespace
