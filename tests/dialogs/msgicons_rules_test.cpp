// The icon chooser's rules without a window: where each icon stands, where
// Browse goes, where the file chooser opens and what OK writes.
#include "dialogs/form3dmsgicons.h"
#include "msgicons_fixture.h"

#include <gtest/gtest.h>

namespace {

struct GridCase {
    int number;
    QRect option;
    QRect picture;
};

TEST(MsgIconsRulesTest, IconsStandInThreeColumnsOfEight) {
    const GridCase cases[] = {
        {1, {840, 240, 2200, 255}, {240, 120, 480, 480}},
        {8, {840, 4440, 2200, 255}, {240, 4320, 480, 480}},
        {9, {3960, 240, 2200, 255}, {3360, 120, 480, 480}},
        {13, {3960, 2640, 2200, 255}, {3360, 2520, 480, 480}},
        {17, {7080, 240, 2200, 255}, {6480, 120, 480, 480}},
        {24, {7080, 4440, 2200, 255}, {6480, 4320, 480, 480}},
        {0, {}, {}},
        {25, {}, {}},
    };
    for (const GridCase &c : cases) {
        EXPECT_EQ(MsgIconsOptionRect(c.number), c.option) << c.number;
        EXPECT_EQ(MsgIconsPictureRect(c.number), c.picture) << c.number;
    }
}

TEST(MsgIconsRulesTest, BrowseFillsThePreviewsPlaceOnlyWhileTheBoxIsEmpty) {
    // Empty: from the file box's left edge, as wide as the box.
    EXPECT_EQ(MsgIconsBrowseRect(true), QRect(240, 5760, 2775, 375));
    // A picture shown: right of the 480-twip preview at 240.
    EXPECT_EQ(MsgIconsBrowseRect(false), QRect(840, 5760, 2175, 375));
}

TEST(MsgIconsRulesTest, TheGroovesMeetAtTheEdgesOfTheClientArea) {
    const auto grooves = MsgIconsSeparatorRects();
    EXPECT_EQ(grooves[0].x() + grooves[0].width(), kMsgIconsClientWidth);
    EXPECT_EQ(grooves[2].y() + grooves[2].height(), kMsgIconsClientHeight);
    EXPECT_EQ(grooves[3].x(), 0);
    EXPECT_EQ(grooves[1].y(), 0);
}

TEST(MsgIconsRulesTest, TheChooserOffersIconsFirstThenTheOtherPictures) {
    EXPECT_EQ(MsgIconsFileFilters(),
              QStringList({"Icons [*.ico]|*.ico",
                           "Pictures [*.png;*.svg;*.xpm;*.bmp]|*.png;*.svg;*.xpm;*.bmp"}));
}

struct ResultCase {
    const char *name;
    int choice;
    bool none;
    const char *fileBox;
    AlternateIconSettings expected;
};

TEST(MsgIconsRulesTest, OkWritesTheIconNumberOrTheOwnFileAsTyped) {
    const ResultCase cases[] = {
        {"an icon drops the file", 7, false, "/icons/Bulb.png", {7, ""}},
        {"don't use drops both", 0, true, "/icons/Bulb.png", {0, ""}},
        {"own file", 0, false, "/icons/Bulb.png", {0, "/icons/Bulb.png"}},
        // Letter case is part of the name here; only the blanks go.
        {"own file keeps its case", 0, false, "  /Icons/MY bulb.ICO ", {0, "/Icons/MY bulb.ICO"}},
        {"own icon without a file", 0, false, "", {0, ""}},
    };
    for (const ResultCase &c : cases)
        EXPECT_EQ(MsgIconsResult(c.choice, c.none, QString::fromUtf8(c.fileBox)), c.expected)
            << c.name;
}

} // namespace
