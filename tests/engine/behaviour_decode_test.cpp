// Type-code decoding by the engine's mask tests, documented fields and beyond.
#include "engine/decode.h"
#include "testutil.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

struct DecodeCase {
    int code;
    ButtonSet set;
    const char *icons;    // S stop, Q question, E exclamation, I information
    const char *defaults; // 1, 2, 3 for the default flags set
    bool systemModal;
};

void PrintTo(const DecodeCase &c, std::ostream *os) {
    *os << "code " << c.code;
}

std::string IconLetters(const DecodedType &d) {
    std::string s;
    if (d.stop)
        s += 'S';
    if (d.question)
        s += 'Q';
    if (d.exclamation)
        s += 'E';
    if (d.information)
        s += 'I';
    return s;
}

std::string DefaultDigits(const DefaultFlags &f) {
    std::string s;
    if (f.default1)
        s += '1';
    if (f.default2)
        s += '2';
    if (f.default3)
        s += '3';
    return s;
}

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, Flags) {
    const DecodeCase &c = GetParam();
    const DecodedType d = DecodeTypeCode(c.code);
    EXPECT_EQ(d.Set(), c.set);
    EXPECT_EQ(IconLetters(d), c.icons);
    EXPECT_EQ(DefaultDigits(d.defaults), c.defaults);
    EXPECT_EQ(d.systemModal, c.systemModal);
    EXPECT_TRUE(d.applicationModal); // mask 0 always matches
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeTable,
    ::testing::Values(DecodeCase{0, ButtonSet::OK, "", "1", false},
                      DecodeCase{1, ButtonSet::OKCancel, "", "1", false},
                      DecodeCase{2, ButtonSet::AbortRetryIgnore, "", "1", false},
                      DecodeCase{3, ButtonSet::YesNoCancel, "", "1", false},
                      DecodeCase{4, ButtonSet::YesNo, "", "1", false},
                      DecodeCase{5, ButtonSet::RetryCancel, "", "1", false},
                      // Not button sets of their own: 6 shows Yes and No, 7 Retry and Cancel.
                      DecodeCase{6, ButtonSet::YesNo, "", "1", false},
                      DecodeCase{7, ButtonSet::RetryCancel, "", "1", false},
                      DecodeCase{16, ButtonSet::OK, "S", "1", false},
                      DecodeCase{32, ButtonSet::OK, "Q", "1", false},
                      DecodeCase{48, ButtonSet::OK, "E", "1", false},
                      DecodeCase{64, ButtonSet::OK, "I", "1", false},
                      DecodeCase{80, ButtonSet::OK, "SI", "1", false},
                      DecodeCase{112, ButtonSet::OK, "EI", "1", false},
                      DecodeCase{256 + 3, ButtonSet::YesNoCancel, "", "2", false},
                      DecodeCase{512 + 2, ButtonSet::AbortRetryIgnore, "", "3", false},
                      // 768 sets both default 2 and default 3.
                      DecodeCase{768, ButtonSet::OK, "", "23", false},
                      DecodeCase{4096 + 16, ButtonSet::OK, "S", "1", true},
                      DecodeCase{4096 + 4 + 32 + 256, ButtonSet::YesNo, "Q", "2", true},
                      // Outside the documented fields: the same mask tests, no error.
                      DecodeCase{8192, ButtonSet::OK, "", "1", false},
                      DecodeCase{8192 + 16 + 4, ButtonSet::YesNo, "S", "1", false},
                      DecodeCase{-1, ButtonSet::RetryCancel, "EI", "23", true},
                      DecodeCase{-32768, ButtonSet::OK, "", "1", false},
                      DecodeCase{32767, ButtonSet::RetryCancel, "EI", "23", true}),
    testutil::PrintedName());

TEST(Decode, ButtonFlagsOfSeven) {
    // 7 is 1 + 2 + 4: YesNoCancel and RetryCancel both stay set; RetryCancel
    // comes first in the order the set is chosen by.
    const DecodedType d = DecodeTypeCode(7);
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(d.okCancel);
    EXPECT_FALSE(d.abortRetryIgnore);
    EXPECT_TRUE(d.yesNoCancel);
    EXPECT_FALSE(d.yesNo);
    EXPECT_TRUE(d.retryCancel);
    EXPECT_EQ(d.Set(), ButtonSet::RetryCancel);
}

} // namespace
