// The rules behind a message's per-call options, without a window: the width
// in characters, the box's place on a screen, the clipboard text, the code a
// timeout answers with and the countdown's text.
#include "engine/decode.h"
#include "engine/layout.h"
#include "engine/run_options.h"
#include "platform/textmetrics.h"

#include <QFont>
#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

TEST(RunOptionsWidth, CharactersOfTheAverageWidth) {
    // The average of the 52 letters, rounded half to even.
    EXPECT_EQ(AverageCharWidth(52 * 100), 100);
    EXPECT_EQ(AverageCharWidth(52 * 100 + 26), 100); // 100.5
    EXPECT_EQ(AverageCharWidth(52 * 101 + 26), 102); // 101.5
    EXPECT_EQ(AverageCharWidth(0), 1);
    EXPECT_EQ(MessageWidthForChars(20, 100), 2000);
    EXPECT_EQ(MessageWidthForChars(0, 100), 100);
    EXPECT_EQ(MessageWidthForChars(1000000, 1000000), std::numeric_limits<int>::max());
}

struct FixedWidthCase {
    const char *what;
    int fixedWidth;
    int iconSlot;
    int labelWidth;  // expected
    int labelHeight; // expected: lines of 200 twips
    int width;       // expected outer width
};

class FixedWidthLayout : public ::testing::TestWithParam<FixedWidthCase> {};

// Every character 100 twips wide, lines 200 high, a 9600-twip reference: one
// line of 100 four-letter-and-a-blank words is 49900 twips long.
TEST_P(FixedWidthLayout, ReplacesTheShareOfTheScreen) {
    const FixedWidthCase &c = GetParam();
    static const QFont font;
    const auto measurer = std::make_shared<platform::FixedTextMeasurer>(100, 200);
    QStringList words;
    for (int i = 0; i < 100; ++i)
        words << "abcd";
    const QString message = words.join(u' ');
    MessageLayoutInput in;
    in.message = message;
    in.measuredWidth = measurer->TextWidth(font, message);
    in.lineHeight = 200;
    in.wrappedHeight = [measurer, message](int w) {
        return measurer->WrappedTextHeight(font, message, w);
    };
    in.referenceWidth = 9600;
    in.iconSlot = c.iconSlot;
    in.fixedWidth = c.fixedWidth;
    const MessageLayout r = LayOutMessage(in);
    EXPECT_EQ(r.labelWidth, c.labelWidth);
    EXPECT_EQ(r.labelHeight, c.labelHeight);
    EXPECT_EQ(r.width, c.width);
}

const FixedWidthCase kFixedWidthCases[] = {
    // Without a width the message takes 60 % of the reference: 5760, 11 words a line.
    {"the share of the screen", 0, 0, 5760, 10 * 200, 6860},
    // 20 characters: four words a line, 25 lines; the box keeps its minimum width.
    {"twenty characters", 2000, 0, 2000, 25 * 200, 5000},
    // Wider than 60 %: the width asked for, not the share.
    {"wider than the share", 8000, 0, 8000, 7 * 200, 9100},
    // Wider than the screen allows: the box still fits (9600 - 2 x 960 - 100).
    {"kept within the screen", 20000, 16, 7580, 7 * 200, 9600},
};

INSTANTIATE_TEST_SUITE_P(Cases, FixedWidthLayout, ::testing::ValuesIn(kFixedWidthCases),
                         [](const auto &caseInfo) {
                             return testutil::CaseName(caseInfo.param.what);
                         });

struct PlaceCase {
    const char *what;
    QRect screen;
    QRect window;
    std::optional<QPoint> position;
    std::optional<QPoint> mouse;
    QRect zone; // left, top, width, height of the settings' zone
    QPoint expected;
};

class BoxPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BoxPlacement, PutsTheBoxOnItsScreen) {
    const PlaceCase &c = GetParam();
    PlaceInput in;
    in.screen = c.screen;
    in.window = c.window;
    in.position = c.position;
    in.mouse = c.mouse;
    in.zoneLeft = c.zone.x();
    in.zoneTop = c.zone.y();
    in.zoneWidth = c.zone.width();
    in.zoneHeight = c.zone.height();
    EXPECT_EQ(PlaceBox(in), c.expected) << c.what;
}

// Two screens side by side at 15 twips a pixel: 1024 x 768 and 1280 x 1024.
const QRect kFirst(0, 0, 15360, 11520);
const QRect kSecond(15360, 0, 19200, 15360);
const QRect kBox(0, 0, 7500, 3000);

const PlaceCase kPlaceCases[] = {
    {"a position counts from the screen's corner",
     kSecond,
     kBox,
     QPoint(1500, 750),
     {},
     {},
     QPoint(16860, 750)},
    {"a position past the right edge is pulled back",
     kFirst,
     kBox,
     QPoint(15000, 0),
     {},
     {},
     QPoint(7860, 0)},
    {"a position past the bottom is pulled up",
     kFirst,
     kBox,
     QPoint(0, 11000),
     {},
     {},
     QPoint(0, 8520)},
    {"centred on the mouse", kSecond, kBox, {}, QPoint(25000, 7000), {}, QPoint(21250, 5500)},
    {"on the mouse near the corner stays on the screen",
     kSecond,
     kBox,
     {},
     QPoint(15400, 100),
     {},
     QPoint(15360, 0)},
    // The engine's own centring on the second screen: a little above the middle.
    {"screen mode on the chosen screen", kSecond, kBox, {}, {}, {}, QPoint(21210, 5562)},
    // A zone counts from the chosen screen's corner and is clamped to it.
    {"a zone on the chosen screen",
     kSecond,
     kBox,
     {},
     {},
     QRect(1000, 1000, 3000, 1000),
     QPoint(15360 + 0, 0)},
    {"a zone past the chosen screen's right edge",
     kSecond,
     kBox,
     {},
     {},
     QRect(18000, 2000, 3000, 1000),
     QPoint(15360 + 19200 - 7500, 1000)},
    {"without a chosen screen, the primary at 0, 0", kFirst, kBox, {}, {}, {}, QPoint(3930, 3834)},
    {"a box already in place stays",
     kFirst,
     QRect(3930, 3834, 7500, 3000),
     {},
     {},
     {},
     QPoint(3930, 3834)},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoxPlacement, ::testing::ValuesIn(kPlaceCases),
                         [](const auto &caseInfo) {
                             return testutil::CaseName(caseInfo.param.what);
                         });

struct CopyCase {
    const char *what;
    QString title;
    QString message;
    QStringList captions;
    std::string expected;
};

class CopyText : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyText, FramesTitleMessageAndButtons) {
    const CopyCase &c = GetParam();
    EXPECT_EQ(testutil::U8(MessageCopyText(c.title, c.message, c.captions)), c.expected) << c.what;
}

const std::string kRule = "---------------------------\n";

const CopyCase kCopyCases[] = {
    {"a question",
     "Save changes",
     "Save the document?",
     {"&Yes", "&No", "&Cancel"},
     kRule + "Save changes\n" + kRule + "Save the document?\n" + kRule + "Yes   No   Cancel\n" +
         kRule},
    {"line breaks and access keys",
     "T",
     "one\rtwo\r\rfour",
     {"Save && &quit", "&Help"},
     kRule + "T\n" + kRule + "one\ntwo\n\nfour\n" + kRule + "Save & quit   Help\n" + kRule},
    {"no buttons", "Splash", "Back soon", {}, kRule + "Splash\n" + kRule + "Back soon\n" + kRule},
    {"an empty message", "", "", {"&OK"}, kRule + "\n" + kRule + "\n" + kRule + "OK\n" + kRule},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyText, ::testing::ValuesIn(kCopyCases),
                         [](const auto &caseInfo) {
                             return testutil::CaseName(caseInfo.param.what);
                         });

TEST(RunOptionsTimeout, DefaultAnswerIsWhatEnterGivesAtTheStart) {
    struct Case {
        int type;
        bool noButtons;
        int code;
    };
    const Case cases[] = {
        {MB_OK, false, IDOK},
        {MB_YesNoCancel, false, IDYes},
        {MB_YesNoCancel + MB_DefButton2, false, IDNo},
        {MB_YesNoCancel + MB_DefButton3, false, IDCancel},
        {MB_AbortRetryIgnore + MB_DefButton2, false, IDRetry},
        // Both default bits: the focus starts on button 2 ...
        {MB_YesNoCancel + 768, false, IDNo},
        // ... while a box without buttons closes with button 3's code.
        {MB_YesNoCancel + 768, true, IDCancel},
        {MB_YesNo + MB_DefButton2, true, IDNo},
    };
    for (const Case &c : cases) {
        const DecodedType decoded = DecodeTypeCode(VbInteger(c.type));
        const ButtonSetInfo &set = ButtonSetFor(decoded.Set());
        DialogContext ctx;
        ctx.count = set.count;
        ctx.codes = set.codes;
        ctx.hasCancel = set.hasCancel;
        ctx.defaults = decoded.defaults;
        ctx.noButtons = c.noButtons;
        EXPECT_EQ(DefaultAnswerCode(ctx), c.code) << c.type << (c.noButtons ? " no buttons" : "");
    }
}

TEST(RunOptionsTimeout, CountdownShowsWholeSecondsRoundedUp) {
    const std::pair<int, const char *> cases[] = {
        {-5, "0 s"}, {0, "0 s"}, {1, "1 s"}, {1000, "1 s"}, {1001, "2 s"}, {59999, "60 s"},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(CountdownText(ms).toStdString(), text) << ms;
}

} // namespace
