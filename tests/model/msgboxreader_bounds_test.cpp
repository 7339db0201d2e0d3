// The reader takes outside text: huge or hostile input ends with a located
// error and no deep recursion (the sanitizer build runs these too).
#include "model/vbread/msgboxreader.h"

#include <gtest/gtest.h>

#include <random>

using namespace vbread;

namespace {

struct Hostile {
    const char *name;
    QString (*make)();
    int line, column;
    const char *found;
};

class BoundedInput : public testing::TestWithParam<Hostile> {};

TEST_P(BoundedInput, EndsWithALocatedError) {
    const Hostile &c = GetParam();
    const QString source = c.make();
    const FirstCall call = ReadFirstMsgBoxCall(source);
    ASSERT_FALSE(call.design);
    EXPECT_EQ(call.error.pos.line, c.line) << ErrorLine(call.error).toStdString();
    EXPECT_EQ(call.error.pos.column, c.column) << ErrorLine(call.error).toStdString();
    EXPECT_NE(call.error.found.toStdString().find(c.found), std::string::npos)
        << ErrorLine(call.error).toStdString();
    // The whole-text scan of the conversion stops at the same place.
    const std::vector<CallSite> sites = FindMsgBoxCalls(source);
    ASSERT_FALSE(sites.empty());
    EXPECT_EQ(sites.front().error.pos.column, c.column);
}

const Hostile kHostile[] = {
    {"TenMegabytesOfParentheses",
     [] { return QStringLiteral("MsgBox ") + QString(10 * 1024 * 1024, u'('); }, 1, 73,
     "nested deeper than 64"},
    {"AMillionContinuationLines",
     [] {
         QString s = QStringLiteral("MsgBox \"a\"");
         for (int i = 0; i < 1000000; ++i)
             s += QStringLiteral(" & _\r\n\"b\"");
         return s + QStringLiteral(" & who");
     },
     1000001, 7, "the variable who"},
    {"UnterminatedStringOfTenMegabytes",
     [] { return QStringLiteral("MsgBox \"") + QString(10 * 1024 * 1024, u'x'); }, 1, 8,
     "an unterminated string"},
    {"NestedOneLineIfs",
     [] {
         QString s;
         for (int i = 0; i < 200000; ++i)
             s += QStringLiteral("If a Then ");
         return s + QStringLiteral("MsgBox x");
     },
     1, 651, "one-line Ifs nested deeper than 64"},
};

INSTANTIATE_TEST_SUITE_P(Reader, BoundedInput, testing::ValuesIn(kHostile),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Seeded random text made of the pieces calls are made of: whatever comes
// out, the reader answers with a design or a located error, never a crash,
// and every position it names lies inside the text.
TEST(RandomInput, IsReadOrRefusedAtAPlaceInTheText) {
    static const char *const pieces[] = {
        "MsgBox", " ",      "(",       ")",   ",",    "\"",      "\"\"",       "&",
        "+",      "Or",     "vbYesNo", "_",   "\r\n", "\n",      "\r",         ":",
        ":=",     "Prompt", "Title",   "'",   "Call", "=",       "x",          "If",
        "Then",   "Else",   "Chr$",    "65",  "&H",   "QRV_Msg", "QuorvelSub", "QRV_FontSize",
        "-",      "Rem",    "Sub",     "End", "ü",    "\t"};
    std::mt19937 rng(20261226);
    for (int round = 0; round < 3000; ++round) {
        QString source;
        const int count = std::uniform_int_distribution<int>(1, 60)(rng);
        for (int i = 0; i < count; ++i)
            source += QString::fromUtf8(
                pieces[std::uniform_int_distribution<int>(0, int(std::size(pieces)) - 1)(rng)]);
        const int lines = int(source.count(u'\n') + source.count(u'\r')) + 1;
        for (const CallSite &site : FindMsgBoxCalls(source)) {
            EXPECT_LE(site.callBegin, site.callEnd) << source.toStdString();
            EXPECT_LE(site.callEnd, source.size());
            EXPECT_LE(site.lineEnd, source.size());
            if (!site.design) {
                EXPECT_GE(site.error.pos.line, 1) << source.toStdString();
                EXPECT_LE(site.error.pos.line, lines) << source.toStdString();
                EXPECT_GE(site.error.pos.column, 1) << source.toStdString();
            }
        }
        ReadFirstMsgBoxCall(source);
    }
}

} // namespace
