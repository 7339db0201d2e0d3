// The value encodings and the eight enumeration converters.
#include "settings/converters.h"

#include "model/linemarks.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks the text forms in which settings are stored: enumeration names, True and False, numbers,
// and texts held between +++ marks. A row of this type describes one enumeration, with its two
// converters, its stored names and the answer for input outside the table, and one parameterized
// test walks the rows in both directions. The two converters share a name, so the pointer types
// here pick the overload. The remaining tests call the other conversions directly and expect bad
// input to give a default or a limit.
struct EnumCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold just letters,
    // digits and underscores.
    const char *converter;
    QString (*toName)(int);
    int (*toValue)(const QString &);
    std::vector<std::pair<int, const char *>> table;
    // The fallback need not be in the table: for IconWhich, 0 and the bare prefix QRV_Icon_ match
    // no row.
    int fallbackValue;
    const char *fallbackName;
};

// The tables exactly as the file stores them.
const EnumCase kEnums[] = {
    {"Alignment",
     ConvertAlignment,
     ConvertAlignment,
     {{0, "Left_Justify"}, {1, "Right_Justify"}, {2, "Center"}},
     2,
     "Center"},
    {"Font3D",
     ConvertFont3D,
     ConvertFont3D,
     {{0, "SS_Font3D_None"},
      {1, "SS_Font3D_Raised_Light"},
      {2, "SS_Font3D_Raised_Heavy"},
      {3, "SS_Font3D_Inset_Light"},
      {4, "SS_Font3D_Inset_Heavy"}},
     0,
     "SS_Font3D_None"},
    {"IconWhich",
     ConvertIconWhich,
     ConvertIconWhich,
     {{1, "QRV_Icon_Clip"},     {2, "QRV_Icon_Notice"},     {3, "QRV_Icon_Help"},
      {4, "QRV_Icon_Exit"},     {5, "QRV_Icon_Bulb"},       {6, "QRV_Icon_Lightning"},
      {7, "QRV_Icon_Check"},    {8, "QRV_Icon_Fire"},       {9, "QRV_Icon_Diskettes"},
      {10, "QRV_Icon_Floppy"},  {11, "QRV_Icon_Harddisk"},  {12, "QRV_Icon_Printer"},
      {13, "QRV_Icon_Snoopy"},  {14, "QRV_Icon_Smiley"},    {15, "QRV_Icon_Eyes"},
      {16, "QRV_Icon_Tweety"},  {17, "QRV_Icon_Envelope"},  {18, "QRV_Icon_Envelopes"},
      {19, "QRV_Icon_Indecia"}, {20, "QRV_Icon_Clipboard"}, {21, "QRV_Icon_Find"},
      {22, "QRV_Icon_Folders"}, {23, "QRV_Icon_Projector"}, {24, "QRV_Icon_Balloon"}},
     0,
     "QRV_Icon_"},
    {"ButtonSet",
     ConvertButtonSet,
     ConvertButtonSet,
     {{0, "MB_OK"},
      {1, "MB_OKCancel"},
      {2, "MB_AbortRetryIgnore"},
      {3, "MB_YesNoCancel"},
      {4, "MB_YesNo"},
      {5, "MB_RetryCancel"}},
     3,
     "MB_YesNoCancel"},
    {"DefaultButton",
     ConvertDefaultButton,
     ConvertDefaultButton,
     {{0, "MB_DefButton1"}, {256, "MB_DefButton2"}, {512, "MB_DefButton3"}},
     512,
     "MB_DefButton3"},
    {"IconType",
     ConvertIconType,
     ConvertIconType,
     {{0, "MB_IconNone"},
      {16, "MB_IconStop"},
      {32, "MB_IconQuestion"},
      {48, "MB_IconExclamation"},
      {64, "MB_IconInformation"}},
     64,
     "MB_IconInformation"},
    {"Modality",
     ConvertModality,
     ConvertModality,
     {{0, "MB_ApplModal"}, {4096, "MB_SystemModal"}},
     0,
     "MB_ApplModal"},
    {"SubFun", ConvertSubFun, ConvertSubFun, {{0, "Subroutine"}, {1, "Function"}}, 1, "Function"},
};

class Converter : public ::testing::TestWithParam<EnumCase> {};

TEST_P(Converter, BothDirectionsAndTheFallback) {
    const EnumCase &c = GetParam();
    for (const auto &[value, name] : c.table) {
        EXPECT_EQ(c.toName(value).toStdString(), name);
        EXPECT_EQ(c.toValue(QString::fromLatin1(name)), value) << name;
        // Names compare with letter case.
        const QString upper = QString::fromLatin1(name).toUpper();
        // MB_OK is already in capitals, so its upper-case form is the name itself and gives 0, not
        // the fallback 3.
        if (upper != QString::fromLatin1(name)) {
            EXPECT_EQ(c.toValue(upper), c.fallbackValue) << name;
        }
    }
    // One list serves all the tables, so a value that a table does hold is passed over: 6 is
    // outside ButtonSet, which ends at 5, but is a row of IconWhich.
    for (int outside : {-1, 6, 25, 999, 4097})
        if (std::none_of(c.table.begin(), c.table.end(),
                         [&](const auto &e) { return e.first == outside; })) {
            EXPECT_EQ(c.toName(outside).toStdString(), c.fallbackName) << outside;
        }
    // Blanks count: " MB_OK" and "MB_OK " are unknown and give ButtonSet's fallback 3, not 0. A
    // number as text is not a name either.
    for (const char *unknown : {"", "Justify", " MB_OK", "MB_OK ", "1", "QRV_Icon_"})
        if (std::none_of(c.table.begin(), c.table.end(),
                         [&](const auto &e) { return QLatin1StringView(e.second) == unknown; })) {
            EXPECT_EQ(c.toValue(QString::fromLatin1(unknown)), c.fallbackValue) << unknown;
        }
}

INSTANTIATE_TEST_SUITE_P(Tables, Converter, ::testing::ValuesIn(kEnums), [](const auto &caseInfo) {
    return std::string(caseInfo.param.converter);
});

TEST(ConverterIcon, PrefixAloneForNoIcon) {
    EXPECT_EQ(ConvertIconWhich(0), "QRV_Icon_");
    EXPECT_EQ(ConvertIconWhich(QString("QRV_Icon_balloon")), 0); // exact comparison
}

TEST(BooleanText, TrueInAnyLetterCaseOnly) {
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
    for (const char *t : {"True", "TRUE", "true", "tRuE"})
        EXPECT_TRUE(TextToBool(t)) << t;
    // 1 and -1 do not count as true, and a leading blank is not trimmed.
    for (const char *t : {"", "False", "Yes", "1", "-1", " True", "Truex"})
        EXPECT_FALSE(TextToBool(t)) << t;
}

TEST(NumberText, IntegersReadByTheLeadingNumberRule) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result is held to 16
    // bits: 99999 stops at 32767 and does not wrap.
    const struct {
        const char *text;
        VbInteger expected;
    } cases[] = {{"5", 5},         {"-1", -1},         {"  42abc", 42},  {"abc", 0},   {"", 0},
                 {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},     {"&H10", 16}, {"1e2", 100},
                 {"99999", 32767}, {"-99999", -32768}, {"1e300", 32767}, {"12 34", 12}};
    for (const auto &c : cases)
        EXPECT_EQ(TextToInteger(c.text), c.expected) << c.text;
    EXPECT_EQ(IntegerToText(-1), "-1");
    EXPECT_EQ(IntegerToText(5), "5");
}

TEST(NumberText, RealsWithSevenDigitsAndAPoint) {
    EXPECT_EQ(RealToText(8.25), "8.25");
    EXPECT_EQ(RealToText(1440), "1440");
    EXPECT_EQ(RealToText(9.75f), "9.75");
    EXPECT_EQ(RealToText(0.1f), "0.1");
    EXPECT_EQ(TextToReal("9.75"), 9.75f);
    EXPECT_EQ(TextToReal(" 8.25pt"), 8.25f);
    EXPECT_EQ(TextToReal("abc"), 0.0f);
    // 1e39 is above the largest single, about 3.4e38, so that limit comes back and not infinity.
    // The values in the loop below are given with at most seven significant digits, which is why
    // seven written digits can bring them back.
    EXPECT_EQ(TextToReal("1e39"), std::numeric_limits<float>::max()); // no overflow
    // What is written reads back as the same single.
    for (float f : {0.0f, 0.5f, 12345.67f, -7.5f, 1e7f, 3.4e38f})
        EXPECT_EQ(TextToReal(RealToText(f)), f) << f;
    EXPECT_EQ(TextToLong("abc"), 0);
    EXPECT_EQ(TextToLong("2.5"), 2);
    EXPECT_EQ(TextToLong("1e12"), std::numeric_limits<VbLong>::max());
    EXPECT_EQ(LongToText(123456789), "123456789");
}

TEST(WrappedText, OneWrapperEachSide) {
    // The front wrapper comes off first, and the back one from what is left. So +++++ loses three
    // and keeps ++, which is too short to be a wrapper, and ++++a++++ keeps one plus on each side.
    const struct {
        const char *stored, *text;
    } cases[] = {{"+++abc+++", "abc"}, {"++++++", ""},       {"+++", ""},
                 {"abc", "abc"},       {"+++abc", "abc"},    {"abc+++", "abc"},
                 {"++++a++++", "+a+"}, {"+++ a +++", " a "}, {"+++++", "++"}};
    for (const auto &c : cases)
        EXPECT_EQ(UnwrapText(c.stored).toStdString(), c.text) << c.stored;
    // A text that looks like a wrapper survives: +++ is stored as nine pluses, and taking one
    // wrapper off each end leaves three.
    for (const char *t : {"", "+", "+++", " x ", "a+++b"})
        EXPECT_EQ(UnwrapText(WrapText(t)).toStdString(), t);
    // The message's file form made at once is the wrapped text of its marks.
    for (const char *t : {"", "a", "\r", "a\r\nb", "\n\n", "||\\\\", "x\ry\\z\n"})
        EXPECT_EQ(WrapWithLineMarks(t), WrapText(TranslateLineMarks(t, false))) << t;
}

} // namespace
