// The factory state: the engine settings as the program starts and the sample texts.
#include "model/factory.h"

#include "common/testutil.h"
#include "engine_settings.h"

#include <gtest/gtest.h>

using testutil::U8;

namespace {

class FactoryTest : public testutil::EngineSettingsTest {};

TEST_F(FactoryTest, SnapshotHoldsTheStartValuesWhoeverAsksLater) {
    TakeFactorySnapshot();
    ASSERT_EQ(FactorySnapshot.size(), QRV_SavedSettingCount);
    EXPECT_EQ(FactorySnapshot[0].toString(), ""); // QRV_UD_OK
    EXPECT_EQ(FactorySnapshot[18].toInt(), 0);    // QRV_Commands_No3D
    // A second call after the settings changed leaves the snapshot as it was.
    testutil::DistinctSettings().Apply();
    TakeFactorySnapshot();
    EXPECT_EQ(FactorySnapshot[0].toString(), "");
    EXPECT_EQ(FactorySnapshot[18].toInt(), 0);
}

TEST(SampleTexts, MessageAndTitle) {
    EXPECT_EQ(U8(SampleMessageText()),
              "Sample Message\r\n\r\n\"Vel illum dolore, dolor sit amet, con sectetuer "
              "adipisching.\"\r\n\r\nAd Minim \"verniam\", quis nostrud exercitation.");
    EXPECT_EQ(U8(SampleTitleText()), "\"Sample Title\"");
}

} // namespace
