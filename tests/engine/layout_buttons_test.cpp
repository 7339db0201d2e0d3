// Button placement for one to three buttons with and without the help button,
// the bevel width and the separator, against positions worked out by hand.
#include "engine/layout.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

struct PlacementCase {
    const char *name;
    int innerWidth;
    int count;
    bool help;
    // Lefts and width by button index (3 = help); -1 where no button is placed.
    std::array<int, 4> left;
    double width;
};

class ButtonPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ButtonPlacementTable, LeftsAndWidths) {
    const PlacementCase &c = GetParam();
    const ButtonPlacement p = PlaceButtons({c.innerWidth, 2000, kButtonHeight, c.count, c.help});
    EXPECT_EQ(p.top, 1482); // round(2000 - 405 - 112.5), half to even
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.placed[i], c.left[i] >= 0);
        if (c.left[i] < 0)
            continue;
        EXPECT_EQ(p.left[i], c.left[i]);
        EXPECT_DOUBLE_EQ(p.width[i], c.width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ButtonPlacementTable,
    ::testing::Values(
        // One button, centred; gap 75.
        PlacementCase{"One", 5000, 1, false, {1875, -1, -1, -1}, 1250},
        PlacementCase{"OneHalfEven", 5005, 1, false, {1878, -1, -1, -1}, 1250},
        PlacementCase{"OneNarrow", 1000, 1, false, {75, -1, -1, -1}, 850},
        // Two: gap round(S x 0.1), halved with \.
        PlacementCase{"Two", 5000, 2, false, {1000, 2750, -1, -1}, 1250},
        // 500.5 rounds to 500; 1002.5 and 2752.5 round to even.
        PlacementCase{"TwoHalfEven", 5005, 2, false, {1002, 2752, -1, -1}, 1250},
        PlacementCase{"TwoShrunk", 3000, 2, false, {300, 1650, -1, -1}, 1050},
        // g = 501 is halved with \ to 250, not to 250.5: 1003 and 2753.
        PlacementCase{"TwoOddGapHalvedWhole", 5006, 2, false, {1003, 2753, -1, -1}, 1250},
        // g = round(501.6) = 502, not 501 truncated: 2508 - 1250 - 251 = 1007.
        PlacementCase{"TwoGapRoundedNotTruncated", 5016, 2, false, {1007, 2759, -1, -1}, 1250},
        // The shrunk width uses the rounded gap 300: 1502.5 - 450, not 1502.5 - 450.75.
        PlacementCase{"TwoShrunkRoundedGap", 3005, 2, false, {300, 1652, -1, -1}, 1052.5},
        // Three: gap round(S x 0.05), button 1 centred.
        PlacementCase{"Three", 5000, 3, false, {375, 1875, 3375, -1}, 1250},
        PlacementCase{"ThreeShrunk", 4500, 3, false, {450, 1725, 3000, -1}, 1050},
        // g = round(225.5) = 226 (half to even): width 4510 / 3 - 452, button 1 at
        // round(1729.33), button 0 at round(451.67), button 2 at round(3006.33).
        PlacementCase{
            "ThreeShrunkGapHalfEven", 4510, 3, false, {452, 1729, 3006, -1}, 4510.0 / 3 - 452},
        // With help: the help button is one more on the right.
        PlacementCase{"OneHelp", 5000, 1, true, {1000, -1, -1, 2750}, 1250},
        PlacementCase{"OneHelpShrunk", 3000, 1, true, {300, -1, -1, 1650}, 1050},
        // The shrink test uses the gap 357.1 as it is: 3571 < 2500 + 1071.3, so both
        // shrink to 1785.5 - 535.65 (a gap rounded to 357 would keep 1250); halved,
        // the gap is round(g) \ 2 = 178.
        PlacementCase{"OneHelpFractionalGapShrinks", 3571, 1, true, {358, -1, -1, 1964}, 1249.85},
        PlacementCase{"TwoHelp", 5000, 2, true, {375, 1875, -1, 3375}, 1250},
        // The gap 250.5 stays a fraction: 379.5 -> 380, 3380.5 -> 3380.
        PlacementCase{"TwoHelpFractionalGap", 5010, 2, true, {380, 1880, -1, 3380}, 1250},
        PlacementCase{"ThreeHelp", 6000, 3, true, {275, 1675, 3075, 4475}, 1250},
        // g = 150.5 stays a fraction where it is added (4485.5 -> 4486, 284.5 -> 284)
        // and is round(g) \ 2 = 75 where it is halved.
        PlacementCase{"ThreeHelpFractionalGap", 6020, 3, true, {284, 1685, 3085, 4486}, 1250},
        // The centre c = round(3000.5) = 3000, so buttons 2 and 1 sit at 3075 and 1675.
        PlacementCase{"ThreeHelpCentreRounded", 6001, 3, true, {275, 1675, 3075, 4475}, 1250},
        // Shrunk to 857.5, which the positions use as w = round(857.5) = 858:
        // 2450 + 61, 2511 + 858 + 122.5, 2450 - 858 - 61, 1531 - 858 - 122.5.
        PlacementCase{"ThreeHelpShrunkWidthRounded", 4900, 3, true, {550, 1531, 2511, 3492}, 857.5},
        // Narrower than 4 x 1250 + 5 gaps: all four shrink to S / 4 - 3g = 875.
        PlacementCase{"ThreeHelpShrunk", 5000, 3, true, {563, 1563, 2562, 3562}, 875}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(ButtonPlacement, TitleLessDialogRaisesTheButtons) {
    ButtonPlacementInput in{5000, 2000, kButtonHeight, 1, false, true};
    EXPECT_EQ(PlaceButtons(in).top, 1482 - 75);
    in.innerHeight = 2755;
    in.noTitle = false;
    EXPECT_EQ(PlaceButtons(in).top, 2238); // 2237.5 to even
}

TEST(BevelWidth, ZeroIsTwoNegativeIsZeroAboveTenIsNotApplied) {
    struct Case {
        int setting;
        std::optional<int> expected;
    };
    for (const Case &c : {Case{-3, 0}, Case{-1, 0}, Case{0, 2}, Case{1, 1}, Case{10, 10},
                          Case{11, std::nullopt}, Case{32767, std::nullopt}})
        EXPECT_EQ(BevelWidthFor(c.setting), c.expected) << "setting " << c.setting;
}

TEST(Separator, SitsFortyTwipsBelowTheMiddleBetweenLabelAndButtons) {
    SeparatorInput in;
    in.labelTop = 622.5;
    in.labelHeight = 200;
    in.button0Top = 1482;
    in.innerWidth = 5000;
    SeparatorPlacement p = PlaceSeparator(in);
    EXPECT_EQ(p.action, SeparatorPlacement::Show);
    // round(822.5) = 822; round((822 + 1482) / 2) = 1152; + 4 x 10.
    EXPECT_EQ(p.top, 1192);
    EXPECT_EQ(p.left, 0);
    EXPECT_EQ(p.width, 5000);

    // Each step rounds half to even: round(820.5) = 820, round(1151.5) = 1152.
    in.labelTop = 620.5;
    in.button0Top = 1483;
    EXPECT_EQ(PlaceSeparator(in).top, 1192);
}

TEST(Separator, HiddenOrLeftAlone) {
    SeparatorInput in;
    in.noSeparator = true;
    EXPECT_EQ(PlaceSeparator(in).action, SeparatorPlacement::Hide);
    in.noSeparator = false;
    in.noButtons = true;
    EXPECT_EQ(PlaceSeparator(in).action, SeparatorPlacement::Hide);
    // The message frame takes over: whatever the other switches say.
    in.messageFrame = true;
    in.noButtons = false;
    EXPECT_EQ(PlaceSeparator(in).action, SeparatorPlacement::Keep);
}

} // namespace
