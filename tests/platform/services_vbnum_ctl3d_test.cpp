// VB's number rules, and the platform's Ctl3D provider that finds no library.
#include "platform/ctl3d.h"
#include "platform/vbnum.h"

#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Pins down number rules with tables of input and expected result: rounding to a 64-bit whole
// number, integer division, and numbers read from and written to text. The last tests cover the
// Ctl3D provider, a setting shared by the whole process: a test that installs its own must bring
// the default back before it ends.
TEST(VbRoundTest, HalvesGoToEven) {
    // A half goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
    // 32767.5 gives 32768, so the result is not held to 16 bits.
    const std::pair<double, std::int64_t> cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},     {-0.5, 0},       {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.5, 8},     {6.5, 6},        {1440.5, 1440},
        {0, 0},     {-0.0, 0},   {14.2, 14},  {-14.7, -15}, {32767.5, 32768}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(vb::Round(value), expected) << value;
}

// Just below a half (adding 0.5 would round it up), and around 2^52, where
// every double is whole and the halves end.
TEST(VbRoundTest, EdgesOfTheHalves) {
    // 2^52 is 4503599627370496. Just above it doubles are one apart, so adding 0.5 to
    // 4503599627370497 would fall between two of them and go to the even 4503599627370498; a whole
    // value must come back unchanged.
    const std::pair<double, std::int64_t> cases[] = {{0.49999999999999994, 0},
                                                     {-0.49999999999999994, 0},
                                                     {4503599627370495.5, 4503599627370496},
                                                     {-4503599627370494.5, -4503599627370494},
                                                     {4503599627370497.0, 4503599627370497},
                                                     {-4503599627370497.0, -4503599627370497}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(vb::Round(value), expected) << value;
}

TEST(VbRoundTest, OutOfRangeAndNonFiniteDoNotOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Converting a double outside the 64-bit range is undefined in C++, so huge finite values are
    // expected at the nearest limit. NaN and infinity give 0 instead.
    EXPECT_EQ(vb::Round(1e300), kMax);
    EXPECT_EQ(vb::Round(-1e300), kMin);
    EXPECT_EQ(vb::Round(std::nan("")), 0);
    EXPECT_EQ(vb::Round(std::numeric_limits<double>::infinity()), 0);
}

TEST(VbIntDivTest, RoundsOperandsThenTruncates) {
    // Both operands are rounded before dividing: 5 by 2.5 becomes 5 by 2 and gives 2, 5 by 3.5
    // becomes 5 by 4 and gives 1. The quotient is cut toward zero, so -7 by 2 is -3.
    const struct {
        double a, b;
        std::int64_t expected;
    } cases[] = {
        {7, 2, 3},           {-7, 2, -3},
        {7, -2, -3},         {7.5, 2, 4}, // 7.5 rounds to 8
        {6.5, 2, 3},         {5, 2.5, 2},
        {5, 3.5, 1},         {1, 2, 0}, // 2.5 -> 2, 3.5 -> 4
        {6795, 2, 3397},     {0.4, 1, 0},
        {7, 0, 0},           {7, 0.4, 0}, // divisors rounding to 0
        {-32768, -1, 32768}, {1e300, -1, -std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::IntDiv(c.a, c.b), c.expected) << c.a << " \\ " << c.b;
}

TEST(VbIntDivTest, SmallestDividendByMinusOneDoesNotOverflow) {
    // -1e300 rounds to the lowest 64-bit value, -2^63. Its negative, 2^63, is one more than the
    // type holds, so the largest value is expected.
    EXPECT_EQ(vb::IntDiv(-1e300, -1), std::numeric_limits<std::int64_t>::max());
}

TEST(VbValTest, LongestLeadingNumber) {
    // An unfinished exponent is dropped, so 1e+ reads as 1. Four hex digits are taken as signed
    // 16-bit: &HFFFF is 65535 - 65536 = -1, while &H10000 no longer fits and stays 65536. Eight
    // digits wrap the same way at 32 bits. 1e400 is beyond a double and gives 0, not infinity.
    const std::pair<const char *, double> cases[] = {
        {"12", 12},
        {"  12abc", 12},
        {"\t9.75 pt", 9.75},
        {"-5", -5},
        {"+5", 5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"1.", 1},
        {"1.5e2", 150},
        {"2D3", 2000},
        {"1e", 1},
        {"1e+", 1},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"1 2", 1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H1G", 1},
        {"&H", 0},
        {"&O17", 15},
        {"&O8", 0},
        {"&", 0},
        {"1e400", 0},
    };
    for (auto [text, expected] : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromLatin1(text)), expected) << text;
}

TEST(VbIsNumericTest, WholeTextMustBeANumber) {
    // Stricter than Val: blanks around the number pass, but "1 2" and "1e" fail although Val reads
    // 1 from both.
    const std::pair<const char *, bool> cases[] = {
        {"12", true}, {" 12 ", true}, {"-1.5", true}, {"1e3", true}, {"&H1F", true}, {"12a", false},
        {"", false},  {"  ", false},  {"1 2", false}, {"1e", false}, {"abc", false}, {".", false},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(vb::IsNumeric(QString::fromLatin1(text)), expected) << text;
}

TEST(VbStrTest, LeadingBlankForNonNegatives) {
    // The blank holds the place of the sign. The zero before the point is dropped, and 1e15 takes
    // an exponent while the fifteen digits of 123456789012345 are still written out.
    const std::pair<double, const char *> cases[] = {
        {5, " 5"},     {-5, "-5"},       {0, " 0"},        {8.25, " 8.25"},
        {-1, "-1"},    {4096, " 4096"},  {9.75, " 9.75"},  {0.5, " .5"},
        {-0.5, "-.5"}, {1e15, " 1E+15"}, {1e-5, " 1E-05"}, {123456789012345, " 123456789012345"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(vb::Str(value), QString::fromLatin1(expected)) << value;
}

TEST(VbFormatSingleTest, AtMostSevenSignificantDigits) {
    const std::pair<float, const char *> cases[] = {
        {9.75f, "9.75"},         {8.25f, "8.25"}, {12.f, "12"}, {0.1f, "0.1"},
        {1440.f, "1440"},        {-2.5f, "-2.5"}, {0.f, "0"},   {1.0f / 3.0f, "0.3333333"},
        {123456.7f, "123456.7"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(vb::FormatSingle(value), QString::fromLatin1(expected)) << value;
}

TEST(VbFormatNumberTest, ShortestFormWithoutBlank) {
    EXPECT_EQ(vb::FormatNumber(5), "5");
    EXPECT_EQ(vb::FormatNumber(-32768), "-32768");
    EXPECT_EQ(vb::FormatNumber(2500), "2500");
    EXPECT_EQ(vb::FormatNumber(0.25), "0.25");
}

TEST(Ctl3DDefaultProviderTest, FindsNoLibrary) {
    platform::Ctl3DProvider &provider = platform::Ctl3D();
    for (const char *name : {"ctl3dv2.dll", "ctl3d.dll", "CTL3D.DLL"}) {
        EXPECT_TRUE(provider.FindLibraryFile(name).isEmpty()) << name;
        EXPECT_EQ(provider.Library(name), nullptr) << name;
    }
}

TEST(Ctl3DDefaultProviderTest, InstalledProviderIsUsedUntilReset) {
    struct OneFile : platform::Ctl3DProvider {
        QString FindLibraryFile(const QString &name) override {
            return name == "ctl3dv2.dll" ? "/fake/ctl3dv2.dll" : QString();
        }
        platform::Ctl3DLibrary *Library(const QString &) override { return nullptr; }
    } fake;
    // fake lives on this test's stack, so the nullptr call below must run before the test returns;
    // the check between them is an EXPECT, which does not skip it.
    platform::SetCtl3DProvider(&fake);
    EXPECT_EQ(platform::Ctl3D().FindLibraryFile("ctl3dv2.dll"), "/fake/ctl3dv2.dll");
    platform::SetCtl3DProvider(nullptr);
    EXPECT_TRUE(platform::Ctl3D().FindLibraryFile("ctl3dv2.dll").isEmpty());
}

TEST(Ctl3DDefaultProviderTest, InstanceHandleIsTheSameForEveryWindow) {
    QWidget a, b;
    EXPECT_NE(platform::InstanceHandle(&a), 0u);
    EXPECT_EQ(platform::InstanceHandle(&a), platform::InstanceHandle(&b));
}

} // namespace
