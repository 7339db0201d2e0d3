// The engine's program-wide settings: save array, restore, zone.
#include "engine/quorvel.h"
#include "platform/twips.h"

#include "engine_settings.h"
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Program-wide settings go into a list of variants, get changed, and come back, with each test
// checking values, kinds or conversions on the way. The slot number is the contract: saving,
// restoring and the name lookup share one order, so a setting that moves to another slot breaks
// the fixed indexes used here. The zone tests write the same globals through their own calls, and
// the lookup test at the end needs no saved state.
class GlobalsTest : public testutil::EngineSettingsTest {};

TEST_F(GlobalsTest, SaveFillsThirtySixElementsWithTheirKinds) {
    QRV_UD_Yes = "&Oui";
    QRV_FontSize = 9.75f;
    QRV_BevelWidth = -3;
    QRV_ZoneWidth = 123456;
    QRV_HelpData = 42;
    QList<QVariant> saved = {1, 2, 3}; // an array of another size is resized
    QRV_Globals_Save(saved);
    ASSERT_EQ(saved.size(), QRV_SavedSettingCount);
    EXPECT_EQ(saved[5].typeId(), QMetaType::QString);
    EXPECT_EQ(saved[5].toString(), "&Oui");
    // The kind matters as well as the value: a single saved as a double would still compare equal
    // as a number.
    EXPECT_EQ(saved[9].typeId(), QMetaType::Float);
    EXPECT_EQ(saved[35].toInt(), -3);
    EXPECT_EQ(saved[29].toInt(), 123456);
    EXPECT_EQ(saved[25].typeId(), QMetaType::Int);
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        EXPECT_FALSE(QRV_SettingName(i).isEmpty()) << i;
    EXPECT_EQ(QRV_SettingName(0), "QRV_UD_OK");
    EXPECT_EQ(QRV_SettingName(35), "QRV_BevelWidth");
}

// 8.25 is exact in binary, so plain equality is fair; a size rounded to 8 or 8.3 on the way would
// fail.
TEST_F(GlobalsTest, RestoreBringsBackAnUnroundedSingleSize) {
    QRV_FontSize = 8.25f;
    QList<QVariant> saved;
    QRV_Globals_Save(saved);
    QRV_FontSize = 9.75f;
    QRV_Globals_Restore(saved);
    EXPECT_EQ(QRV_FontSize, 8.25f);
}

TEST_F(GlobalsTest, SaveThenRestoreKeepsEverySettingAndTheHelpDataKind) {
    // The text "0" is the delicate case, since it could come back as the number 0.
    for (const QVariant &data :
         {QVariant(7), QVariant(QString("0")), QVariant(QString("keyword"))}) {
        QRV_HelpData = data;
        QRV_UD_OK = " Go ";
        QRV_NoTitle = VbTrue;
        QRV_ZoneLeft = -5;
        QList<QVariant> saved;
        QRV_Globals_Save(saved);
        QList<QVariant> again;
        QRV_Globals_Restore(saved);
        QRV_Globals_Save(again);
        // Comparing two whole saves catches a setting that the restore altered or put in another
        // slot, without listing them all.
        EXPECT_EQ(saved, again);
        EXPECT_EQ(QRV_HelpData.typeId(), data.typeId());
        EXPECT_EQ(QRV_HelpData, data);
        EXPECT_EQ(QRV_UD_OK, " Go ");
        EXPECT_EQ(QRV_NoTitle, VbTrue);
    }
}

TEST_F(GlobalsTest, RestoreConvertsEachElementToItsSettingsType) {
    QList<QVariant> saved;
    QRV_Globals_Save(saved);
    // 2.5 lies midway between 2 and 3 and goes to the even 2; rounding half up would give 3.
    saved[7] = 2.5;               // Integer: half to even
    saved[9] = QString("10.5");   // Single from a text
    saved[27] = 1.5e3;            // Long
    saved[20] = -1;               // Boolean
    saved[25] = QString("topic"); // Variant kept as it is
    QRV_Globals_Restore(saved);
    EXPECT_EQ(QRV_Alignment, 2);
    EXPECT_EQ(QRV_FontSize, 10.5f);
    EXPECT_EQ(QRV_ZoneLeft, 1500);
    EXPECT_EQ(QRV_NoButtons, VbTrue);
    EXPECT_EQ(QRV_HelpData.typeId(), QMetaType::QString);
}

TEST_F(GlobalsTest, FullScreenClearsOnlyTheZoneSize) {
    QRV_ZoneLeft = 100;
    QRV_ZoneTop = 200;
    QRV_ZoneWidth = 300;
    QRV_ZoneHeight = 400;
    QRV_Zone_FullScreen();
    EXPECT_EQ(QRV_ZoneLeft, 100);
    EXPECT_EQ(QRV_ZoneTop, 200);
    EXPECT_EQ(QRV_ZoneWidth, 0);
    EXPECT_EQ(QRV_ZoneHeight, 0);
}

TEST_F(GlobalsTest, ZoneTakesTheWindowsFrameInTwips) {
    QWidget w;
    w.setGeometry(40, 30, 200, 100);
    w.show();
    // Read after show(), because the window system may add a frame or move the window then. At 15
    // twips a pixel, a frame 200 pixels wide gives a zone width of 3000.
    const QRect f = w.frameGeometry();
    QRV_Zone(&w);
    const int tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    EXPECT_EQ(QRV_ZoneLeft, f.x() * tx);
    EXPECT_EQ(QRV_ZoneTop, f.y() * ty);
    EXPECT_EQ(QRV_ZoneWidth, f.width() * tx);
    EXPECT_EQ(QRV_ZoneHeight, f.height() * ty);
}

TEST(EngineConstants, IconNamesAndCaptions) {
    EXPECT_EQ(QRV_IconName(QRV_Icon_Clip), "Clip");
    EXPECT_EQ(QRV_IconName(QRV_Icon_Balloon), "Balloon");
    EXPECT_EQ(QRV_IconName(0), "");
    // Icon numbers run from 1 to 24, so 0 and 25 test both sides of the range. The name lookup
    // ignores case, and an unknown name gives 0.
    EXPECT_EQ(QRV_IconName(25), "");
    EXPECT_EQ(QRV_IconNumber("tweety"), QRV_Icon_Tweety);
    EXPECT_EQ(QRV_IconNumber("nothing"), 0);
    EXPECT_EQ(QRV_DefaultCaption(IDOK), "&OK");
    EXPECT_EQ(QRV_DefaultCaption(IDNo), "&No");
    EXPECT_EQ(QRV_DefaultCaption(8), "");
}

} // namespace
