// The type code of the option choices.
#include "model/options.h"
#include "model/options_of.h"

#include <gtest/gtest.h>

namespace {

using testutil::Options;

struct CodeCase {
    const char *name;
    OptionState options;
    int code;
};

void PrintTo(const CodeCase &c, std::ostream *os) {
    *os << c.name;
}

// Every value counts in the code, also those the generated source writes no
// term for (a default button the button set lacks, a Stop icon under system
// modality).
const CodeCase kCodeCases[] = {
    {"AllZero", Options(0, 0, 0, 0), 0},
    {"OkWithDefault3", Options(0, 0, 512, 0), 512},
    {"OkWithDefault2AndIcon", Options(0, 48, 256, 0), 304},
    {"OkCancelWithDefault3", Options(1, 0, 512, 0), 513},
    {"OkCancelWithDefault2", Options(1, 0, 256, 0), 257},
    {"AbortRetryIgnoreDefault3", Options(2, 0, 512, 0), 514},
    {"YesNoCancelFull", Options(3, 64, 512, 0), 579},
    {"YesNoDefault3Dropped", Options(4, 32, 512, 0), 548},
    {"RetryCancelDefault2", Options(5, 0, 256, 4096), 4357},
    {"StopSystemModal", Options(0, 16, 0, 4096), 4112},
    {"StopApplModal", Options(0, 16, 0, 0), 16},
    {"Largest", Options(5, 64, 512, 4096), 4677},
};

class TypeCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(TypeCodeTest, SumOfTheFourChoices) {
    EXPECT_EQ(ComposeTypeCode(GetParam().options), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Designs, TypeCodeTest, testing::ValuesIn(kCodeCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
