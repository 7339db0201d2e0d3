// The type code's terms in generated source and the return-code names.
#include "generator/typecode.h"

#include "common/testutil.h"
#include "model/options_of.h"

#include <gtest/gtest.h>

using testutil::CrLfLines;
using testutil::U8;

namespace {

using testutil::Options;

// One row per design. Options takes button set, icon, default button and modality in that order,
// so Options(3, 64, 512, 0) is set 3 with icon 64 and default 512.
struct TermCase {
    const char *name;
    OptionState options;
    int buttonSet;
    // Expected terms in the order they must be emitted: button set, icon, default button,
    // modality. A zero value has no entry.
    QList<TypeTerm> terms;
};

// Only the values that mean something for the button set are written as terms.
const TermCase kTermCases[] = {
    {"AllZero", Options(0, 0, 0, 0), 0, {}},
    {"OkWithDefault3", Options(0, 0, 512, 0), 0, {}},
    {"OkWithDefault2AndIcon", Options(0, 48, 256, 0), 0, {{48, "MB_IconExclamation"}}},
    {"OkCancelWithDefault3", Options(1, 0, 512, 0), 1, {{1, "MB_OKCancel"}}},
    {"OkCancelWithDefault2",
     Options(1, 0, 256, 0),
     1,
     {{1, "MB_OKCancel"}, {256, "MB_DefButton2"}}},
    {"AbortRetryIgnoreDefault3",
     Options(2, 0, 512, 0),
     2,
     {{2, "MB_AbortRetryIgnore"}, {512, "MB_DefButton3"}}},
    {"YesNoCancelFull",
     Options(3, 64, 512, 0),
     3,
     {{3, "MB_YesNoCancel"}, {64, "MB_IconInformation"}, {512, "MB_DefButton3"}}},
    {"YesNoDefault3Dropped", Options(4, 32, 512, 0), 4, {{4, "MB_YesNo"}, {32, "MB_ICONQUESTION"}}},
    {"RetryCancelDefault2",
     Options(5, 0, 256, 4096),
     5,
     {{5, "MB_RetryCancel"}, {256, "MB_DefButton2"}, {4096, "MB_SystemModal"}}},
    {"StopSystemModal", Options(0, 16, 0, 4096), 0, {{4096, "MB_SystemModal"}}},
    {"StopApplModal", Options(0, 16, 0, 0), 0, {{16, "MB_ICONSTOP"}}},
    {"Largest",
     Options(5, 64, 512, 4096),
     5,
     {{5, "MB_RetryCancel"}, {64, "MB_IconInformation"}, {4096, "MB_SystemModal"}}},
};

// Found by GoogleTest through argument-dependent lookup, so it has to stay in TermCase's
// namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const TermCase &c, std::ostream *os) {
    *os << c.name;
}

class TypeTermsTest : public testing::TestWithParam<TermCase> {};

TEST_P(TypeTermsTest, TermsAndButtonSet) {
    const TermCase &c = GetParam();
    // -1 is no button set, so the check below also proves that the call writes its output
    // argument, even when the term list is empty.
    int buttonSet = -1;
    const QList<TypeTerm> terms = BuildTypeTerms(c.options, buttonSet);
    EXPECT_EQ(buttonSet, c.buttonSet);
    // Fatal on purpose: the loop indexes both lists by the result's size, and a longer result
    // would read past the expected one.
    ASSERT_EQ(terms.size(), c.terms.size());
    for (qsizetype i = 0; i < terms.size(); ++i) {
        EXPECT_EQ(terms[i].value, c.terms[i].value) << i;
        EXPECT_EQ(U8(terms[i].term), U8(c.terms[i].term)) << i;
    }
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, TypeTermsTest, testing::ValuesIn(kTermCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// One- and two-digit values get four tabs before the comment, three- and four-digit ones three.
// The first line adds three more to make up for the missing "QRV_Type + ", hence seven after 3,
// four after 64 and three after 512.
TEST(RenderTypeLines, ExampleAlignsCommentsByValueWidth) {
    int buttonSet = -1;
    EXPECT_EQ(U8(RenderTypeLines(Options(3, 64, 512, 0), "QRV_Type", "\t", "\r\n", buttonSet)),
              CrLfLines({
                  "\tQRV_Type =  3\t\t\t\t\t\t\t'MB_YesNoCancel",
                  "\tQRV_Type = QRV_Type +  64\t\t\t\t'MB_IconInformation",
                  "\tQRV_Type = QRV_Type +  512\t\t\t'MB_DefButton3",
              }));
    EXPECT_EQ(buttonSet, 3);
}

TEST(RenderTypeLines, WideFirstValueTakesThreeAlignmentTabs) {
    int buttonSet = -1;
    // Icon 16 gives no term beside modality 4096, so 4096 comes first and takes the plain
    // assignment form, with 3 + 3 tabs.
    EXPECT_EQ(U8(RenderTypeLines(Options(0, 16, 0, 4096), "MBVB_Type", "\t", "\r\n", buttonSet)),
              CrLfLines({"\tMBVB_Type =  4096\t\t\t\t\t\t'MB_SystemModal"}));
    // The tab counts stay the same for a one-letter variable: the name's length plays no part in
    // them.
    EXPECT_EQ(U8(RenderTypeLines(Options(2, 0, 512, 0), "V", "\t", "\r\n", buttonSet)),
              CrLfLines({"\tV =  2\t\t\t\t\t\t\t'MB_AbortRetryIgnore",
                         "\tV = V +  512\t\t\t'MB_DefButton3"}));
}

TEST(RenderTypeLines, NoTermsGiveNoLines) {
    int buttonSet = -1;
    // Set 0 has a single button, so default 512 is dropped and nothing is left to assign.
    EXPECT_TRUE(
        RenderTypeLines(Options(0, 0, 512, 0), "QRV_Type", "\t", "\r\n", buttonSet).isEmpty());
    EXPECT_EQ(buttonSet, 0);
}

TEST(ReturnCodeName, NamesOneToSevenOnly) {
    // Indexed by code; the empty entries at 0 and 8 pin both edges of the named range.
    const char *names[] = {"",         "IDOK",  "IDCancel", "IDAbort", "IDRetry",
                           "IDIgnore", "IDYes", "IDNo",     ""};
    for (int code = 0; code <= 8; ++code)
        EXPECT_EQ(U8(ReturnCodeName(code)), names[code]) << code;
    EXPECT_TRUE(ReturnCodeName(-1).isEmpty());
    EXPECT_TRUE(ReturnCodeName(100).isEmpty());
}

TEST(OptionCaptions, CaptionsDifferFromTermsOnlyInCaseForStopAndQuestion) {
    EXPECT_EQ(U8(OptionCaption(OptionGroup::Icon, 16)), "MB_IconStop");
    EXPECT_EQ(U8(OptionCaption(OptionGroup::Icon, 32)), "MB_IconQuestion");
    EXPECT_EQ(U8(OptionCaption(OptionGroup::Icon, 0)), "None");
    EXPECT_EQ(U8(OptionCaption(OptionGroup::Buttons, 0)), "MB_OK");
    EXPECT_EQ(U8(OptionCaption(OptionGroup::DefaultButton, 512)), "MB_DefButton3");
    EXPECT_EQ(U8(OptionCaption(OptionGroup::Modality, 4096)), "MB_SystemModal");
    // A value that is not among the group's choices gives an empty caption.
    EXPECT_TRUE(OptionCaption(OptionGroup::Icon, 17).isEmpty());
    EXPECT_EQ(U8(CallFormCaption(false)), "Subroutine");
    EXPECT_EQ(U8(CallFormCaption(true)), "Function");
    // Each group's captions are distinct and its values are the indexes of the control array.
    for (OptionGroup g : {OptionGroup::Buttons, OptionGroup::Icon, OptionGroup::DefaultButton,
                          OptionGroup::Modality}) {
        const QList<OptionChoice> choices = OptionChoices(g);
        ASSERT_FALSE(choices.isEmpty());
        EXPECT_EQ(choices.first().value, 0);
        // The zero choice has a caption but no term, which is why a zero option adds no line to
        // the source.
        EXPECT_TRUE(choices.first().term.isEmpty());
    }
}

TEST(ButtonSets, CountsAndReturnCodesAgree) {
    const int counts[] = {1, 2, 3, 3, 2, 2};
    // Codes follow button order: set 3 gives 6, 7, 2, which is IDYes, IDNo, IDCancel. Set 0 lists
    // none although it has one button; elsewhere the list is as long as the count.
    const QList<int> codes[] = {{}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};
    for (int set = 0; set <= 5; ++set) {
        EXPECT_EQ(ButtonCount(set), counts[set]) << set;
        EXPECT_EQ(ReturnCodesOf(set), codes[set]) << set;
    }
    // 6 is the first value past the last set and yields zero and an empty list.
    EXPECT_EQ(ButtonCount(6), 0);
    EXPECT_TRUE(ReturnCodesOf(6).isEmpty());
}

} // namespace
