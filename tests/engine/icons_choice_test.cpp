// Which icon a message shows: the type code's icon flags, decoded as the engine
// decodes them, against the alternate icon and the user's own icon file.
#include "engine/decode.h"
#include "engine/icons.h"
#include "engine/quorvel.h"
#include "testutil.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// A type code is decoded into icon flags, which go with the alternate number and the user icon's
// state to the chooser, and the four fields of its answer are compared with the row's expected
// choice. Each row is one case of a single parameterised test, so a new rule needs only a new row.
struct ChoiceCase {
    const char *what;
    int typeCode;
    int iconWhich;
    bool userIconLoaded;
    IconChoice expected;
};

// GoogleTest finds this overload by argument type and prints the description instead of the
// struct's raw bytes.
void PrintTo(const ChoiceCase &c, std::ostream *os) {
    *os << c.what;
}

// Expected results, spelled out.
constexpr IconChoice None{0, 0, false, 0};
// A standard icon carries its number twice, as the slot and as the standard picture.
constexpr IconChoice Standard(int slot) {
    return {slot, 0, false, slot};
}
// Alternates use slot 32 whatever their number, the same slot as Question and the user's icon. The
// slot alone therefore can't tell these apart, which is why the test compares all the fields.
constexpr IconChoice Alternate(int number) {
    return {32, number, false, 0};
}
constexpr IconChoice User{32, 0, true, 0};

class IconChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(IconChoiceTest, FollowsTheOrderUserAlternateStopQuestionExclamationInformation) {
    const ChoiceCase &c = GetParam();
    const engine::DecodedType d = engine::DecodeTypeCode(c.typeCode);
    // System modality takes away only Stop: 16 + 4096 leaves no icon, while 80 + 4096 falls
    // through to the Information bit.
    const IconChoice got = ChooseIconFor(d.stop, d.question, d.exclamation, d.information,
                                         d.systemModal, c.iconWhich, c.userIconLoaded);
    EXPECT_EQ(got.slot, c.expected.slot);
    EXPECT_EQ(got.alternate, c.expected.alternate);
    EXPECT_EQ(got.userIcon, c.expected.userIcon);
    EXPECT_EQ(got.standard, c.expected.standard);
}

// 48 has the bits of both 16 and 32 but counts as Exclamation alone, so testing single bits would
// choose wrongly. An alternate number outside 1 to 24 counts as 0, and the type code decides
// again: 25 with 16 shows Stop.
INSTANTIATE_TEST_SUITE_P(
    TypeCodes, IconChoiceTest,
    ::testing::Values(
        ChoiceCase{"no icon field", 0, 0, false, None},
        ChoiceCase{"16 shows Stop", 16, 0, false, Standard(16)},
        ChoiceCase{"16 + 4096 shows none", 16 + 4096, 0, false, None},
        ChoiceCase{"32 shows Question", 32, 0, false, Standard(32)},
        ChoiceCase{"32 + 4096 still shows Question", 32 + 4096, 0, false, Standard(32)},
        ChoiceCase{"48 shows Exclamation, not Stop or Question", 48, 0, false, Standard(48)},
        ChoiceCase{"48 + 4096 still shows Exclamation", 48 + 4096, 0, false, Standard(48)},
        ChoiceCase{"64 shows Information", 64, 0, false, Standard(64)},
        ChoiceCase{"80 (16 + 64) shows Stop", 80, 0, false, Standard(16)},
        ChoiceCase{"80 + 4096 shows Information", 80 + 4096, 0, false, Standard(64)},
        ChoiceCase{"96 (32 + 64) shows Question", 96, 0, false, Standard(32)},
        ChoiceCase{"112 (48 + 64) shows Exclamation", 112, 0, false, Standard(48)},
        ChoiceCase{"buttons and default bits do not matter", 4 + 512 + 16, 0, false, Standard(16)},
        ChoiceCase{"Which 24 with 16 shows the balloon", 16, QRV_Icon_Balloon, false,
                   Alternate(24)},
        ChoiceCase{"Which 1 without an icon field", 0, QRV_Icon_Clip, false, Alternate(1)},
        ChoiceCase{"Which 7 under system modality", 16 + 4096, QRV_Icon_Check, false, Alternate(7)},
        ChoiceCase{"user icon beats Which and Stop", 16, QRV_Icon_Notice, true, User},
        ChoiceCase{"user icon without any other icon", 0, 0, true, User},
        ChoiceCase{"Which 25 is treated as 0", 16, 25, false, Standard(16)},
        ChoiceCase{"Which -1 is treated as 0", 48, -1, false, Standard(48)},
        ChoiceCase{"Which 32767 is treated as 0", 0, 32767, false, None},
        ChoiceCase{"Which -32768 is treated as 0", 64, -32768, false, Standard(64)}),
    testutil::PrintedName());

} // namespace
