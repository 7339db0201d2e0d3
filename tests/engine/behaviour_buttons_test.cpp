// Button sets and captions, tab order, focus, default and snap button.
#include "engine/behaviour.h"

#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

TEST(Captions, EverySetWithDefaultCaptionsCodesAndCancel) {
    struct Case {
        ButtonSet set;
        QStringList captions;
        // Codes stand in button order and unused places hold 0, so one comparison of the whole
        // array also checks that a set with fewer than three buttons leaves the rest at 0.
        std::array<int, 3> codes;
        bool hasCancel;
    };
    const Case cases[] = {
        {ButtonSet::OK, {"&OK"}, {1, 0, 0}, false},
        {ButtonSet::OKCancel, {"&OK", "&Cancel"}, {1, 2, 0}, true},
        {ButtonSet::YesNo, {"&Yes", "&No"}, {6, 7, 0}, false},
        {ButtonSet::RetryCancel, {"&Retry", "&Cancel"}, {4, 2, 0}, true},
        {ButtonSet::AbortRetryIgnore, {"&Abort", "&Retry", "&Ignore"}, {3, 4, 5}, false},
        {ButtonSet::YesNoCancel, {"&Yes", "&No", "&Cancel"}, {6, 7, 2}, true},
    };
    for (const Case &c : cases) {
        // One loop runs through six sets, so the joined captions tell which set a failure belongs
        // to.
        SCOPED_TRACE(testutil::U8(c.captions.join('|')));
        const ButtonSetInfo info = ButtonSetFor(c.set);
        EXPECT_EQ(info.count, c.captions.size());
        EXPECT_EQ(info.codes, c.codes);
        EXPECT_EQ(info.hasCancel, c.hasCancel);
        EXPECT_EQ(ButtonCaptions(QuorvelSettings(), c.set), c.captions);
    }
}

TEST(Captions, OverridesAreUsedAsTheyStandUnlessBlank) {
    QuorvelSettings s;
    // The outer blanks must survive. Blankness decides only whether the default steps in, and an
    // override that is not blank comes back untrimmed.
    s.UD_Yes = " &Ja ";
    s.UD_No = "   "; // blank: the default caption
    s.UD_Cancel = "Abbrechen";
    EXPECT_EQ(ButtonCaptions(s, ButtonSet::YesNoCancel),
              QStringList({" &Ja ", "&No", "Abbrechen"}));
    EXPECT_EQ(HelpButtonCaption(""), "&Help");
    EXPECT_EQ(HelpButtonCaption("&Details"), "&Details");
}

struct TabCase {
    int count;
    int typeCode;
    // Buttons in the order in which each gets tab index 0. Each one pushes the earlier ones back,
    // so the order field is this list reversed: 3, 1, 0 gives 0, 1, 3. With a single message
    // button the list is empty.
    QList<int> sequence;
    QList<int> order;
    int snap;
    int focus;
    // The button whose code a message without buttons returns. It is kept apart from focus because
    // the two differ for type 768.
    int closeButton;
};

void PrintTo(const TabCase &c, std::ostream *os) {
    *os << c.count << " buttons type " << c.typeCode;
    if (!c.sequence.isEmpty())
        *os << " keys";
    for (int k : c.sequence)
        *os << ' ' << k;
}

class TabOrderTable : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTable, StartsAtTheDefaultButton) {
    const TabCase &c = GetParam();
    // The flags come from the real decoder, so the 768 row arrives with both default 2 and default
    // 3 set.
    const DefaultFlags f = DecodeTypeCode(c.typeCode).defaults;
    const TabOrderPlan plan = OrderTabsFromDefault(c.count, f);
    EXPECT_EQ(plan.tabIndexZeroSequence, c.sequence);
    EXPECT_EQ(plan.order, c.order);
    EXPECT_EQ(plan.snapButton, c.snap);
    EXPECT_EQ(FocusButton(c.count, f), c.focus);
    EXPECT_EQ(DefaultCloseButton(c.count, f), c.closeButton);
}

// 3 is the help button, which follows the last message button.
INSTANTIATE_TEST_SUITE_P(
    Defaults, TabOrderTable,
    ::testing::Values(TabCase{1, 0, {}, {0}, 0, 0, 0}, TabCase{1, 512, {}, {0}, 0, 0, 0},
                      TabCase{2, 0, {3, 1, 0}, {0, 1, 3}, 0, 0, 0},
                      TabCase{2, 256, {0, 3, 1}, {1, 3, 0}, 1, 1, 1},
                      // A third default with two buttons falls back to the first.
                      TabCase{2, 512, {3, 1, 0}, {0, 1, 3}, 0, 0, 0},
                      TabCase{3, 0, {3, 2, 1, 0}, {0, 1, 2, 3}, 0, 0, 0},
                      TabCase{3, 256, {0, 3, 2, 1}, {1, 2, 3, 0}, 1, 1, 1},
                      TabCase{3, 512, {1, 0, 3, 2}, {2, 3, 0, 1}, 2, 2, 2},
                      // 768: tab order, snap and focus start at button 1, while a
                      // no-buttons close returns button 2's code.
                      TabCase{3, 768, {0, 3, 2, 1}, {1, 2, 3, 0}, 1, 1, 2}),
    testutil::PrintedName());

TEST(Snap, CentredOnTheButton) {
    // round(1000 + (1250 - 255) / 2) = round(1497.5) = 1498.
    EXPECT_EQ(SnapPosition(1000, 1482, 1250, 405), QPoint(1498, 1557));
    // Across, 300 + (1050 - 255) / 2 = 697.5 gives 698. Down, 1482 + (405 - 255) / 2 = 1557 is
    // exact and the same in both calls.
    EXPECT_EQ(SnapPosition(300, 1482, 1050, 405), QPoint(698, 1557));
}

} // namespace
