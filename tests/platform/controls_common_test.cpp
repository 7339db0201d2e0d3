// What the four 3D controls share: captions and access keys, 3D text styles,
// twips geometry, and access keys that work inside a modal dialog.
#include "common/testutil.h"
#include "platform/fonts.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks what the command, option, check and panel controls have in common. The first tests drive
// single controls directly, with tables for captions and for twips geometry. The later ones build
// a dialog holding all four kinds, send Alt keys to the dialog itself, and judge the result by
// Click counts, values and focus. The twips-per-pixel override is global, so tests that set it
// must put it back to 0 before the next one runs.
struct MnemonicCase {
    const char *caption;
    char key; // 0: no access key
    const char *shown;
};

void PrintTo(const MnemonicCase &c, std::ostream *os) {
    *os << c.caption;
    if (c.key)
        *os << " key " << c.key;
    else
        *os << " no key";
}

// A single & marks the next character as the access key, && stands for a plain ampersand, and a &
// at the end marks nothing and is not shown. In "&&A &b" the first pair becomes "&" and the later
// one marks b, which gives key B and the text "&A b". Keys are expected in upper case even where
// the caption has a small letter.
const MnemonicCase kMnemonics[] = {
    {"&OK", 'O', "OK"},         {"Cen&ter", 'T', "Center"},
    {"&title:", 'T', "title:"}, {"Save && Exit", 0, "Save & Exit"},
    {"&&A &b", 'B', "&A b"},    {"Trailing&", 0, "Trailing"},
    {"No key", 0, "No key"},    {"", 0, ""},
};

class MnemonicTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(MnemonicTest, AccessKeyAndShownText) {
    const MnemonicCase &c = GetParam();
    SSCommand button;
    button.SetCaption(QString::fromUtf8(c.caption));
    EXPECT_EQ(button.Caption(), QString::fromUtf8(c.caption));
    // A null QChar means that there is no access key. Caption() still returns the text with its
    // marks, as the check above shows.
    EXPECT_EQ(button.AccessKey(), c.key ? QChar(c.key) : QChar());
    EXPECT_EQ(threed::StripMnemonic(button.Caption()), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Captions, MnemonicTest, ::testing::ValuesIn(kMnemonics),
                         testutil::PrintedName());

TEST(ControlsCommon, Font3DKeepsOnlyTheFiveStyles) {
    SSPanel panel;
    for (int style : {0, 1, 2, 3, 4}) {
        panel.SetFont3D(style);
        EXPECT_EQ(panel.Font3D(), style);
    }
    // The last valid style set above is 4, and it must survive. Clamping would turn -1 into 0, so
    // this row tells ignoring a bad value from clamping it.
    for (int bad : {-1, 5, 100}) {
        panel.SetFont3D(bad);
        EXPECT_EQ(panel.Font3D(), 4) << bad;
    }
}

TEST(ControlsCommon, FontNamesOfTheOriginalPlatformDrawWithTheirSubstitutes) {
    // The windows name their fonts as the original platform did; no font here
    // has those names, and a fallback of the font system is no monospace font.
    for (const char *name : {"MS Sans Serif", "FixedSys", "Courier"}) {
        SSCommand command;
        command.SetFontName(name);
        // FontName() reports the name that was asked for, while the widget's font carries the
        // substitute actually used for drawing.
        EXPECT_EQ(command.FontName(), name);
        EXPECT_EQ(command.font().family(), SubstituteFontName(name)) << name;
    }
    SSCommand command;
    command.SetFontName("FixedSys");
    QFont other = command.font();
    other.setFamily("Serif");
    // A font set through Qt directly must replace the remembered name too, or FontName() would go
    // on reporting "FixedSys".
    command.setFont(other);
    EXPECT_EQ(command.FontName(), "Serif");
}

TEST(ControlsCommon, FontShortcutsIgnoreEmptyNamesAndBadSizes) {
    SSCheck check;
    check.SetFontName("Monospace");
    check.SetFontSize(8.25);
    check.SetFontBold(true);
    check.SetFontItalic(true);
    // A name of blanks counts as empty. It must leave "Monospace" in place, just as the sizes 0
    // and -3 must leave 8.25.
    check.SetFontName("  ");
    check.SetFontSize(0);
    check.SetFontSize(-3);
    EXPECT_EQ(check.FontName(), "Monospace");
    EXPECT_DOUBLE_EQ(check.FontSize(), 8.25);
    EXPECT_TRUE(check.FontBold());
    EXPECT_TRUE(check.FontItalic());
}

// The geometry read back has its own field because it can differ from the one set: the control
// keeps whole pixels.
struct TwipsCase {
    int twipsPerPixel;
    QRect twips;
    QRect pixels;
    QRect readBack;
};

void PrintTo(const TwipsCase &c, std::ostream *os) {
    *os << c.twipsPerPixel << " twips per pixel at " << c.twips.x() << ' ' << c.twips.y() << ' '
        << c.twips.width() << ' ' << c.twips.height();
}

class TwipsGeometryTest : public ::testing::TestWithParam<TwipsCase> {
  protected:
    // Runs after a failed check as well, so a row's value never stays behind for later tests.
    void TearDown() override { SetTwipsPerPixelForTesting(0); }
};

TEST_P(TwipsGeometryTest, ConvertsWithTheScreensTwipsPerPixel) {
    const TwipsCase &c = GetParam();
    SetTwipsPerPixelForTesting(c.twipsPerPixel);
    QWidget parent;
    SSOption option(&parent);
    option.SetTwipsGeometry(c.twips);
    EXPECT_EQ(option.geometry(), c.pixels);
    EXPECT_EQ(option.TwipsGeometry(), c.readBack);
}

// Each number is divided by the twips per pixel and rounded to the nearest pixel. At 15, 100 / 15
// = 6.67 becomes 7 and reads back as 7 * 15 = 105. At 12, 975 / 12 = 81.25 becomes 81 and reads
// back as 972.
INSTANTIATE_TEST_SUITE_P(
    Geometry, TwipsGeometryTest,
    ::testing::Values(
        // The alignment option of the font dialog, exact at 96 DPI.
        TwipsCase{15, {720, 1560, 975, 375}, {48, 104, 65, 25}, {720, 1560, 975, 375}},
        // Not a whole number of pixels: read back as whole pixels, as VB does.
        TwipsCase{15, {100, 1000, 1000, 250}, {7, 67, 67, 17}, {105, 1005, 1005, 255}},
        // 120 DPI: 12 twips per pixel.
        TwipsCase{12, {720, 1560, 975, 375}, {60, 130, 81, 31}, {720, 1560, 972, 372}}),
    testutil::PrintedName());

TEST(ControlsCommon, TwipsEdgeSettersKeepTheOtherEdges) {
    SetTwipsPerPixelForTesting(15);
    // Declared before its child so that it is destroyed after it. The other way round, the parent
    // would try to delete a child that lives on the stack.
    QWidget parent;
    SSCommand b(&parent);
    // All values in this test are multiples of 15, so rounding plays no part and an edge that
    // moves by mistake is seen exactly.
    b.SetTwipsGeometry({300, 120, 1095, 375});
    b.SetTwipsLeft(150);
    b.SetTwipsTop(600);
    b.SetTwipsWidth(1500);
    b.SetTwipsHeight(480);
    EXPECT_EQ(b.TwipsGeometry(), QRect(150, 600, 1500, 480));
    SetTwipsPerPixelForTesting(0);
}

// A dialog with one control of each kind, each with its own access key.
class AccessKeyDialog : public QDialog {
  public:
    // Creation order matters, because Qt's default tab order follows it: afterHeading has to come
    // right after heading to be the control that the panel's key leads to. T is deliberately given
    // to both check and center, and literal has only a doubled ampersand.
    AccessKeyDialog() {
        resize(300, 200);
        command = new SSCommand(this);
        command->setGeometry(10, 10, 100, 30);
        command->SetCaption("&Retry");
        check = new SSCheck(this);
        check->setGeometry(10, 50, 100, 20);
        check->SetCaption("&Title:");
        group = new SSPanel(this);
        group->setGeometry(120, 10, 170, 90);
        left = new SSOption(group);
        left->setGeometry(5, 5, 150, 20);
        left->SetCaption("&Left");
        center = new SSOption(group);
        center->setGeometry(5, 30, 150, 20);
        center->SetCaption("Cen&ter && more");
        heading = new SSPanel(this);
        heading->setGeometry(10, 110, 100, 20);
        heading->SetCaption("&Font");
        afterHeading = new SSCheck(this);
        afterHeading->setGeometry(10, 140, 100, 20);
        afterHeading->SetCaption("Bold");
        literal = new SSCommand(this);
        literal->setGeometry(120, 140, 100, 30);
        literal->SetCaption("Save && Exit");
    }
    SSCommand *command, *literal;
    SSCheck *check, *afterHeading;
    SSPanel *group, *heading;
    SSOption *left, *center;
};

TEST(ControlsCommon, AltAccessKeysActivateControlsInsideAModalDialog) {
    AccessKeyDialog dialog;
    QSignalSpy commandClicks(dialog.command, &SSCommand::Click);
    QSignalSpy checkClicks(dialog.check, &SSCheck::Click);
    QSignalSpy centerClicks(dialog.center, &SSOption::Click);
    QSignalSpy literalClicks(dialog.literal, &SSCommand::Click);
    bool answered = false;
    QWidget *focusAfterPanelKey = nullptr;
    QWidget *focusAfterSharedKey = nullptr;
    // exec() does not return until the dialog closes, so the keys have to come from a callback set
    // up beforehand, which accepts the dialog as its last step.
    testutil::WhenModalActive([&](QWidget *modal) {
        ASSERT_EQ(modal, &dialog);
        QTest::keyClick(modal, Qt::Key_R, Qt::AltModifier);
        // "&Title:" and "Cen&ter" share T: the key only moves the focus.
        QTest::keyClick(modal, Qt::Key_T, Qt::AltModifier);
        // Noted at once, because the next keys move the focus on.
        focusAfterSharedKey = QApplication::focusWidget();
        QTest::keyClick(modal, Qt::Key_L, Qt::AltModifier);
        QTest::keyClick(modal, Qt::Key_F, Qt::AltModifier);
        focusAfterPanelKey = QApplication::focusWidget();
        // "Save && Exit" has no access key at all.
        QTest::keyClick(modal, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(modal, Qt::Key_E, Qt::AltModifier);
        answered = true;
        dialog.accept();
    });
    dialog.exec();
    // Without this check, the expected counts of 0 would also hold if the callback had never run
    // to its end.
    ASSERT_TRUE(answered);
    EXPECT_EQ(commandClicks.count(), 1);
    EXPECT_TRUE(dialog.left->Value());
    EXPECT_EQ(literalClicks.count(), 0);
    // The panel's key gave the focus to the control after it.
    EXPECT_EQ(focusAfterPanelKey, dialog.afterHeading);
    // The shared key toggled nothing blindly, it only chose one to focus.
    EXPECT_TRUE(focusAfterSharedKey == dialog.check || focusAfterSharedKey == dialog.center);
    EXPECT_EQ(checkClicks.count(), 0);
    EXPECT_EQ(centerClicks.count(), 0);
}

TEST(ControlsCommon, DisabledControlsIgnoreTheirAccessKey) {
    AccessKeyDialog dialog;
    dialog.command->setEnabled(false);
    QSignalSpy commandClicks(dialog.command, &SSCommand::Click);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The key goes to the dialog and not to the button, so finding the control by its access key
    // is part of the test.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(commandClicks.count(), 0);
    dialog.command->setEnabled(true);
    // The same key with only the enabled state changed, which shows that the earlier silence came
    // from disabling. This time the control also takes the focus.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(commandClicks.count(), 1);
    EXPECT_TRUE(dialog.command->hasFocus());
}

TEST(ControlsCommon, ChangingTheCaptionMovesTheAccessKey) {
    AccessKeyDialog dialog;
    QSignalSpy clicks(dialog.command, &SSCommand::Click);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Changed while the dialog is already showing, so the old key R has to be dropped as well as
    // the new key Y taken up.
    dialog.command->SetCaption("&Yes");
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&dialog, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ControlsCommon, PanelWithoutMnemonicKeepsAmpersandsAndTakesNoKey) {
    AccessKeyDialog dialog;
    dialog.heading->SetUseMnemonic(false);
    // With mnemonics on, the second ampersand would make J the access key. With them off, both are
    // ordinary text.
    dialog.heading->SetCaption("Tom & &Jerry");
    EXPECT_EQ(dialog.heading->AccessKey(), QChar());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Starts the focus away from the panel's neighbour. If J still worked as an access key, the
    // focus would leave this button.
    dialog.command->setFocus();
    QTest::keyClick(&dialog, Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(dialog.command->hasFocus());
}

} // namespace
