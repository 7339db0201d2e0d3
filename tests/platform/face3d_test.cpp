// Face3D: the grey face of a 3D form and how its frame lines, in twips, land on pixels.
#include "platform/face3d.h"
#include "platform/twips.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct LineCase {
    const char *name;
    QLineF twips;
    FaceRounding rounding;
    int twipsPerPixel;
    QLineF pixels;
};

class FaceLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FaceLineTest, LandsOnTheFormsPixels) {
    const LineCase &c = GetParam();
    EXPECT_EQ(FaceLineInPixels(c.twips, c.rounding, c.twipsPerPixel, c.twipsPerPixel), c.pixels);
}

constexpr auto kEven = FaceRounding::HalfToEven;
constexpr auto kControls = FaceRounding::LikeControls;

// At 15 twips per pixel no whole twips value falls on half a pixel, so both
// rules agree; at 12 they part on the halves, and only there.
INSTANTIATE_TEST_SUITE_P(
    Rules, FaceLineTest,
    ::testing::Values(
        LineCase{"odd_size_same_for_both_form", {22, 30, 7, 1500}, kEven, 15, {1, 2, 0, 100}},
        LineCase{
            "odd_size_same_for_both_controls", {22, 30, 7, 1500}, kControls, 15, {1, 2, 0, 100}},
        LineCase{"half_pixel_to_even_form", {6, 18, 30, 42}, kEven, 12, {0, 2, 2, 4}},
        LineCase{
            "half_pixel_away_from_zero_controls", {6, 18, 30, 42}, kControls, 12, {1, 2, 3, 4}},
        LineCase{"below_zero_form", {-6, -18, 0, 0}, kEven, 12, {0, -2, 0, 0}},
        LineCase{"below_zero_controls", {-6, -18, 0, 0}, kControls, 12, {-1, -2, 0, 0}},
        // The controls' rule takes whole twips first, as TwipsToPixelsX does.
        LineCase{"fraction_rounded_form", {7.9, 0, 0, 0}, kEven, 1, {8, 0, 0, 0}},
        LineCase{"fraction_dropped_controls", {7.9, 0, 0, 0}, kControls, 1, {7, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<LineCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

class Face3DTest : public ::testing::Test {
  protected:
    void SetUp() override { SetTwipsPerPixelForTesting(15); }
    void TearDown() override { SetTwipsPerPixelForTesting(0); }
};

// The face is grey everywhere but on its lines, which it asks for at each
// paint: a line added later shows on the next paint without a new face.
TEST_F(Face3DTest, PaintsTheGreyFaceAndTheCurrentLines) {
    QList<threed::FrameLine> lines{{QLineF(0, 150, 1500, 150), threed::kHighlight}};
    Face3D face(nullptr, [&lines] { return lines; });
    face.resize(120, 40);
    QImage shot = face.grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 10), threed::kHighlight);
    EXPECT_EQ(shot.pixelColor(50, 11), threed::kFace);
    EXPECT_EQ(shot.pixelColor(110, 10), threed::kFace); // past the line's end (100 pixels)
    EXPECT_EQ(shot.pixelColor(50, 30), threed::kFace);

    lines.append({QLineF(300, 450, 300, 525), threed::kShadow});
    shot = face.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 32), threed::kShadow);
    EXPECT_EQ(shot.pixelColor(21, 32), threed::kFace);
}

} // namespace
