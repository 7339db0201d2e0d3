// The help data line: written as what the help button makes of the data, so
// that the pasted line hands the engine the same context number, the same
// keyword, or a number just as much too large.
#include "engine/behaviour.h"
#include "engine/helpdata.h"
#include "generator/source.h"
#include "vbeval.h"

#include "common/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testutil::CrLfLines;
using testutil::U8;

namespace {

struct HelpDataCase {
    const char *name;
    QVariant data;
    std::string lines;
};

void PrintTo(const HelpDataCase &c, std::ostream *os) {
    *os << c.name;
}

std::string Line(const std::string &rhs) {
    return CrLfLines({"\tQRV_HelpData = " + rhs});
}

// The value a pasted QRV_HelpData line gives the variable: a string rebuilt
// by the evaluator, or the number of a numeric literal.
QVariant ValueOfLines(const QString &lines) {
    const QString head = "\tQRV_HelpData = ";
    if (lines.isEmpty())
        return QVariant();
    const QString rhs = lines.mid(head.size()).chopped(2);
    if (rhs.startsWith('"') || rhs.startsWith("Chr$(")) {
        const vbeval::Result r = vbeval::Run(lines, {"QRV_HelpData"});
        EXPECT_TRUE(r.ok) << U8(r.error);
        return QVariant(r.values.value("QRV_HelpData"));
    }
    bool ok = false;
    const double v = rhs.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a decimal literal: " << U8(rhs);
    return QVariant(v);
}

class HelpDataLineTest : public testing::TestWithParam<HelpDataCase> {};

TEST_P(HelpDataLineTest, WrittenAsTheEngineReadsIt) {
    QuorvelSettings settings;
    settings.HelpData = GetParam().data;
    const QString lines = BuildHelpLines(settings, "\r\n", "\"", "\t");
    EXPECT_EQ(U8(lines), GetParam().lines);

    // Pasted and run, the line leaves the help button with the same calls
    // (or the same beep) as the design; a left-out line leaves empty data.
    const QString file = "/opt/app/Quorvel.hlp";
    for (int command : {1, 257, 261}) {
        const engine::HelpPlan designed =
            engine::PlanHelpCall(command, file, GetParam().data, true);
        const engine::HelpPlan pasted =
            engine::PlanHelpCall(command, file, ValueOfLines(lines), true);
        EXPECT_EQ(pasted.beepWithoutCall, designed.beepWithoutCall) << command;
        EXPECT_EQ(pasted.calls, designed.calls) << command;
    }
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, HelpDataLineTest,
    testing::Values(
        HelpDataCase{"Empty", QVariant(), ""}, HelpDataCase{"NumberZero", 0, ""},
        HelpDataCase{"NegativeZeroNumber", -0.0, ""}, HelpDataCase{"TextZero", QString("0"), ""},
        // Other texts that read as 0 are values of their own: never left out.
        HelpDataCase{"NegativeZeroText", QString("-0"), Line("0")},
        HelpDataCase{"ZeroWithBlanks", QString(" 0 "), Line("0")},
        HelpDataCase{"Underflow", QString("1e-400"), Line("0")},
        HelpDataCase{"FractionRoundsToZero", QString("0.4"), Line("0")},
        HelpDataCase{"NumberText", QString("1042"), Line("1042")},
        HelpDataCase{"BlanksAndTabs", QString("\t 17 \t"), Line("17")},
        HelpDataCase{"Negative", QString("-5"), Line("-5")},
        // Rounded half to even, as the context number is.
        HelpDataCase{"HalfToEvenDown", QString("2.5"), Line("2")},
        HelpDataCase{"HalfToEvenUp", QString("1.5"), Line("2")},
        HelpDataCase{"NegativeHalf", QString("-2.5"), Line("-2")},
        HelpDataCase{"Exponent", QString("1.5E3"), Line("1500")},
        HelpDataCase{"DExponent", QString("1d2"), Line("100")},
        HelpDataCase{"Hex", QString("&H10"), Line("16")},
        HelpDataCase{"HexIntegerIsSigned", QString("&hFFFF"), Line("-1")},
        HelpDataCase{"HexSmallestInteger", QString("&H8000"), Line("-32768")},
        HelpDataCase{"HexLong", QString("&H10000"), Line("65536")},
        HelpDataCase{"HexLongIsSigned", QString("&HFFFFFFFF"), Line("-1")},
        HelpDataCase{"Octal", QString("&O17"), Line("15")},
        HelpDataCase{"LargestContext", QString("2147483647"), Line("2147483647")},
        HelpDataCase{"SmallestContext", QString("-2147483648"), Line("-2147483648")},
        HelpDataCase{"HalfBelowTheTopStays", QString("2147483646.5"), Line("2147483646")},
        // Too large for a context number: the data's own text, which the
        // engine reads as too large again.
        HelpDataCase{"JustTooLarge", QString("2147483648"), Line("\"2147483648\"")},
        HelpDataCase{"RoundsOutOfRange", QString("2147483647.5"), Line("\"2147483647.5\"")},
        HelpDataCase{"JustTooSmall", QString("-2147483649"), Line("\"-2147483649\"")},
        HelpDataCase{"VeryLargeInteger", QString("99999999999999999999"),
                     Line("\"99999999999999999999\"")},
        HelpDataCase{"ExponentOverflows", QString("1e400"), Line("\"1e400\"")},
        HelpDataCase{"NegativeExponentOverflows", QString(" -1E400 "), Line("\" -1E400 \"")},
        // Numbers stored by program code.
        HelpDataCase{"Integer", 42, Line("42")}, HelpDataCase{"DoubleRounded", 2.5, Line("2")},
        HelpDataCase{"BooleanAsTheEngineCountsIt", true, Line("1")},
        HelpDataCase{"LongLongTooLarge", QVariant(qlonglong(1) << 40), Line("\"1099511627776\"")},
        HelpDataCase{"DoubleTooLarge", 1e20, Line("\"1E+20\"")},
        HelpDataCase{"DoubleFractionTooLarge", 123456789012.5, Line("\"123456789012.5\"")},
        HelpDataCase{"Infinity", kInf, Line("\"1E+400\"")},
        HelpDataCase{"NegativeInfinity", -kInf, Line("\"-1E+400\"")},
        HelpDataCase{"NaN", std::nan(""), Line("\"1E+400\"")},
        // Keywords, written as they stand (the engine trims the blanks itself).
        HelpDataCase{"Keyword", QString(" Fonts "), Line("\" Fonts \"")},
        HelpDataCase{"BlanksOnly", QString("   "), Line("\"   \"")},
        HelpDataCase{"HexPrefixOnly", QString("&H"), Line("\"&H\"")},
        HelpDataCase{"InfinityWord", QString("inf"), Line("\"inf\"")},
        HelpDataCase{"NumberAndNoBreakSpace", QString("17\u00a0"), Line("\"17\u00a0\"")},
        HelpDataCase{"NumberAndLineFeed", QString("17\n"), Line("\"17\" & Chr$(10)")},
        HelpDataCase{"TrailingText", QString("12abc"), Line("\"12abc\"")}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The overflowing exponent used to read as 0 and open context 0; an infinity
// or NaN stored by code did the same. All are too large, as 1e20 is.
TEST(HelpDataMeaning, OverflowIsTooLarge) {
    using Kind = engine::HelpDataMeaning::Kind;
    for (const QVariant &v : {QVariant(QString("1e400")), QVariant(QString("-1D999")),
                              QVariant(kInf), QVariant(std::nan("")), QVariant(1e20)}) {
        EXPECT_EQ(engine::InterpretHelpData(v).kind, Kind::TooLarge) << U8(v.toString());
        const engine::HelpPlan plan = engine::PlanHelpCall(1, "/opt/h.hlp", v, true);
        EXPECT_TRUE(plan.beepWithoutCall);
        EXPECT_TRUE(plan.calls.isEmpty());
    }
    const engine::HelpDataMeaning tiny = engine::InterpretHelpData(QString("1e-400"));
    EXPECT_EQ(tiny.kind, Kind::Context);
    EXPECT_EQ(tiny.context, 0);
}

} // namespace
