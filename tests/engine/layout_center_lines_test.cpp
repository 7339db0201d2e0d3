// Centring in the zone or on the screen, and the frame lines the dialog paints.
#include "engine/layout.h"
#include "platform/twips.h"
#include "platform/vbnum.h"

#include "engine_settings.h"
#include <QWidget>

#include <gtest/gtest.h>

namespace {
using namespace engine;

CenterInput Screen640(QRect window, VbLong zl, VbLong zt, VbLong zw, VbLong zh) {
    CenterInput in;
    in.zoneLeft = zl;
    in.zoneTop = zt;
    in.zoneWidth = zw;
    in.zoneHeight = zh;
    in.screenWidth = 9600;
    in.screenHeight = 7200;
    in.window = window;
    return in;
}

struct CenterCase {
    const char *name;
    QRect window;
    VbLong zl, zt, zw, zh;
    int dx, dy;
    QPoint expected;
};

class CenterTable : public ::testing::TestWithParam<CenterCase> {};

TEST_P(CenterTable, NewPosition) {
    const CenterCase &c = GetParam();
    CenterInput in = Screen640(c.window, c.zl, c.zt, c.zw, c.zh);
    in.dx = c.dx;
    in.dy = c.dy;
    const auto pos = CenterInZone(in);
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(*pos, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CenterTable,
    ::testing::Values(
        CenterCase{"InZone", QRect(0, 0, 5000, 2000), 1000, 1000, 4000, 3000, 0, 0, {500, 1500}},
        // 4001 \ 2 = 2000.
        CenterCase{"OddZone", QRect(0, 0, 5000, 2000), 1000, 1000, 4001, 3001, 0, 0, {500, 1500}},
        // Halves to even: 3000 - 2500.5 = 499.5 -> 500 and 2500 - 999.5 = 1500.5 -> 1500.
        CenterCase{
            "ZoneHalfEven", QRect(0, 0, 5001, 1999), 1000, 1000, 4000, 3000, 0, 0, {500, 1500}},
        // A zone near the right edge pushes the dialog back inside the screen.
        CenterCase{
            "RightEdge", QRect(0, 0, 5000, 2000), 8000, 6500, 1500, 1000, 0, 0, {4600, 5200}},
        CenterCase{"LeftTopEdge", QRect(10, 10, 5000, 2000), 0, 0, 100, 100, 0, 0, {0, 0}},
        // Wider than the screen: the left edge wins.
        CenterCase{
            "WiderThanScreen", QRect(0, 0, 10000, 2000), 4000, 1000, 1000, 1000, 0, 0, {0, 500}},
        // The offsets: x less dx, y plus dy in zone mode.
        CenterCase{
            "ZoneOffsets", QRect(0, 0, 5000, 2000), 1000, 1000, 4000, 3000, 100, 200, {400, 1700}},
        // Screen mode: centred across, at 90 % of the centred top.
        CenterCase{"Screen", QRect(0, 0, 5000, 2000), 1000, 1000, 0, 0, 0, 0, {2300, 2340}},
        // 2299.5 -> 2300 and 2339.55 -> 2340.
        CenterCase{"ScreenHalf", QRect(0, 0, 5001, 2001), 0, 0, 0, 0, 0, 0, {2300, 2340}},
        CenterCase{"ScreenOffsets", QRect(0, 0, 5000, 2000), 0, 0, 0, 0, 100, 200, {2400, 2520}},
        // A negative zone size is no zone; and screen mode is not clamped.
        CenterCase{"NegativeZone", QRect(0, 0, 5000, 2000), 0, 0, -100, 50, 0, 0, {2300, 2340}},
        CenterCase{"ScreenTooBig", QRect(0, 0, 12000, 9000), 0, 0, 0, 0, 0, 0, {-1200, -810}}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(CenterInZone, NothingToDoWhenInPlaceMinimisedOrMaximised) {
    CenterInput in = Screen640(QRect(2300, 2340, 5000, 2000), 0, 0, 0, 0);
    EXPECT_FALSE(CenterInZone(in).has_value());
    in.window.moveTo(0, 0);
    in.minimised = true;
    EXPECT_FALSE(CenterInZone(in).has_value());
    in.minimised = false;
    in.maximised = true;
    EXPECT_FALSE(CenterInZone(in).has_value());
}

class CenterWindow : public ::testing::Test {
  protected:
    void SetUp() override { platform::SetTwipsPerPixelForTesting(15); }
    void TearDown() override { platform::SetTwipsPerPixelForTesting(0); }
    testutil::EngineSettingsGuard settings_;
};

TEST_F(CenterWindow, MovesARealWindowOnTheScreenAndInAZone) {
    QWidget w;
    w.setGeometry(0, 0, 300, 100);
    QRV_Zone_FullScreen();
    QRV_CenterInZone(&w, 0, 0);
    const int sw = platform::ScreenWidthTwips(), sh = platform::ScreenHeightTwips();
    const QRect r = platform::WindowRectTwips(&w);
    // The window moves by whole pixels.
    auto onPixels = [](std::int64_t twips) {
        return platform::PixelsToTwipsX(platform::TwipsToPixelsX(int(twips)));
    };
    EXPECT_EQ(r.x(), onPixels(vb::Round((sw - 4500) / 2.0)));
    EXPECT_EQ(r.y(), onPixels(vb::Round(((sh - 1500) / 2.0) * 0.9)));
    EXPECT_EQ(r.size(), QSize(4500, 1500));

    QRV_ZoneLeft = 1500;
    QRV_ZoneTop = 1500;
    QRV_ZoneWidth = 3000;
    QRV_ZoneHeight = 3000;
    QRV_CenterInZone(&w, 0, 0);
    EXPECT_EQ(platform::WindowRectTwips(&w).topLeft(), QPoint(750, 2250));
    QRV_CenterInZone(nullptr, 0, 0); // no window: nothing happens
}

// Whatever size a window asks for, placing it cuts it to the screen, fixed
// size or not; a window that fits keeps its size.
TEST_F(CenterWindow, NoWindowIsLargerThanTheScreen) {
    const QSize screen(platform::TwipsToPixelsX(platform::ScreenWidthTwips()),
                       platform::TwipsToPixelsY(platform::ScreenHeightTwips()));
    const struct {
        const char *name;
        QSize size;
        bool fixed;
    } cases[] = {
        {"fits", QSize(300, 100), false},
        {"fits, fixed", QSize(300, 100), true},
        {"taller", QSize(300, screen.height() + 400), false},
        {"wider, fixed", QSize(screen.width() * 3, 100), true},
        {"both, fixed", QSize(444, 32767), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget w;
        if (c.fixed)
            w.setFixedSize(c.size);
        else
            w.resize(c.size);
        for (bool zoned : {false, true}) {
            if (zoned) {
                QRV_ZoneLeft = 1500;
                QRV_ZoneTop = 1500;
                QRV_ZoneWidth = 3000;
                QRV_ZoneHeight = 3000;
            } else {
                QRV_Zone_FullScreen();
            }
            QRV_CenterInZone(&w, 0, 0);
            EXPECT_EQ(w.size(), c.size.boundedTo(screen));
            EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(w.frameGeometry()))
                << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
                << w.frameGeometry().width() << "x" << w.frameGeometry().height();
            if (c.fixed) {
                EXPECT_EQ(w.minimumSize(), w.size());
                EXPECT_EQ(w.maximumSize(), w.size());
            }
        }
    }
}

TEST(LinesAround, SunkenIsGreyThenWhiteAroundTheControl) {
    const QList<FrameLine> lines = DrawLinesAround(QRectF(0, 1192, 5000, 10), true, 0, 15, 15);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].line, QLineF(-15, 1177, 5015, 1177));  // top
    EXPECT_EQ(lines[1].line, QLineF(-15, 1177, -15, 1217));   // left
    EXPECT_EQ(lines[2].line, QLineF(-15, 1217, 5015, 1217));  // bottom
    EXPECT_EQ(lines[3].line, QLineF(5015, 1177, 5015, 1217)); // right
    EXPECT_EQ(lines[0].colour, platform::threed::kShadow);
    EXPECT_EQ(lines[1].colour, platform::threed::kShadow);
    EXPECT_EQ(lines[2].colour, platform::threed::kHighlight);
    EXPECT_EQ(lines[3].colour, platform::threed::kHighlight);

    const QList<FrameLine> raised =
        DrawLinesAround(QRectF(2250.5, 622.5, 500, 200), false, 50, 15, 12);
    EXPECT_EQ(raised[0].line, QLineF(2186, 560, 2816, 560)); // 2185.5 and 560.5 to even
    EXPECT_EQ(raised[0].colour, platform::threed::kHighlight);
    EXPECT_EQ(raised[3].colour, platform::threed::kShadow);
}

TEST(FrameLines, RaisedFrameThenSeparatorGrooveOrMessageFrame) {
    FrameLinesInput in;
    in.innerWidth = 5000;
    in.innerHeight = 2000;
    in.separatorVisible = true;
    in.separator = QRectF(0, 1192, 5000, 10);
    in.label = QRectF(2250, 622.5, 500, 200);
    QList<FrameLine> lines = DrawFrameLines(in);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0].line, QLineF(16, 16, 4968, 16));
    EXPECT_EQ(lines[1].line, QLineF(16, 16, 16, 1968));
    EXPECT_EQ(lines[2].line, QLineF(16, 1968, 4968, 1968));
    EXPECT_EQ(lines[3].line, QLineF(4968, 16, 4968, 1968));
    EXPECT_EQ(lines[0].colour, platform::threed::kHighlight);
    EXPECT_EQ(lines[2].colour, platform::threed::kShadow);
    EXPECT_EQ(lines[4].line, QLineF(-15, 1177, 5015, 1177));

    in.messageFrame = true; // the sunken frame 50 twips around the message instead
    lines = DrawFrameLines(in);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[4].line, QLineF(2185, 558, 2815, 558));

    in.messageFrame = false;
    in.noButtons = true;
    EXPECT_EQ(DrawFrameLines(in).size(), 4);

    // A titled Ctl3D dialog has the library's frame, not ours.
    in.useCtl3D = true;
    EXPECT_EQ(DrawFrameLines(in).size(), 0);
    in.hasTitle = false;
    EXPECT_EQ(DrawFrameLines(in).size(), 4);
}

} // namespace
