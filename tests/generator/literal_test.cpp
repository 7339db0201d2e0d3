// Texts turned into assignment lines, and quoted values.
#include "generator/literal.h"

#include "common/testutil.h"

#include <gtest/gtest.h>

using testutil::CrLfLines;
using testutil::U8;

namespace {

// Runs texts through the converters that write them as Basic assignment lines and compares the
// complete output, line ends included. Messages and titles have a converter each, with different
// rules for breaks and plain text, while VbStringExpression and VbAssignmentLines write a value
// with doubled quotes. The helpers fix the line end, quote mark and indent, and give the variable
// a one-letter name. The lengths in the long-line cases count on that one letter, so a longer
// default name would shift every cut.
QString Msg(const QString &message, const QString &variable = "V") {
    return ConvertMessageLiteral(message, variable, "\r\n", "\"", "\t");
}
QString Title(const QString &title, const QString &variable = "T") {
    return ConvertTitleLiteral(title, variable, "\r\n", "\"", "\t");
}

// Holds the cases that meet in real messages: a blank line between paragraphs, a quotation that
// fills its line and one in the middle of a sentence.
const QString kFactoryMessage = QStringLiteral(
    "Sample Message\r\n\r\n\"Vel illum dolore, dolor sit amet, con sectetuer adipisching.\"\r\n\r\n"
    "Ad Minim \"verniam\", quis nostrud exercitation.");

// The blank line after the quotation explains the two bare Chr$(13) lines in a row. The first ends
// the quoted line, where nothing follows the closing quote that the break could join, and the
// second is the blank line itself. After "Sample Message" the break does have a text piece to
// join, so it shares that line.
TEST(ConvertMessageLiteral, FactorySampleMessage) {
    EXPECT_EQ(U8(Msg(kFactoryMessage, "QRV_Msg")),
              CrLfLines({
                  "\tQRV_Msg = \"\"",
                  "\tQRV_Msg = QRV_Msg & \"Sample Message\" & Chr$(13)",
                  "\tQRV_Msg = QRV_Msg & Chr$(13)",
                  "\tQRV_Msg = QRV_Msg & Chr$(34)\t\t\t'Double quote",
                  "\tQRV_Msg = QRV_Msg & \"Vel illum dolore, dolor sit amet, con sectetuer "
                  "adipisching.\"",
                  "\tQRV_Msg = QRV_Msg & Chr$(34)\t\t\t'Double quote",
                  "\tQRV_Msg = QRV_Msg & Chr$(13)",
                  "\tQRV_Msg = QRV_Msg & Chr$(13)",
                  "\tQRV_Msg = QRV_Msg & \"Ad Minim \"",
                  "\tQRV_Msg = QRV_Msg & Chr$(34)\t\t\t'Double quote",
                  "\tQRV_Msg = QRV_Msg & \"verniam\"",
                  "\tQRV_Msg = QRV_Msg & Chr$(34)\t\t\t'Double quote",
                  "\tQRV_Msg = QRV_Msg & \", quis nostrud exercitation.\"",
              }));
}

// In a title the remark after Chr$(34) stands behind two tabs, where a message has three. The
// comparison is exact, so the two forms must not be mixed.
TEST(ConvertTitleLiteral, QuotedSampleTitle) {
    EXPECT_EQ(U8(Title("\"Sample Title\"", "QRV_Title")),
              CrLfLines({
                  "\tQRV_Title = \"\"",
                  "\tQRV_Title = QRV_Title & Chr$(34)\t\t'Double quote",
                  "\tQRV_Title = QRV_Title & \"Sample Title\"",
                  "\tQRV_Title = QRV_Title & Chr$(34)\t\t'Double quote",
              }));
}

// Serves both the message and the title suite. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores and must be unique within its suite. The expected text
// is UTF-8 with CR LF after each line.
struct LiteralCase {
    const char *name;
    QString text;
    std::string expected;
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw parameter.
void PrintTo(const LiteralCase &c, std::ostream *os) {
    *os << c.name;
}

class MessageLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(MessageLiteralTest, Lines) {
    EXPECT_EQ(U8(Msg(GetParam().text)), GetParam().expected);
}

const QString kQ = QStringLiteral("\"");
// Written for the variable V, so it fits only calls of Msg that keep the default name.
const std::string kQuoteLine = "\tV = V & Chr$(34)\t\t\t'Double quote";

// A message with no break, quote mark or unprintable character is a single assignment. Anything
// else starts from an empty string and grows by appended lines, one for each piece. A CR together
// with the line feeds after it is one break, so "A\r\n\nB" has one Chr$(13), while "\r\n\r\n" has
// two CRs and gives two. Pieces of spaces alone are dropped, unless they stand beside a Chr$ piece
// on the same line. A character beyond the first plane is written as its two UTF-16 halves:
// U+E0041 becomes 0xDB40 and 0xDC41, which are 56128 and 56385.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MessageLiteralTest,
    testing::Values(
        LiteralCase{"Empty", "", CrLfLines({"\tV = \"\""})},
        LiteralCase{"OneLineKeepsSpaces", "  Hello, 'world'  ",
                    CrLfLines({"\tV = \"  Hello, 'world'  \""})},
        LiteralCase{"TabStaysInsideLiteral", "a\tb", CrLfLines({"\tV = \"a\tb\""})},
        LiteralCase{"OneLineWithQuoteIsPiecewise", "say \"hi\"",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"say \"", kQuoteLine, "\tV = V & \"hi\"",
                               kQuoteLine})},
        LiteralCase{"CrLfBetweenTwoLines", "A\r\nB",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"A\" & Chr$(13)", "\tV = V & \"B\""})},
        LiteralCase{"SingleCr", "A\rB",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"A\" & Chr$(13)", "\tV = V & \"B\""})},
        LiteralCase{"TrailingBreakEndsLastPieceLine", "A\r\n",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"A\" & Chr$(13)"})},
        LiteralCase{"SpacesOnlyLineIsBreakOnly", "A\r\n   \r\nB",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"A\" & Chr$(13)", "\tV = V & Chr$(13)",
                               "\tV = V & \"B\""})},
        LiteralCase{"CrWithTwoLineFeedsIsOneBreak", "A\r\n\nB",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"A\" & Chr$(13)", "\tV = V & \"B\""})},
        LiteralCase{"BlankPieceBetweenQuotesDropped", "\"a\"  \"b\"",
                    CrLfLines({"\tV = \"\"", kQuoteLine, "\tV = V & \"a\"", kQuoteLine, kQuoteLine,
                               "\tV = V & \"b\"", kQuoteLine})},
        LiteralCase{"SingleQuoteMark", "\"", CrLfLines({"\tV = \"\"", kQuoteLine})},
        LiteralCase{"QuoteBeforeBreak", "x\"\r\ny",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"x\"", kQuoteLine, "\tV = V & Chr$(13)",
                               "\tV = V & \"y\""})},
        LiteralCase{"ChrTextIsPlainText", "Chr$(34)", CrLfLines({"\tV = \"Chr$(34)\""})},
        LiteralCase{"ChrTextInPiecewiseForm", "Chr$(34)\r\n",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"Chr$(34)\" & Chr$(13)"})},
        LiteralCase{"OnlyBreaks", "\r\n\r\n",
                    CrLfLines({"\tV = \"\"", "\tV = V & Chr$(13)", "\tV = V & Chr$(13)"})},
        // A line feed that belongs to no break, and other control characters,
        // are written as Chr$(n) pieces so the literal never holds them raw.
        LiteralCase{"LoneLineFeedIsChrPiece", "a\nb",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & Chr$(10) & \"b\""})},
        LiteralCase{
            "LineFeedBeforeCrStaysInLine", "a\n\rb",
            CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & Chr$(10) & Chr$(13)", "\tV = V & \"b\""})},
        LiteralCase{"ControlCharactersAlone", QString("\x01\x1f"),
                    CrLfLines({"\tV = \"\"", "\tV = V & Chr$(1) & Chr$(31)"})},
        LiteralCase{"NulCharacter", QString(QChar(0)) + "z",
                    CrLfLines({"\tV = \"\"", "\tV = V & Chr$(0) & \"z\""})},
        LiteralCase{"SpacesAroundControlCharacterKept", "  \x07  ",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"  \" & Chr$(7) & \"  \""})},
        LiteralCase{"ControlCharacterBeforeBreak", "a\x1b\r\n",
                    CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & Chr$(27) & Chr$(13)"})},
        // What editors take for a line end, DEL, C1 controls, direction marks
        // and lone surrogates are written as ChrW$(n): Chr$ above 127 would
        // read in the reader's code page.
        LiteralCase{"LineSeparatorIsChrWPiece", QString::fromUtf16(u"a\u2028b"),
                    CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & ChrW$(8232) & \"b\""})},
        LiteralCase{"ParagraphSeparatorBeforeBreak", QString::fromUtf16(u"a\u2029\r\nb"),
                    CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & ChrW$(8233) & Chr$(13)",
                               "\tV = V & \"b\""})},
        LiteralCase{"NextLineDeleteAndC1", QString::fromUtf16(u"\u0085\u007f\u0080\u009f"),
                    CrLfLines({"\tV = \"\"",
                               "\tV = V & ChrW$(133) & ChrW$(127) & ChrW$(128) & ChrW$(159)"})},
        LiteralCase{
            "DirectionOverrideBesideQuote", QString::fromUtf16(u"\u202e\"x"),
            CrLfLines({"\tV = \"\"", "\tV = V & ChrW$(8238)", kQuoteLine, "\tV = V & \"x\""})},
        LiteralCase{"LoneSurrogate", QString(QChar(0xd800)) + "x",
                    CrLfLines({"\tV = \"\"", "\tV = V & ChrW$(55296) & \"x\""})},
        LiteralCase{"InvisibleCharacterBeyondFirstPlane", QString::fromUcs4(U"a\U000E0041"),
                    CrLfLines({"\tV = \"\"", "\tV = V & \"a\" & ChrW$(56128) & ChrW$(56385)"})},
        LiteralCase{"PrintableTextBeyondAsciiStaysOneLiteral",
                    QString::fromUtf8("\u00e9\u00a0\u4e2d\U0001F600"),
                    CrLfLines({"\tV = \"\u00e9\u00a0\u4e2d\U0001F600\""})}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// A fixture of its own, because the cases have the same type as the message cases but must go
// through the title converter.
class TitleLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(TitleLiteralTest, Lines) {
    EXPECT_EQ(U8(Title(GetParam().text)), GetParam().expected);
}

// The counterpart of kQuoteLine for the variable T, with the two tabs a title has.
const std::string kTitleQuote = "\tT = T & Chr$(34)\t\t'Double quote";

// A title has no single-line form: even plain text is an empty assignment followed by an append.
// Breaks do not split it into lines either, so CR and LF each become a Chr$ term within the same
// line. Only a quote mark starts a new one.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TitleLiteralTest,
    testing::Values(
        LiteralCase{"Empty", "", CrLfLines({"\tT = \"\""})},
        LiteralCase{"PlainTitleStillTwoLines", "Title",
                    CrLfLines({"\tT = \"\"", "\tT = T & \"Title\""})},
        LiteralCase{"SpacesOnlyDropped", "   ", CrLfLines({"\tT = \"\""})},
        LiteralCase{"QuotesInside", "a\"b",
                    CrLfLines({"\tT = \"\"", "\tT = T & \"a\"", kTitleQuote, "\tT = T & \"b\""})},
        // Breaks are not line breaks of a title, but they must still
        // not reach the literal raw.
        LiteralCase{"CrLfBecomeChrPieces", "a\r\nb",
                    CrLfLines({"\tT = \"\"", "\tT = T & \"a\" & Chr$(13) & Chr$(10) & \"b\""})},
        LiteralCase{"ControlAfterQuote", "\"\x02",
                    CrLfLines({"\tT = \"\"", kTitleQuote, "\tT = T & Chr$(2)"})},
        LiteralCase{
            "LineSeparatorsBecomeChrWPieces", QString::fromUtf16(u"a\u2028\u0085b"),
            CrLfLines({"\tT = \"\"", "\tT = T & \"a\" & ChrW$(8232) & ChrW$(133) & \"b\""})}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// A line with n quote marks gives 2n + 1 elements, with text at the even positions and quotes at
// the odd ones. Two quotes alone therefore give five elements, three of them empty. Empty and
// blank pieces are kept here, so a caller can rely on the positions; dropping blanks is left to
// the conversion into lines.
TEST(SplitAtQuotes, AlternatesPiecesAndQuotes) {
    const struct {
        QString line;
        QStringList elements;
    } cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"\"", {"", "\"", ""}},
        {"a\"b\"c", {"a", "\"", "b", "\"", "c"}},
        {"\"\"", {"", "\"", "", "\"", ""}},
        {" \"x", {" ", "\"", "x"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitAtQuotes(c.line), c.elements) << U8(c.line);
}

// Here a quote mark stays in the literal and is doubled, instead of becoming Chr$(34). A single
// quote mark thus turns into four: two that delimit the literal and two that stand for the mark.
// Terms are joined only where there is text, so a lone line feed is just Chr$(10) with no empty
// literal beside it, but an empty value still needs its pair of quotes.
TEST(VbStringExpression, QuotesDoubledAndControlsJoined) {
    const struct {
        QString value;
        const char *expected;
    } cases[] = {
        {"", "\"\""},
        {"&OK", "\"&OK\""},
        {"Say \"Yes\"", "\"Say \"\"Yes\"\"\""},
        {"\"", "\"\"\"\""},
        {"a\r\nb", "\"a\" & Chr$(13) & Chr$(10) & \"b\""},
        {"\n", "Chr$(10)"},
        {"x\ty", "\"x\ty\""},
        {"C:\\dir\\f.ico", "\"C:\\dir\\f.ico\""},
        {"\x01\"", "Chr$(1) & \"\"\"\""},
        {QString::fromUtf16(u"C:\\a\u2029b.ico"), "\"C:\\a\" & ChrW$(8233) & \"b.ico\""},
        {QString::fromUtf16(u"\u200f\u007f\"\u00ad"),
         "ChrW$(8207) & ChrW$(127) & \"\"\"\" & ChrW$(173)"},
        {QString(QChar(0xdfff)), "ChrW$(57343)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U8(VbStringExpression(c.value)), c.expected) << U8(c.value);
}

// Lines longer than the editor takes go on in continuation lines of the same
// kind, cut between characters so that no term is broken. The fixtures sit
// right at the limit: a line of exactly kMaxSourceLine characters stays whole.
TEST(LongLines, ContinuedAtTheLimit) {
    // The lengths below are worked out by hand from this limit. If it changes, the test stops here
    // instead of failing case by case, and the numbers must be worked out anew.
    ASSERT_EQ(kMaxSourceLine, 1023);
    // The same run of letters in two types: std::string for the expected bytes and QString for the
    // input.
    const auto a = [](int n) { return std::string(n, 'a'); };
    const auto A = [](int n) { return QString(n, QLatin1Char('a')); };
    const QString smile = QString::fromUtf8("😀");
    const std::string smile8 = "😀";
    // Each of the 150 characters becomes " & Chr$(1)", which is 10 long, after the 6 of "\tV = V".
    // 101 terms make 1016 and one more would make 1026, so the first line takes 101 and leaves 49
    // for the second.
    const QString ctl(150, QChar(1));
    std::string chr101, chr49, chrW72, chrW6;
    for (int i = 0; i < 101; ++i)
        chr101 += " & Chr$(1)";
    for (int i = 0; i < 49; ++i)
        chr49 += " & Chr$(1)";
    // At 72 terms a line, 150 separators need two full lines and one of 6.
    for (int i = 0; i < 72; ++i)
        chrW72 += " & ChrW$(8232)";
    for (int i = 0; i < 6; ++i)
        chrW6 += " & ChrW$(8232)";
    // A continuation repeats the variable, so it has 11 characters of its own against 7 on the
    // first line and holds 1012 instead of 1016. The 2040 blanks therefore split into 1016, 1012
    // and 12. A break adds the 11 characters of " & Chr$(13)": after 1001 letters the line comes
    // to exactly 1023 and keeps it, after 1012 the line is already full and the break moves down.
    // A surrogate pair or a doubled quote needs two places, so after 1015 letters the one place
    // left stays unused.
    const struct {
        const char *name;
        QString actual;
        std::string expected;
    } cases[] = {
        // "\tV = \"" and the closing quote leave 1016 characters for the text.
        {"OneLiteralFits", Msg(A(1016)), CrLfLines({"\tV = \"" + a(1016) + "\""})},
        {"OneLiteralContinued", Msg(A(1017)),
         CrLfLines({"\tV = \"" + a(1016) + "\"", "\tV = V & \"a\""})},
        {"LongLiteralKeepsBlanks", Msg(QString(2040, QLatin1Char(' '))),
         CrLfLines({"\tV = \"" + std::string(1016, ' ') + "\"",
                    "\tV = V & \"" + std::string(1012, ' ') + "\"",
                    "\tV = V & \"" + std::string(12, ' ') + "\""})},
        {"SurrogatePairNotCut", Msg(A(1015) + smile + "z"),
         CrLfLines({"\tV = \"" + a(1015) + "\"", "\tV = V & \"" + smile8 + "z\""})},
        // A piece line holds 1012 characters of text after "\tV = V & \"".
        {"PieceContinued", Msg("\"" + A(1500)),
         CrLfLines({"\tV = \"\"", kQuoteLine, "\tV = V & \"" + a(1012) + "\"",
                    "\tV = V & \"" + a(488) + "\""})},
        {"BreakOnItsOwnLineWhenFull", Msg(A(1012) + "\r\nb"),
         CrLfLines({"\tV = \"\"", "\tV = V & \"" + a(1012) + "\"", "\tV = V & Chr$(13)",
                    "\tV = V & \"b\""})},
        {"BreakStaysWhenItFits", Msg(A(1001) + "\r\nb"),
         CrLfLines({"\tV = \"\"", "\tV = V & \"" + a(1001) + "\" & Chr$(13)", "\tV = V & \"b\""})},
        {"ChrPiecesNotCut", Msg(ctl),
         CrLfLines({"\tV = \"\"", "\tV = V" + chr101, "\tV = V" + chr49})},
        // "\tV = V" and 72 pieces of 14 make 1014; a 73rd would pass the limit.
        {"ChrWPiecesNotCut", Msg(QString(150, QChar(0x2028))),
         CrLfLines({"\tV = \"\"", "\tV = V" + chrW72, "\tV = V" + chrW72, "\tV = V" + chrW6})},
        {"TitleContinued", Title(A(1013)),
         CrLfLines({"\tT = \"\"", "\tT = T & \"" + a(1012) + "\"", "\tT = T & \"a\""})},
        // "\tN = \"" and the closing quote leave 1016; a doubled quote needs two.
        {"AssignmentFits", VbAssignmentLines(A(1016), "N", "\r\n", "\"", "\t"),
         CrLfLines({"\tN = \"" + a(1016) + "\""})},
        {"DoubledQuoteNotCut", VbAssignmentLines(A(1015) + "\"b", "N", "\r\n", "\"", "\t"),
         CrLfLines({"\tN = \"" + a(1015) + "\"", "\tN = N & \"\"\"b\""})},
        {"AssignmentWithChrContinued",
         VbAssignmentLines(A(1016) + "\n" + A(3), "N", "\r\n", "\"", "\t"),
         CrLfLines({"\tN = \"" + a(1016) + "\"", "\tN = N & Chr$(10) & \"aaa\""})},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(U8(c.actual), c.expected) << c.name;
        // Measured apart from the expected text, so a mistake in a hand-counted case cannot hide a
        // line that is too long. The size counts UTF-16 units, not the UTF-8 bytes compared above:
        // the emoji counts as 2 here, though it takes 4 bytes there.
        for (const QString &line : c.actual.split("\r\n"))
            EXPECT_LE(line.size(), kMaxSourceLine) << c.name;
    }
}

// Below the limit no empty assignment comes first and a break does not start a new line, unlike in
// a message: "a\r\nb" stays one line with both Chr$ terms in it.
TEST(VbAssignmentLines, ShortValueIsOneLineOfTheExpression) {
    for (const QString v : {"", "&OK", "Say \"Yes\"", "a\r\nb"})
        EXPECT_EQ(U8(VbAssignmentLines(v, "N", "\r\n", "\"", "\t")),
                  U8("\tN = " + VbStringExpression(v) + "\r\n"));
}

} // namespace
