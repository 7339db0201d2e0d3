// SSPanel: caption capacity, alignment, automatic sizing, docking and mouse events.
#include "platform/sscheck.h"
#include "platform/sspanel.h"
#include "platform/textmetrics.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// Exercises SSPanel through its public properties and compares the results with pixel and twips
// values worked out by hand. The PanelTest fixture fixes the scale and the text measurer for one
// test at a time, so the tests built on it can state exact sizes. Larger sets of inputs sit in
// tables, and the PrintTo functions tell gtest how to show a failing case. Several tests change
// one property or widget and then read another, because sizing and docking must follow such
// changes. The printer for QRect stands in the global namespace, since gtest finds it by
// argument-dependent lookup.
inline void PrintTo(const QRect &r, std::ostream *os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

// Pins 15 twips per pixel and fixed text metrics (8 x 12 pixels per character).
class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTwipsPerPixelForTesting(15);
        SetMeasurer(&metrics_);
    }
    // The measurer is set as a plain pointer to a member of this fixture, so it has to be taken
    // back before the fixture is destroyed. Otherwise a later test would measure text through a
    // dangling pointer.
    void TearDown() override {
        SetMeasurer(nullptr);
        SetTwipsPerPixelForTesting(0);
    }
    // Given in twips: at the 15 twips per pixel set above, 120 by 180 becomes 8 by 12 pixels.
    // Every expected size in the PanelTest cases rests on these two numbers and the scale
    // together.
    FixedTextMeasurer metrics_{120, 180};
};

class CapacityTest : public PanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(CapacityTest, KeepsAtMost256CharactersAndDropsTheRest) {
    const int length = GetParam();
    QString text;
    // The letters run through the alphabet so that the test can tell which end was cut. With 257
    // characters, a panel that dropped the first one would start with "b" and fail, although its
    // length of 256 would be right.
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    SSPanel panel;
    panel.SetCaption(text);
    const int kept = std::min(length, SSPanel::kCaptionCapacity);
    EXPECT_EQ(panel.Caption().size(), kept);
    EXPECT_EQ(panel.Caption(), text.left(kept));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CapacityTest, ::testing::Values(0, 1, 255, 256, 257, 300),
                         [](const auto &caseInfo) {
                             // gtest accepts just letters, digits and underscores in a parameter
                             // name, hence the underscore in a name such as 257_characters.
                             return std::to_string(caseInfo.param) + "_characters";
                         });

TEST_F(PanelTest, CapacityNeverSplitsACharacter) {
    // A character outside the basic plane takes two places; cut between them,
    // the panel would draw half a character as garbage. It keeps one place less.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    SSPanel panel;
    // The pair would fill places 256 and 257, so the limit falls between its halves and the
    // caption ends at 255. With 254 letters in front, the pair fills places 255 and 256, fits
    // exactly, and just the tail is lost.
    panel.SetCaption(QString(255, u'a') + face + "tail");
    EXPECT_EQ(panel.Caption(), QString(255, u'a'));
    panel.SetCaption(QString(254, u'a') + face + "tail");
    EXPECT_EQ(panel.Caption(), QString(254, u'a') + face);
}

// Where the caption's dark pixels lie: 0, 1, 2 for first, middle, last third.
QPoint CaptionThirds(SSPanel &panel) {
    const QImage img = panel.grab().toImage();
    // The limits start inside out, so the first dark pixel sets all four. If none is found, maxX
    // stays at -1 and the result is (-1, -1), which matches no expected cell: a caption that was
    // not drawn fails the test.
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The caption must be the one thing on the panel darker than this limit. A dark pixel
            // in the bevel or at the edge would stretch the box and pull its centre towards the
            // middle.
            if (QColor(img.pixel(x, y)).lightness() < 60) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0)
        return {-1, -1};
    const QPoint c((minX + maxX) / 2, (minY + maxY) / 2);
    // Integer division turns the centre into a cell number. In a picture 240 wide, a box from 100
    // to 139 has its centre at 119, and 119 * 3 / 240 gives 1, the middle third.
    return {c.x() * 3 / img.width(), c.y() * 3 / img.height()};
}

struct AlignmentCase {
    int alignment;
    int column; // 0 left, 1 centre, 2 right
    int row;    // 0 top, 1 middle, 2 bottom
};

void PrintTo(const AlignmentCase &c, std::ostream *os) {
    *os << "alignment " << c.alignment;
}

// Does not derive from PanelTest, so no fixed measurer is set here. The check therefore asks for a
// third of the panel and not for exact pixels, which would depend on the font.
class AlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(AlignmentTest, PlacesTheCaption) {
    const AlignmentCase &c = GetParam();
    SSPanel panel;
    panel.resize(240, 90);
    panel.SetCaption("Mm");
    panel.SetAlignment(c.alignment);
    EXPECT_EQ(panel.Alignment(), c.alignment);
    EXPECT_EQ(CaptionThirds(panel), QPoint(c.column, c.row));
}

INSTANTIATE_TEST_SUITE_P(AllNine, AlignmentTest,
                         ::testing::Values(AlignmentCase{0, 0, 0}, AlignmentCase{1, 0, 1},
                                           AlignmentCase{2, 0, 2}, AlignmentCase{3, 2, 0},
                                           AlignmentCase{4, 2, 1}, AlignmentCase{5, 2, 2},
                                           AlignmentCase{6, 1, 0}, AlignmentCase{7, 1, 1},
                                           AlignmentCase{8, 1, 2}),
                         testutil::PrintedName());

TEST(PanelProperties, OutOfRangeValuesAreIgnored) {
    SSPanel panel;
    // Pairs each setter with its getter through member pointers, so one loop serves all the
    // properties. A new int property with a limited range needs just one more row.
    struct Setter {
        void (SSPanel::*set)(int);
        int (SSPanel::*get)() const;
        int good, bad1, bad2;
    };
    const Setter setters[] = {
        {&SSPanel::SetAlignment, &SSPanel::Alignment, 4, -1, 9},
        {&SSPanel::SetBevelOuter, &SSPanel::BevelOuter, 1, -1, 3},
        {&SSPanel::SetBevelInner, &SSPanel::BevelInner, 2, -1, 3},
        {&SSPanel::SetBevelWidth, &SSPanel::BevelWidth, 5, -1, 31},
        {&SSPanel::SetBorderWidth, &SSPanel::BorderWidth, 0, -1, 31},
        {&SSPanel::SetAutoSize, &SSPanel::AutoSize, 2, -1, 4},
        {&SSPanel::SetAlign, &SSPanel::Align, 1, -1, 3},
    };
    // The good value goes in first, then one value below the range and one above it. Bevel width
    // must still read 5 after -1 and 31; a setter that clamped its argument would leave a limit
    // there instead.
    for (const Setter &s : setters) {
        (panel.*s.set)(s.good);
        (panel.*s.set)(s.bad1);
        (panel.*s.set)(s.bad2);
        EXPECT_EQ((panel.*s.get)(), s.good);
    }
}

TEST(PanelProperties, InsetCountsBevelsAndBorder) {
    struct Case {
        int outer, inner, bevel, border, inset;
    };
    // The inset is the border plus one bevel width for each bevel that is not 0. Outer 2, inner 1,
    // width 2 and border 3 give 2 + 2 + 3 = 7, which leaves an inner rectangle of 86 by 36 in a
    // panel of 100 by 50.
    const Case cases[] = {
        {2, 0, 1, 3, 4}, // the kit's defaults: child at 60 twips
        {1, 0, 1, 0, 1}, // the inset input panels: child at 15 twips
        {0, 0, 1, 3, 3}, {2, 1, 2, 3, 7}, {0, 2, 4, 0, 4},
    };
    for (const Case &c : cases) {
        SSPanel panel;
        panel.resize(100, 50);
        panel.SetBevelOuter(c.outer);
        panel.SetBevelInner(c.inner);
        panel.SetBevelWidth(c.bevel);
        panel.SetBorderWidth(c.border);
        EXPECT_EQ(panel.InsetPixels(), c.inset);
        EXPECT_EQ(panel.InnerRect(), QRect(c.inset, c.inset, 100 - 2 * c.inset, 50 - 2 * c.inset));
    }
}

struct HeightCase {
    const char *caption;
    int widthPx;
    int heightPx;
    int font3D = 0;
};

void PrintTo(const HeightCase &c, std::ostream *os) {
    *os << c.caption << ' ' << c.widthPx << " wide";
    if (c.font3D)
        *os << " style " << c.font3D;
}

class AutoHeightTest : public PanelTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(AutoHeightTest, HeightFollowsTheWrappedCaption) {
    const HeightCase &c = GetParam();
    SSPanel panel;
    panel.resize(c.widthPx, 10);
    // Automatic height is switched on before the caption and the text style are set. Each later
    // setter must therefore work out the height again by itself. The light style 3 shows it: 196 -
    // 12 - 2 = 182 pixels hold 22 characters, so 23 need two lines, and 24 + 10 + 2 makes 36.
    panel.SetAutoSize(2);
    panel.SetCaption(c.caption);
    panel.SetFont3D(c.font3D);
    EXPECT_EQ(panel.width(), c.widthPx);
    EXPECT_EQ(panel.height(), c.heightPx);
}

// Inside width = width - 2 x (4 inset + 2 margin); 8 px a character, 12 px a
// line; the height adds 2 x (4 inset + 1 margin) = 10.
INSTANTIATE_TEST_SUITE_P(
    Captions, AutoHeightTest,
    ::testing::Values(HeightCase{"short", 100, 22},
                      HeightCase{"aaaa bbbb cccc dddd", 100, 34}, // two lines of 11 characters
                      HeightCase{"aaaa bbbb cccc dddd", 200, 22},
                      HeightCase{"one\r\ntwo\r\nthree", 200, 46},
                      HeightCase{"&Access key not counted", 196, 22}, // 22 fit in 184 px
                      // The heavy shading takes 2 px more on each side: 23
                      // characters no longer fit in 180 px, and the height
                      // adds 2 x (4 inset + 1 margin + 2 depth) = 14.
                      HeightCase{"aaaaaaaaaaa bbbbbbbbbbb", 196, 22},
                      HeightCase{"aaaaaaaaaaa bbbbbbbbbbb", 196, 38, 2},
                      HeightCase{"aaaaaaaaaaa bbbbbbbbbbb", 196, 36, 3}),
    testutil::PrintedName());

TEST_F(PanelTest, AutoHeightFollowsLaterChangesOfWidthAndBevels) {
    SSPanel panel;
    panel.resize(200, 10);
    panel.show(); // resizes of a hidden widget send no events until it is shown
    panel.SetCaption("aaaa bbbb cccc dddd");
    panel.SetAutoSize(2);
    EXPECT_EQ(panel.height(), 22);
    // Narrowing from 200 to 100 pixels leaves 88 inside, or 11 characters, so the 19 characters
    // break into two lines. The panel must change its own height in answer to this resize.
    panel.resize(100, panel.height());
    EXPECT_EQ(panel.height(), 34);
    panel.SetBevelInner(1);                      // inset grows by one pixel on each side
    EXPECT_EQ(panel.height(), 24 + 2 * (5 + 1)); // inside now 86 px: still two lines
}

TEST_F(PanelTest, AutoWidthFollowsTheCaption) {
    SSPanel panel;
    panel.resize(10, 17);
    panel.SetAutoSize(1);
    panel.SetCaption("Default");
    // Width is 8 pixels a character plus 4 inset and 2 margin on each side, so seven letters need
    // 68. The height of 17 has to stay as it was, because mode 1 governs the width alone.
    EXPECT_EQ(panel.width(), 7 * 8 + 2 * (4 + 2));
    EXPECT_EQ(panel.height(), 17);
    panel.SetCaption("Replacement");
    EXPECT_EQ(panel.width(), 11 * 8 + 12);
    panel.SetFont3D(4); // room for the heavy shading on both sides
    EXPECT_EQ(panel.width(), 11 * 8 + 12 + 4);
}

TEST_F(PanelTest, SingleChildFillsTheInside) {
    // A caption row of the captions dialog: the text box at 60, 60, 1815, 330.
    QWidget window;
    // The window is declared before the panel so that it is destroyed after it. In the other order
    // the window would delete a child that lives on the stack.
    SSPanel panel(&window);
    panel.SetTwipsGeometry({3000, 80, 1935, 450});
    panel.SetBevelOuter(1);
    auto *text = new QLineEdit(&panel);
    panel.SetAutoSize(3);
    window.show();
    // Read back in twips to match the dialog's figures: the panel is 129 by 30 pixels, and an
    // inset of 4 on each side leaves 121 by 22, which is 1815 by 330 twips.
    EXPECT_EQ(QRect(PixelsToTwipsX(text->x()), PixelsToTwipsY(text->y()),
                    PixelsToTwipsX(text->width()), PixelsToTwipsY(text->height())),
              QRect(60, 60, 1815, 330));
    panel.resize(200, 40);
    EXPECT_EQ(text->geometry(), QRect(4, 4, 192, 32));
    // A second child: the panel no longer knows which one to size.
    auto *other = new QLineEdit(&panel);
    other->setGeometry(1, 1, 5, 5);
    panel.resize(220, 40);
    EXPECT_EQ(text->geometry(), QRect(4, 4, 192, 32));
    EXPECT_EQ(other->geometry(), QRect(1, 1, 5, 5));
}

TEST_F(PanelTest, ChildAddedAfterAutoSizeIsFilledOnceTheEventsRun) {
    SSPanel panel;
    panel.resize(100, 40);
    panel.SetAutoSize(3);
    auto *text = new QLineEdit(&panel);
    // The size is checked after pending events have run, so the panel is free to put off filling a
    // child that is still being constructed when it is added.
    QCoreApplication::processEvents();
    EXPECT_EQ(text->geometry(), QRect(4, 4, 92, 32));
}

TEST_F(PanelTest, DockedPanelsTakeTheFullWidthAndStackFromTheirEdge) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    SSPanel top(&window), bottom(&window), above(&window), free(&window);
    for (SSPanel *p : {&top, &bottom, &above, &free})
        p->show();
    top.setGeometry(30, 40, 100, 40);
    bottom.setGeometry(0, 0, 100, 50);
    above.setGeometry(0, 0, 100, 30);
    free.setGeometry(5, 100, 50, 50);
    // Docking replaces the position and the width but keeps the height. The three docked panels
    // keep their 40, 50 and 30 pixels, while the one never docked keeps its whole rectangle.
    top.SetAlign(1);
    bottom.SetAlign(2);
    above.SetAlign(2); // docked after `bottom`: sits above it
    EXPECT_EQ(top.geometry(), QRect(0, 0, 400, 40));
    EXPECT_EQ(bottom.geometry(), QRect(0, 250, 400, 50));
    EXPECT_EQ(above.geometry(), QRect(0, 220, 400, 30));
    EXPECT_EQ(free.geometry(), QRect(5, 100, 50, 50));

    window.resize(500, 400);
    EXPECT_EQ(top.geometry(), QRect(0, 0, 500, 40));
    EXPECT_EQ(bottom.geometry(), QRect(0, 350, 500, 50));
    EXPECT_EQ(above.geometry(), QRect(0, 320, 500, 30));

    // A docked panel that grows pushes the next one inwards.
    bottom.resize(bottom.width(), 80);
    EXPECT_EQ(bottom.geometry(), QRect(0, 320, 500, 80));
    EXPECT_EQ(above.geometry(), QRect(0, 290, 500, 30));

    // A hidden panel gives up its room; undocked, a panel stays where it is.
    bottom.hide();
    EXPECT_EQ(above.geometry(), QRect(0, 370, 500, 30));
    bottom.show();
    EXPECT_EQ(above.geometry(), QRect(0, 290, 500, 30));
    top.SetAlign(0);
    window.resize(300, 400);
    // Still 500 wide although the window is now 300: an undocked panel no longer follows its
    // parent, while the one docked above the bottom does.
    EXPECT_EQ(top.geometry(), QRect(0, 0, 500, 40));
    EXPECT_EQ(above.geometry(), QRect(0, 290, 300, 30));
}

TEST_F(PanelTest, AutoHeightAndDockingWorkTogether) {
    QWidget window;
    window.resize(120, 300);
    SSPanel panel(&window);
    panel.SetAlign(2);
    panel.SetAutoSize(2);
    panel.SetCaption("aaaa bbbb cccc dddd");
    // 108 pixels inside: 13 characters a line, so two lines.
    EXPECT_EQ(panel.geometry(), QRect(0, 266, 120, 34));
}

TEST_F(PanelTest, HiddenWindowDockedAndSelfSizingPanelsAreCurrentWhenRead) {
    // Dialogs place their controls from the docked panels' twips while the
    // window is still hidden, when no resize events arrive.
    QWidget window;
    window.resize(444, 300); // 6660 twips wide
    SSPanel commands(&window), text(&window);
    commands.SetTwipsGeometry({0, 4170, 6660, 1245});
    commands.SetAlign(2);
    text.SetTwipsGeometry({120, 240, 1500, 240});
    text.SetAutoSize(2);
    text.SetCaption("aaaa bbbb cccc dddd");
    // Neither window nor panels have been shown, so the getters below must bring the geometry up
    // to date themselves. The docked panel keeps its 1245 twips and moves up from the new bottom
    // edge to 5415 - 1245 = 4170.
    window.resize(444, 361); // 5415 twips high
    EXPECT_EQ(commands.TwipsGeometry(), QRect(0, 5415 - 1245, 6660, 1245));
    EXPECT_EQ(text.TwipsGeometry().height(), 34 * 15); // two lines
    text.SetTwipsWidth(3000);                          // 200 px: one line
    EXPECT_EQ(text.TwipsGeometry(), QRect(120, 240, 3000, 22 * 15));
}

struct MouseCase {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int vbButton, vbShift;
    bool click;
};

void PrintTo(const MouseCase &c, std::ostream *os) {
    *os << "button " << c.vbButton << " shift " << c.vbShift;
}

class PanelMouseTest : public PanelTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(PanelMouseTest, MouseDownReportsButtonShiftAndTwips) {
    const MouseCase &c = GetParam();
    SSPanel panel;
    panel.resize(100, 50);
    panel.show();
    QSignalSpy downs(&panel, &SSPanel::MouseDown);
    QSignalSpy clicks(&panel, &SSPanel::Click);
    // A full press and release at (10, 5), which the signal must report as 150 and 75 twips. The
    // shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl with Alt gives 6. Every
    // button raises MouseDown, but Click is expected from the left one alone.
    QTest::mouseClick(&panel, c.button, c.modifiers, QPoint(10, 5));
    ASSERT_EQ(downs.count(), 1);
    const QList<QVariant> args = downs.takeFirst();
    EXPECT_EQ(args.at(0).toInt(), c.vbButton);
    EXPECT_EQ(args.at(1).toInt(), c.vbShift);
    EXPECT_EQ(args.at(2).toInt(), 150);
    EXPECT_EQ(args.at(3).toInt(), 75);
    EXPECT_EQ(clicks.count(), c.click ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelMouseTest,
    ::testing::Values(
        MouseCase{Qt::LeftButton, {}, 1, 0, true},
        MouseCase{Qt::RightButton, Qt::ShiftModifier, 2, 1, false},
        MouseCase{Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6, false},
        MouseCase{Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 1, 3, true}),
    testutil::PrintedName());

TEST_F(PanelTest, ReleaseOutsideIsNoClick) {
    SSPanel panel;
    panel.resize(100, 50);
    panel.show();
    QSignalSpy clicks(&panel, &SSPanel::Click);
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    // x = 150 lies beyond the panel's width of 100, so the press began inside but ended outside.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(PanelTest, AHandlerMayDeleteThePanelInMouseDown) {
    auto *panel = new SSPanel;
    panel->resize(100, 50);
    panel->show();
    // The panel is on the heap because the handler deletes it while its own press event is still
    // being handled. After emitting MouseDown, the panel must not touch its members unless it has
    // checked that it still exists.
    QObject::connect(panel, &SSPanel::MouseDown, panel, [panel] { delete panel; });
    QPointer<SSPanel> watch(panel);
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(watch.isNull());
}

} // namespace
