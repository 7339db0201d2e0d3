// The font chooser's options, the help-settings stash and the developer test
// message.
#include "engine/form3dmsgbox.h"
#include "engine/quorvel.h"
#include "engine_settings.h"
#include "platform/programs.h"
#include "platform/sscommand.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/developertest.h"
#include "util/fontdialog.h"
#include "util/helpstash.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The caller's limits, font name, size and bold are set before the call, so each check on them
// after it shows that preparing the dialog overwrites only the fields it owns.
TEST(FontDialog, PrepareSetsFlagsHelpAndCancelButKeepsWhatTheCallerSet) {
    FontDialogOptions dialog;
    dialog.minSize = 6;
    dialog.maxSize = 24;
    dialog.fontName = "Arial";
    dialog.fontSize = 9.75;
    dialog.bold = true;
    PrepareFontDialog(dialog);
    EXPECT_EQ(dialog.flags, 0x12405u);
    EXPECT_TRUE(dialog.cancelError);
    // The directory and the file name are joined with nothing between them, so the directory has
    // to end in its own separator.
    EXPECT_EQ(dialog.helpFile, platform::ProgramDirectory() + "Quorvel.hlp");
    EXPECT_EQ(dialog.helpCommand, platform::HELP_CONTEXT);
    EXPECT_EQ(dialog.helpContext, 1066);
    EXPECT_EQ(dialog.minSize, 6);
    EXPECT_EQ(dialog.maxSize, 24);
    EXPECT_EQ(dialog.fontName, "Arial");
    EXPECT_EQ(dialog.fontSize, 9.75);
    EXPECT_TRUE(dialog.bold);
    EXPECT_FALSE(dialog.italic);
}

// Passing true moves the four help globals into the stash and blanks them; passing false copies
// them back. The same stash object has to serve both calls, as it is the only place the values
// survive in between.
TEST(HelpStash, UntickAndTickBringsBackEveryHelpSettingWithItsKind) {
    testutil::EngineSettingsGuard guard;
    // A keyword and a context number: the datum's kind must survive the round trip.
    for (const QVariant &data : {QVariant(QStringLiteral("Buttons")), QVariant(1011)}) {
        QRV_HelpFile = "C:\\HELP\\MINE.HLP";
        QRV_HelpCommand = 257;
        QRV_HelpData = data;
        QRV_HelpCaption = "&Assist";
        HelpButtonFields stash;

        StashHelpSettings(true, stash);
        EXPECT_EQ(QRV_HelpFile, "");
        EXPECT_EQ(QRV_HelpCommand, 0);
        // The blanked datum is the integer 0, not an invalid QVariant.
        EXPECT_EQ(QRV_HelpData, QVariant(0));
        EXPECT_EQ(QRV_HelpCaption, "");

        StashHelpSettings(false, stash);
        EXPECT_EQ(QRV_HelpFile, "C:\\HELP\\MINE.HLP");
        EXPECT_EQ(QRV_HelpCommand, 257);
        EXPECT_EQ(QRV_HelpData, data);
        // QVariant equality can hold between different numeric types, such as an int and a 64-bit
        // integer, so the type is compared on its own.
        EXPECT_EQ(QRV_HelpData.typeId(), data.typeId());
        EXPECT_EQ(QRV_HelpCaption, "&Assist");
    }
}

TEST(HelpStash, PuttingBackTheLoadedStashRestoresWhatTheSettingsFileHeld) {
    testutil::EngineSettingsGuard guard;
    // On load the settings file fills the stash while the help button is off.
    HelpButtonFields loaded{"Quorvel.hlp", 1, QVariant(1023), "&Help me"};
    // The stash was filled directly here, so putting back must work without an earlier call that
    // stashed.
    QRV_HelpCommand = 0;
    StashHelpSettings(false, loaded);
    EXPECT_EQ(QRV_HelpFile, "Quorvel.hlp");
    EXPECT_EQ(QRV_HelpCommand, 1);
    EXPECT_EQ(QRV_HelpData, QVariant(1023));
    EXPECT_EQ(QRV_HelpCaption, "&Help me");
}

TEST(DeveloperTest, ShowsItsCaptionsIconAndHelpThenPutsEverySettingBack) {
    testutil::EngineSettingsGuard guard;
    testutil::DistinctSettings().Apply();
    QRV_Zone_FullScreen();
    // Taken after the distinct settings and the zone are in place, so the last check compares with
    // the state just before the message.
    const QuorvelSettings before = QuorvelSettings::Capture();

    bool answered = false;
    QString ok, cancel, text, title;
    int icon = 0, help = 0, bevel = 0;
    // Registered before the message is shown, because that call returns only once the dialog is
    // answered. The settings are read in here since they are put back by the time it returns.
    testutil::WhenModalActive([&](QWidget *w) {
        auto *form = qobject_cast<Form3DMsgBox *>(w);
        ASSERT_NE(form, nullptr);
        ok = form->Command3DCommand(0)->Caption();
        cancel = form->Command3DCommand(1)->Caption();
        title = form->windowTitle();
        icon = QRV_Icon_Which;
        help = QRV_HelpCommand;
        bevel = QRV_BevelWidth;
        // Set once all values are read; a failed ASSERT_NE above leaves only the lambda, so the
        // test needs this flag to know whether the values count.
        answered = true;
        form->Command3DCommand(1)->ClickNow();
    });
    DeveloperTestMessage();

    ASSERT_TRUE(answered);
    EXPECT_EQ(ok, "&Yahoo");
    EXPECT_EQ(cancel, "&Oops");
    EXPECT_EQ(title, DeveloperTestTitle());
    EXPECT_EQ(icon, 15);
    EXPECT_EQ(help, 4);
    EXPECT_EQ(bevel, 1);
    EXPECT_TRUE(QuorvelSettings::Capture() == before);
}

// The text breaks at a carriage return alone. The greeting may be any text that is not blank,
// while the second line must match exactly, leading space included.
TEST(DeveloperTest, TextIsAGreetingAndASmileOnTheNextLine) {
    const QStringList lines = DeveloperTestText().split(QChar(13));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_EQ(lines[1], " :)");
}

} // namespace
