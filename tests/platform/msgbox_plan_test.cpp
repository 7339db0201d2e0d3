// The type-code rules of the standard box, as plain values.
#include "platform/vbmsgbox.h"
#include "testutil.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct PlanCase {
    int type;
    QList<int> buttons;
    int defaultIndex;
    int escapeCode;
    int icon;
    bool systemModal;
};

void PrintTo(const PlanCase &c, std::ostream *os) {
    *os << "type " << c.type;
}

class VbMsgBoxPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(VbMsgBoxPlanTest, DecodesTypeCode) {
    const PlanCase &c = GetParam();
    const VbMsgBoxPlan plan = DecodeVbMsgBoxType(c.type);
    EXPECT_EQ(plan.buttons, c.buttons);
    EXPECT_EQ(plan.defaultIndex, c.defaultIndex);
    EXPECT_EQ(plan.escapeCode, c.escapeCode);
    EXPECT_EQ(plan.icon, c.icon);
    EXPECT_EQ(plan.systemModal, c.systemModal);
}

const QList<int> kOK{VbOK}, kOKCancel{VbOK, VbCancel}, kARI{VbAbort, VbRetry, VbIgnore},
    kYNC{VbYes, VbNo, VbCancel}, kYN{VbYes, VbNo}, kRC{VbRetry, VbCancel};

INSTANTIATE_TEST_SUITE_P(
    Table, VbMsgBoxPlanTest,
    ::testing::Values(
        // The six sets, default first button; Esc where a Cancel or a lone OK is.
        PlanCase{0, kOK, 0, VbOK, 0, false}, PlanCase{1, kOKCancel, 0, VbCancel, 0, false},
        PlanCase{2, kARI, 0, 0, 0, false}, PlanCase{3, kYNC, 0, VbCancel, 0, false},
        PlanCase{4, kYN, 0, 0, 0, false}, PlanCase{5, kRC, 0, VbCancel, 0, false},
        // 6 and 7 name no set: the OK box, as for every undefined value.
        PlanCase{6, kOK, 0, VbOK, 0, false}, PlanCase{7, kOK, 0, VbOK, 0, false},
        PlanCase{15, kOK, 0, VbOK, 0, false},
        // Default button 2 and 3 where the set has them.
        PlanCase{256 + 1, kOKCancel, 1, VbCancel, 0, false},
        PlanCase{512 + 2, kARI, 2, 0, 0, false}, PlanCase{512 + 3, kYNC, 2, VbCancel, 0, false},
        PlanCase{256 + 4, kYN, 1, 0, 0, false},
        // A default the set lacks falls back to the first button; so does 768.
        PlanCase{512 + 4, kYN, 0, 0, 0, false}, PlanCase{256, kOK, 0, VbOK, 0, false},
        PlanCase{512 + 5, kRC, 0, VbCancel, 0, false},
        PlanCase{768 + 3, kYNC, 0, VbCancel, 0, false},
        // The four icons, and the undefined icon values showing none.
        PlanCase{16, kOK, 0, VbOK, 16, false}, PlanCase{32 + 3, kYNC, 0, VbCancel, 32, false},
        PlanCase{48 + 1, kOKCancel, 0, VbCancel, 48, false}, PlanCase{64 + 4, kYN, 0, 0, 64, false},
        PlanCase{80, kOK, 0, VbOK, 0, false}, PlanCase{112, kOK, 0, VbOK, 0, false},
        // System modal, alone and with everything else.
        PlanCase{4096, kOK, 0, VbOK, 0, true}, PlanCase{4096 + 512 + 48 + 2, kARI, 2, 0, 48, true},
        // The type code is a 16-bit Integer: a negative value keeps its low bits.
        PlanCase{-32768 + 4096 + 256 + 32 + 4, kYN, 1, 0, 32, true}),
    testutil::PrintedName());

TEST(VbButtonCaptionTest, CaptionsAndAccessKeysAsVbShowsThem) {
    const QStringList expected{"OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No"};
    for (int code = VbOK; code <= VbNo; ++code)
        EXPECT_EQ(VbButtonCaption(code), expected.at(code - 1)) << "code " << code;
    EXPECT_TRUE(VbButtonCaption(0).isEmpty());
    EXPECT_TRUE(VbButtonCaption(8).isEmpty());
}

} // namespace
