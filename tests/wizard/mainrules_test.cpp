// The main window's rules without a window: option transitions, the return
// value's caption, the option groups' arithmetic, the keyboard order, the
// window's placement and the editor's hand-over geometry, in twips.
#include "testutil.h"
#include "wizard/mainrules.h"

#include <gtest/gtest.h>

namespace {

// The expected answer stands beside the input, so a new rule for author names needs one more value
// in the suite below and no new test.
struct DeveloperCase {
    const char *author;
    bool developer;
};

// GoogleTest finds this overload through the argument's namespace when it prints a parameter.
// Without it a failing case would be shown as the raw bytes of the struct. The quotes make leading
// and trailing blanks visible.
void PrintTo(const DeveloperCase &c, std::ostream *os) {
    *os << "author \"" << c.author << '"';
}

class DeveloperModeTest : public ::testing::TestWithParam<DeveloperCase> {};

// Blanks are ignored at the two ends but count inside: "  WobbleMarsh  " matches while "wobble
// marsh" does not. The whole name must match, so "wobblemarshes" fails although it begins with the
// right letters, and an empty author is no developer.
TEST_P(DeveloperModeTest, AuthorMatchesTheDeveloperNameIgnoringCaseAndBlanks) {
    EXPECT_EQ(IsDeveloperMode(QString::fromUtf8(GetParam().author)), GetParam().developer)
        << GetParam().author;
}

INSTANTIATE_TEST_SUITE_P(
    Authors, DeveloperModeTest,
    ::testing::Values(DeveloperCase{"wobblemarsh", true}, DeveloperCase{"WOBBLEMARSH", true},
                      DeveloperCase{"  WobbleMarsh  ", true}, DeveloperCase{"", false},
                      DeveloperCase{"wobble marsh", false}, DeveloperCase{"wobblemarshes", false},
                      DeveloperCase{"someone", false}),
    testutil::PrintedName());

TEST(ReturnValueCaptionTest, NameAndCodeBetweenBlanks) {
    const std::pair<int, const char *> cases[] = {
        {1, " IDOK [1] "},
        {2, " IDCancel [2] "},
        {6, " IDYes [6] "},
        {7, " IDNo [7] "},
        // A code without a name leaves its place empty: two blanks before it.
        {0, "  [0] "},
        {8, "  [8] "},
        {-1, "  [-1] "}};
    for (const auto &[code, caption] : cases)
        EXPECT_EQ(ReturnValueCaption(code), QString::fromLatin1(caption)) << code;
}

// The flag and the remembered index are separate fields, so a click has to change both. Were
// noButtons left set, the state would hold a button set and its absence at once.
TEST(OptionClickTest, AButtonSetEndsNoButtonsAndIsRemembered) {
    MainOptionState s;
    s.noButtons = true;
    ClickOption(s, OptionGroup::Buttons, 4);
    EXPECT_FALSE(s.noButtons);
    EXPECT_EQ(s.options.buttons, 4);
}

TEST(OptionClickTest, AnyIconEndsTheAlternateIconNoneIncluded) {
    // Index 0 is the case to watch: it is a real choice of the icon group and must end the
    // alternate icon just as 16 and 64 do. Code that took 0 for "nothing clicked" would fail here.
    for (int icon : {0, 16, 64}) {
        MainOptionState s;
        s.alternateIcon = true;
        ClickOption(s, OptionGroup::Icon, icon);
        EXPECT_FALSE(s.alternateIcon) << icon;
        EXPECT_EQ(s.options.icon, icon);
    }
}

TEST(OptionClickTest, EachGroupRemembersOnlyItsOwnIndex) {
    MainOptionState s;
    // The starting 512 and 0 differ from the 256 and 4096 clicked next, so both clicks must really
    // store something. The values 3, 64 and true have to come through untouched.
    s.options = {3, 64, 512, 0, true};
    ClickOption(s, OptionGroup::Modality, 4096);
    ClickOption(s, OptionGroup::DefaultButton, 256);
    EXPECT_EQ(s.options.modality, 4096);
    EXPECT_EQ(s.options.defaultButton, 256);
    EXPECT_EQ(s.options.icon, 64); // a modality click never touches the icon
    EXPECT_EQ(s.options.buttons, 3);
    EXPECT_TRUE(s.options.functionForm);
}

// Hiding the value and forgetting it are different things. Form 0 clears returnValueShown but
// leaves lastReturnCode at 7, and that is what lets form 1 bring the caption back without a new
// sample.
TEST(CallFormTest, SubroutineHidesAndFunctionShowsTheRememberedCodeAgain) {
    MainOptionState s;
    ShowReturnValue(s, 7);
    ClickCallForm(s, 0);
    EXPECT_FALSE(s.returnValueShown);
    EXPECT_EQ(s.lastReturnCode, 7);
    EXPECT_FALSE(s.options.functionForm);
    ClickCallForm(s, 1);
    EXPECT_TRUE(s.returnValueShown);
    EXPECT_EQ(s.lastReturnCode, 7);
    EXPECT_TRUE(s.options.functionForm);
}

TEST(CallFormTest, AfterASubroutineSampleFunctionShowsNothing) {
    MainOptionState s;
    ShowReturnValue(s, 6);
    HideReturnValue(s, true); // a subroutine-form sample forgets the code
    EXPECT_EQ(s.lastReturnCode, -1);
    // Form 1 shows a value when there is a remembered code. The forgetting hide has set it to -1,
    // so this click has nothing to show, unlike the one in the test above.
    ClickCallForm(s, 1);
    EXPECT_FALSE(s.returnValueShown);
}

TEST(TitlePanelWidthTest, EndsBeforeTheValueOrAtTheEditButtonsEdge) {
    // With a value shown, the panel runs from its left edge to 150 twips before the value: 4680 -
    // 1080 - 150 = 3450. Without one it reaches the button's right edge, 5880 + 735 = 6615, less
    // the left edge 1080, which gives 5535.
    EXPECT_EQ(TitlePanelWidthWithValue(1080, 4680), 3450);
    EXPECT_EQ(TitlePanelWidthWithoutValue(5880, 735, 1080), 5535);
}

// Tops are the reference's top plus a whole number of pitches: 310 twips for the button sets,
// default buttons, modality and call form, 290 for the icons. The button sets start one pitch
// below noButtons, at 480 + 310 = 790, and the help button takes the seventh step, 480 + 7 * 310 =
// 2650. The alternate icon is the fifth step of the icons, 300 + 5 * 290 = 1750.
TEST(ArrangeOptionButtonsTest, TheDesignPositionsGoOnTheirPitches) {
    OptionDesign d;
    d.noButtons = {720, 480, 2535, 255};
    d.default0 = {750, 400, 2205, 255};
    d.icons0 = {750, 300, 2190, 255};
    d.modal0 = {750, 420, 2190, 255};
    d.subFun0 = {750, 460, 2085, 255};
    const OptionArrangement a = ArrangeOptionButtons(d);

    const QList<QRect> buttons = {{720, 790, 2535, 255},  {720, 1100, 2535, 255},
                                  {720, 1410, 2535, 255}, {720, 1720, 2535, 255},
                                  {720, 2030, 2535, 255}, {720, 2340, 2535, 255}};
    EXPECT_EQ(a.buttons, buttons);
    EXPECT_EQ(a.helpButton, QRect(720, 2650, 2535, 255));
    // The default buttons line up with the button sets' left edge.
    const QList<QRect> defaults = {
        {720, 400, 2205, 255}, {720, 710, 2205, 255}, {720, 1020, 2205, 255}};
    EXPECT_EQ(a.defaultButtons, defaults);
    const QList<QRect> icons = {{750, 300, 2190, 255},
                                {750, 590, 2190, 255},
                                {750, 880, 2190, 255},
                                {750, 1170, 2190, 255},
                                {750, 1460, 2190, 255}};
    EXPECT_EQ(a.icons, icons);
    EXPECT_EQ(a.alternateIcon, QRect(750, 1750, 2190, 255));
    // The right-hand groups take the icons' left edge.
    const QList<QRect> modal = {{750, 420, 2190, 255}, {750, 730, 2190, 255}};
    EXPECT_EQ(a.modal, modal);
    const QList<QRect> subFun = {{750, 460, 2085, 255}, {750, 770, 2085, 255}};
    EXPECT_EQ(a.subFun, subFun);
}

// The references here share no left edge or size, which shows what a group takes from where. Top,
// width and height come from its own reference; the left edge comes from noButtons for the default
// buttons (900 becomes 100) and from icons0 for the modality and call form groups (0 becomes 40).
TEST(ArrangeOptionButtonsTest, ReferencesElsewhereMoveTheGroupsWithThem) {
    OptionDesign d;
    d.noButtons = {100, 50, 1000, 200};
    d.default0 = {900, 70, 800, 300};
    d.icons0 = {40, 10, 500, 100};
    d.modal0 = {0, 0, 600, 120};
    d.subFun0 = {0, 5, 700, 130};
    const OptionArrangement a = ArrangeOptionButtons(d);
    EXPECT_EQ(a.buttons[5], QRect(100, 50 + 6 * 310, 1000, 200));
    EXPECT_EQ(a.defaultButtons[2], QRect(100, 70 + 620, 800, 300));
    EXPECT_EQ(a.icons[4], QRect(40, 10 + 4 * 290, 500, 100));
    EXPECT_EQ(a.modal[1], QRect(40, 310, 600, 120));
    EXPECT_EQ(a.subFun[1], QRect(40, 315, 700, 130));
}

TEST(TabOrderTest, StartsOnTheEngineSampleAndEndsOnTheStandardOne) {
    const QStringList order = TabOrderNames();
    // The size is asserted, not just expected, because first() and last() must not be called on an
    // empty list. With 26 names, the two text inputs at 23 and 24 stand right before the last
    // entry.
    ASSERT_EQ(order.size(), 26);
    EXPECT_EQ(order.first(), "Command1(1)");
    EXPECT_EQ(order.mid(1, 3), QStringList({"Command1(2)", "Command1(3)", "Check3DNoButtons"}));
    EXPECT_EQ(order.last(), "Command1(0)");
    // "None" is not in the order: the icons start at the stop sign.
    EXPECT_FALSE(order.contains("Option3DIcons(0)"));
    // A missing name cannot slip through: indexOf gives -1 for it, so a lost icon would compare -1
    // with a positive place, and a lost default button would ask for place 0, which Command1(1)
    // holds.
    EXPECT_EQ(order.indexOf("Option3DIcons(16)"), order.indexOf("Option3DDefaultButton(512)") + 1);
    EXPECT_EQ(order.mid(23, 2), QStringList({"TextInput(0)", "TextInput(1)"}));
    // removeDuplicates works in place and returns how many entries it took out, hence the copy. A
    // name listed twice would make one control's place in the order ambiguous.
    QStringList unique = order;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

// Twips of a 1024 by 768 screen at 15 twips per pixel, and a window of 7000 by 7200.
constexpr int kScreenW = 15360, kScreenH = 11520;
constexpr int kWinW = 7000, kWinH = 7200;
// The fallback position is handed to PlaceMainWindow by the caller. On this screen it already
// fits, 4180 being within 15360 - 7000 = 8360 and 3888 within 11520 - 7200 = 4320, so it comes
// back unchanged.
const QPoint kCentred(4180, 3888);

struct PlaceCase {
    const char *name;
    // Left and top in twips, with fractions possible, then the width and height of the screen they
    // were saved on. A screen size other than the current one makes the position worthless.
    SavedPlacement saved;
    QSize screen;
    QSize window;
    QSize size;
    QPoint position;
};

void PrintTo(const PlaceCase &c, std::ostream *os) {
    *os << c.name;
}

class PlaceMainWindowTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceMainWindowTest, StartsFullyVisible) {
    const PlaceCase &c = GetParam();
    const MainWindowPlace p = PlaceMainWindow(c.saved, c.screen, c.window, kCentred);
    EXPECT_EQ(p.size, c.size) << c.name;
    EXPECT_EQ(p.position, c.position) << c.name;
}

const QSize kScreen(kScreenW, kScreenH);
const QSize kWindow(kWinW, kWinH);

// A saved position is used when its screen matches and it is not 0,0; otherwise the fallback is
// taken. Either one is then pulled inside: a left of 14000 becomes 15360 - 7000 = 8360, and -300
// becomes 0. In the last case the height is first cut from 7200 to 6000, after which the fallback
// 4180, 3888 is pulled to 9600 - 7000 = 2600 and 6000 - 6000 = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceMainWindowTest,
    ::testing::Values(
        PlaceCase{"never saved", {0, 0, 0, 0}, kScreen, kWindow, kWindow, kCentred},
        PlaceCase{
            "saved here", {1200, 900, kScreenW, kScreenH}, kScreen, kWindow, kWindow, {1200, 900}},
        PlaceCase{"saved on 640x480", {1200, 900, 9600, 7200}, kScreen, kWindow, kWindow, kCentred},
        PlaceCase{"at 0,0", {0, 0, kScreenW, kScreenH}, kScreen, kWindow, kWindow, kCentred},
        PlaceCase{
            "left -300", {-300, 900, kScreenW, kScreenH}, kScreen, kWindow, kWindow, {0, 900}},
        PlaceCase{"top -1", {500, -1, kScreenW, kScreenH}, kScreen, kWindow, kWindow, {500, 0}},
        PlaceCase{"overhangs the right edge",
                  {14000, 900, kScreenW, kScreenH},
                  kScreen,
                  kWindow,
                  kWindow,
                  {kScreenW - kWinW, 900}},
        PlaceCase{"overhangs the bottom",
                  {500, 6000, kScreenW, kScreenH},
                  kScreen,
                  kWindow,
                  kWindow,
                  {500, kScreenH - kWinH}},
        PlaceCase{"half twips round to even",
                  {1200.5, 901.5, kScreenW, kScreenH},
                  kScreen,
                  kWindow,
                  kWindow,
                  {1200, 902}},
        PlaceCase{"window taller than the screen",
                  {0, 0, 0, 0},
                  QSize(9600, 6000),
                  kWindow,
                  QSize(kWinW, 6000),
                  {2600, 0}}),
    testutil::PrintedName());

// The three rectangles are nested, each relative to the one before, so their offsets add up: left
// is 1000 + 0 + 1080 = 2080. The bottom adds top and height, 120 + 375; QRect::bottom() would give
// one twip less. The height is half the window's plus 30, 7200 / 2 + 30 = 3630.
TEST(MessageEditorGeometryTest, UnderTheMessageBoxAndHalfTheWindowHigh) {
    const MessageEditGeometry g = MessageEditorGeometry(
        QRect(1000, 2000, 6915, 7200), QRect(0, 4440, 6795, 1120), QRect(1080, 120, 4700, 375));
    EXPECT_EQ(g.left, 2080);
    EXPECT_EQ(g.bottom, 2000 + 4440 + 120 + 375);
    EXPECT_EQ(g.width, 5520);
    EXPECT_EQ(g.height, 3630);
    // An odd height gives a half, which rounds to the even twip.
    EXPECT_EQ(MessageEditorGeometry(QRect(0, 0, 1, 7201), {}, {}).height, 3630);
    // This pair tells rounding to even from the other ways: 7201 leads to 3630.5 and goes down to
    // 3630, while 7203 leads to 3631.5 and goes up to 3632. Truncation would fail the second,
    // rounding halves up the first.
    EXPECT_EQ(MessageEditorGeometry(QRect(0, 0, 1, 7203), {}, {}).height, 3632);
}

} // namespace
