// The profile file layout: reading, writing and deleting keys in the line model,
// the value escapes, the code pages and line ends, and the file layer.
#include "settings/inifile.h"
#include "settings/textcodec.h"
#include "settings_fixture.h"

#include <QDir>
#include <QFile>

#if defined(__SANITIZE_ADDRESS__)
// Exported by the sanitizer runtime; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using settings::DecodeProfileValue;
using settings::EncodeProfileValue;
using settings::IniDocument;
using testutil::U8;

namespace {

// The tables below spell this mark out as U+241B, or as its UTF-8 bytes E2 90 9B, so changing the
// constant means changing those literals too.
const QString kMark = QString(QChar(settings::kEscapedValueMark));

// One lookup in one small profile text. The text is a C string and so ends at its first NUL, which
// is why a value holding a NUL has a separate test further down.
struct ReadCase {
    const char *name;
    const char *text;
    const char *section;
    const char *key;
    bool found;
    // What the output holds after the call, not only on success: a failed lookup must leave it
    // empty, so every row with found == false has "" here.
    const char *value;
};

// Section and key names are matched without regard to letter case, and only the first match
// counts. In FirstSectionCounts, j stands under the second [a], so looking for it in A finds
// nothing, although the names match. An empty or blank value counts as not found. The escaped rows
// split their literals after \x9B because a C++ hex escape swallows every hex digit that follows:
// "\x9Ba" would be read as one escape.
const ReadCase kReadCases[] = {
    {"Plain", "[Window]\r\nLeft=12\r\n", "Window", "Left", true, "12"},
    {"NamesIgnoreLetterCase", "[WINDOW]\r\nleft=12\r\n", "window", "LEFT", true, "12"},
    {"FirstSectionCounts", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "j", false, ""},
    {"FirstSectionValue", "[A]\nk=1\n[a]\nk=2\n", "a", "k", true, "1"},
    {"FirstKeyCounts", "[A]\nk=1\nK=2\n", "A", "k", true, "1"},
    {"ValueAfterFirstEquals", "[A]\nk=a=b\n", "A", "k", true, "a=b"},
    {"BlanksAroundRemoved", "[A]\n  k \t=  v w \t \n", "A", "k", true, "v w"},
    {"CommentIsNoKey", "[A]\n;k=1\n", "A", "k", false, ""},
    {"KeyBeforeAnySection", "k=1\n[A]\n", "A", "k", false, ""},
    {"KeyOfNextSection", "[A]\n[B]\nk=1\n", "A", "k", false, ""},
    {"EmptyValueIsNotFound", "[A]\nk=\n", "A", "k", false, ""},
    {"BlankValueIsNotFound", "[A]\nk=   \n", "A", "k", false, ""},
    {"CrOnlyLineEnds", "[A]\rk=1\r", "A", "k", true, "1"},
    {"LfOnlyLineEnds", "[A]\nx=0\nk=1", "A", "k", true, "1"},
    {"HeaderWithTrailingText", "[A] ; old\nk=1\n", "A", "k", true, "1"},
    {"HeaderBlanksIgnored", "  [ A ]  \nk=1\n", "A", "k", true, "1"},
    {"QuotesKept", "[A]\nk=\"x\"\n", "A", "k", true, "\"x\""},
    {"ByteOrderMark", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", true, "1"},
    {"LineMarksAreText", "[A]\nQRV_Message=+++a||\\\\b+++\n", "A", "QRV_Message", true,
     "+++a||\\\\b+++"},
    {"EscapedValue",
     "[A]\nk=\xE2\x90\x9B"
     "a\\r\\nb\\\\c\n",
     "A", "k", true, "a\r\nb\\c"},
    {"StrayEscapeKept",
     "[A]\nk=\xE2\x90\x9B"
     "a\\qb\\u12\n",
     "A", "k", true, "a\\qb\\u12"},
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValueTheLayoutRulesGive) {
    const ReadCase &c = GetParam();
    const QByteArray bytes(c.text);
    const IniDocument doc = IniDocument::Parse(bytes);
    // Starts with text that no row expects, so a failed lookup that leaves the output alone is
    // caught as well as one that returns the wrong flag.
    QString value = "untouched";
    EXPECT_EQ(ReadIniValue(c.section, c.key, doc, value), c.found);
    EXPECT_EQ(U8(value), std::string(c.value));
}

// GoogleTest builds the test names from the name field, so each must be unique within its table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layout, ProfileRead, ::testing::ValuesIn(kReadCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The length is given because the one-argument QByteArray constructor would stop at the NUL. It
// counts 4 bytes for the header line, 2 for "k=", 3 for the value and 1 for the line end, 10 in
// all.
TEST(ProfileReadNul, NulBytesAreKeptInsideAValue) {
    const QByteArray bytes("[A]\nk=a\0b\n", 10);
    const IniDocument doc = IniDocument::Parse(bytes);
    QString value;
    ASSERT_TRUE(ReadIniValue("A", "k", doc, value));
    EXPECT_EQ(value, QString::fromUtf8("a\0b", 3));
}

enum class Op { Write, Delete };
// One change to one small profile text. A Delete row ignores the value and leaves it "".
struct EditCase {
    const char *name;
    const char *text;
    Op op;
    const char *section;
    const char *key;
    const char *value;
    // The complete document after the change, so a line that is lost, moved or added by mistake
    // fails the row just as a wrong value does. Line ends are not part of it.
    QStringList expected;
};

// A replaced line keeps what stands left of its "=" and loses the blanks after it: "Key = 1"
// becomes "Key =2". A new key goes after the last line of its section that is not blank, comments
// included, so the blank line before the next header stays there. With twin sections it goes into
// the first, the only one a lookup reads. A new section gets a blank line before it, unless the
// text is empty or already ends with one. Line breaks in a value are escaped, so its "[B]" cannot
// become a header.
const EditCase kEditCases[] = {
    {"ReplaceInPlace", "[A]\r\nk=1\r\nj=2\r\n", Op::Write, "A", "k", "9", {"[A]", "k=9", "j=2"}},
    {"ReplaceKeepsKeySpelling", "[a]\nKey = 1\n", Op::Write, "A", "KEY", "2", {"[a]", "Key =2"}},
    {"AppendBeforeBlankLine",
     "[A]\nk=1\n\n[B]\nm=1\n",
     Op::Write,
     "A",
     "j",
     "2",
     {"[A]", "k=1", "j=2", "", "[B]", "m=1"}},
    {"AppendAfterComment",
     "[A]\nk=1\n; note\n\n[B]\n",
     Op::Write,
     "A",
     "j",
     "2",
     {"[A]", "k=1", "; note", "j=2", "", "[B]"}},
    {"AppendToLastSection", "[A]\nk=1", Op::Write, "A", "j", "2", {"[A]", "k=1", "j=2"}},
    {"AppendToEmptySection", "[A]\n\n[B]\n", Op::Write, "A", "j", "2", {"[A]", "j=2", "", "[B]"}},
    {"AppendToFirstOfTwinSections",
     "[A]\nk=1\n[A]\nj=1\n",
     Op::Write,
     "a",
     "j",
     "2",
     {"[A]", "k=1", "j=2", "[A]", "j=1"}},
    {"NewSectionAfterBlankLine",
     "[A]\nk=1\n",
     Op::Write,
     "B",
     "j",
     "2",
     {"[A]", "k=1", "", "[B]", "j=2"}},
    {"NewSectionAfterTrailingBlank",
     "[A]\nk=1\n\n",
     Op::Write,
     "B",
     "j",
     "2",
     {"[A]", "k=1", "", "[B]", "j=2"}},
    {"NewSectionInEmptyFile", "", Op::Write, "B", "j", "2", {"[B]", "j=2"}},
    {"EmptyValueStoresTheKey", "[A]\nk=1\n", Op::Write, "A", "k", "", {"[A]", "k="}},
    {"ValueWithBreaksStaysOneLine",
     "[A]\nk=1\n",
     Op::Write,
     "A",
     "k",
     "x\r\n[B]\r\nk=evil",
     {"[A]", "k=\u241Bx\\r\\n[B]\\r\\nk=evil"}},
    {"ForeignLinesKept",
     "garbage line\n[A]\n  odd = spaced \n%%%\nk=1\n",
     Op::Write,
     "A",
     "k",
     "2",
     {"garbage line", "[A]", "  odd = spaced ", "%%%", "k=2"}},
    // Written lines are UTF-8, characters of every length, the key as the line spells it.
    {"RewriteInUtf8KeepsTheKeysSpelling",
     "[A]\nClé = 1\n",
     Op::Write,
     "A",
     "clé",
     "é€😀x",
     {"[A]", "Clé =é€😀x"}},
    {"NewKeyInUtf8", "[A]\n", Op::Write, "A", "ключ", "😀é", {"[A]", "ключ=😀é"}},
    {"DeleteRemovesLine", "[A]\nk=1\nj=2\n", Op::Delete, "a", "K", "", {"[A]", "j=2"}},
    {"DeleteMissingKey", "[A]\nj=2\n", Op::Delete, "A", "k", "", {"[A]", "j=2"}},
    {"DeleteMissingSection", "[A]\nk=2\n", Op::Delete, "B", "k", "", {"[A]", "k=2"}},
};

class ProfileEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(ProfileEdit, ChangesExactlyTheLinesTheLayoutRulesSay) {
    const EditCase &c = GetParam();
    IniDocument doc = IniDocument::Parse(QByteArray(c.text));
    if (c.op == Op::Write)
        EXPECT_TRUE(doc.SetValue(c.section, c.key, QString::fromUtf8(c.value)));
    else
        doc.RemoveKey(c.section, c.key);
    EXPECT_EQ(doc.Lines(), c.expected);
    // What was written reads back, and the serialised form parses to the same lines.
    if (c.op == Op::Write) {
        QString value;
        // The result is not checked because EmptyValueStoresTheKey writes "", and a lookup reports
        // an empty value as not found. Comparing the text covers both outcomes.
        ReadIniValue(c.section, c.key, doc, value);
        EXPECT_EQ(U8(value), std::string(c.value));
    }
    // Runs for deletions too, so a removed line must not come back through the serialised form.
    EXPECT_EQ(IniDocument::Parse(doc.Serialise()).Lines(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layout, ProfileEdit, ::testing::ValuesIn(kEditCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Each name would be read back as something else: a line break splits the line, "=" moves the
// start of the value, a leading "[" or ";" turns a key into a header or comment, and "]" ends a
// section name early. Names have no escape form as values do, so refusing them is the only way to
// keep the layout intact.
TEST(ProfileNames, NamesThatWouldBreakTheLayoutAreRefused) {
    const struct {
        const char *section, *key;
    } bad[] = {{"A\r\n[B]", "k"}, {"A", "k\nx"}, {"A", "a=b"}, {"A", "[x"},
               {"A", ";x"},       {"A]x", "k"},  {"", "k"},    {"A", " "}};
    // One document serves all the rows, and its lines are compared after each refusal, so a
    // partial edit such as a section added before the key is rejected would show at once.
    IniDocument doc = IniDocument::Parse("[A]\r\nk=1\r\n");
    for (const auto &b : bad) {
        EXPECT_FALSE(doc.SetValue(b.section, b.key, "v")) << b.section << " / " << b.key;
        EXPECT_EQ(doc.Lines(), QStringList({"[A]", "k=1"}));
    }
    // A name UTF-8 cannot carry would be written as another name.
    EXPECT_FALSE(doc.SetValue(QString(QChar(0xD800)), "k", "v"));
    // The same lone surrogate is accepted inside a value, where it is stored as an escape.
    EXPECT_FALSE(doc.SetValue("A", "k" + QString(QChar(0xDC00)), "v"));
    // Refused calls must not mark the document as changed either.
    EXPECT_FALSE(doc.IsModified());
}

TEST(ProfileDocument, UnchangedValueDoesNotModify) {
    IniDocument doc = IniDocument::Parse("[A]\r\nk=1\r\n");
    doc.SetValue("A", "k", "1");
    EXPECT_FALSE(doc.IsModified());
    doc.SetValue("A", "k", "2");
    EXPECT_TRUE(doc.IsModified());
}

// A line whose value reads as the value being written keeps its bytes, however
// it spells that value; a line that reads differently is rewritten.
TEST(ProfileDocument, ALineThatReadsTheSameKeepsItsOwnBytes) {
    const struct {
        const char *name;
        QByteArray line;
        QString value;
        // Whether the line must keep its bytes. The document must then also count as unmodified.
        bool kept;
    } cases[] = {
        {"lower-case hex escape", "k=\xE2\x90\x9Bx\\u001by", u"x\u001By"_qs, true},
        {"escape the value does not need", "k=\xE2\x90\x9B\\u202Ex", u"\u202Ex"_qs, true},
        {"mark with nothing to escape",
         "k=\xE2\x90\x9B"
         "abc",
         u"abc"_qs, true},
        {"blanks around the value", "k =  abc\t", u"abc"_qs, true},
        {"Windows-1252 text", "k=caf\xE9", u"caf\u00E9"_qs, true},
        {"same text, other letter case", "k=True", u"TRUE"_qs, false},
        {"escape of another character", "k=\xE2\x90\x9Bx\\u001cy", u"x\u001By"_qs, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = "[A]\r\n" + c.line + "\r\n";
        IniDocument doc = IniDocument::Parse(file);
        ASSERT_TRUE(doc.SetValue("A", "k", c.value));
        EXPECT_EQ(doc.IsModified(), !c.kept);
        // Bytes can be compared here because the input already ends its lines with CR LF, the form
        // a save writes.
        if (c.kept) {
            EXPECT_EQ(doc.Serialise(), file);
        }
        // Holds for both kinds of row: whether the line was kept or rewritten, the value asked for
        // is the one that reads back.
        EXPECT_EQ(doc.Value("A", "k"), c.value);
    }
}

// The text mixes LF and CR and has no end on its last line, yet each line comes out ending in CR
// LF. No byte order mark is written.
TEST(ProfileDocument, SerialisesUtf8WithCrLf) {
    const IniDocument doc = IniDocument::FromText(QString::fromUtf8("[A]\nk=é\rj=€"));
    EXPECT_EQ(doc.Serialise(), QByteArray("[A]\r\nk=\xC3\xA9\r\nj=\xE2\x82\xAC\r\n"));
}

TEST(ProfileDocument, EveryLineEndStyleSplitsLines) {
    EXPECT_EQ(IniDocument::FromText("a\r\nb\nc\rd").Lines(), QStringList({"a", "b", "c", "d"}));
    // LF CR is two line ends; the empty line between them is harmless.
    EXPECT_EQ(IniDocument::FromText("a\n\rb").Lines(), QStringList({"a", "", "b"}));
    // A line end closes its line and does not open another, so two line ends give two lines, not
    // three. Otherwise each write and read would add an empty line at the end.
    EXPECT_EQ(IniDocument::FromText("a\r\n\r\n").Lines(), QStringList({"a", ""}));
}

// ---- Value escapes ------------------------------------------------------------------

TEST(ProfileValue, PlainValuesAreStoredAsTheyStand) {
    // What files of the original platform hold must read back unchanged.
    for (const char *v : {"plain", "Ad Minim||\\\\x", "50% off", "C:\\HELP\\FILE.HLP", "+++ +++",
                          "tab\tinside", "[not a section]", "k=v", "; not a comment"})
        EXPECT_EQ(EncodeProfileValue(v), QString(v)) << v;
    // Characters outside ASCII are no reason to escape, since the line itself is written as UTF-8.
    EXPECT_EQ(EncodeProfileValue(QString::fromUtf8("Annulé €")), QString::fromUtf8("Annulé €"));
}

TEST(ProfileValue, EscapedValuesComeBackExactly) {
    const QString values[] = {
        "a\rb",
        "a\nb",
        "\r\n",
        "\n\r",
        "back\\slash\nx",
        kMark + "starts with the mark",
        "  " + kMark + " after blanks",
        QString::fromUtf8("nul\0x", 5),
        QString::fromUtf8("\x01\x1F\x7F"),
        QString(QChar(0x2028)) + "line separator",
        QString(QChar(0x85)) + "next line",
        QString(QChar(0xD800)) + "lone surrogate" + QChar(0xDC00),
        "\\u0041\r",
        QString::fromUtf8("é\r\nü"),
    };
    for (const QString &v : values) {
        const QString stored = EncodeProfileValue(v);
        EXPECT_TRUE(stored.startsWith(kMark)) << U8(v);
        // These three characters would break the one-line form, so none may remain in the stored
        // text.
        EXPECT_FALSE(stored.contains('\r') || stored.contains('\n') || stored.contains(QChar(0)));
        EXPECT_EQ(U8(DecodeProfileValue(stored)), U8(v));
        // Through a whole file: one line, same value.
        IniDocument doc;
        doc.SetValue("S", "k", v);
        const IniDocument back = IniDocument::Parse(doc.Serialise());
        // One header line and one key line. A higher count would mean that a character of the
        // value was taken for a line end.
        EXPECT_EQ(back.LineCount(), 2);
        // No value in the list is "?", so a key that was not found cannot pass as a match.
        EXPECT_EQ(U8(back.Value("S", "k").value_or("?")), U8(v));
    }
}

// ---- Code pages ------------------------------------------------------------------------

TEST(SettingsBytes, Windows1252RowOf0x80) {
    // Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1. 0x81 and 0x8D have no
    // character assigned and decode to the control character of the same number. From 0xA0 up, and
    // below 0x80, the byte equals the code point.
    const struct {
        unsigned char byte;
        char16_t expected;
    } cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x85, 0x2026},
                 {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x91, 0x2018},
                 {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014},
                 {0x99, 0x2122}, {0x9C, 0x0153}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
                 {0xFF, 0x00FF}, {0x00, 0x0000}, {0x41, 0x0041}};
    for (const auto &c : cases) {
        const QString text = settings::DecodeWindows1252(QByteArray(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        // The cast makes a failure print the byte as a number; an unsigned char would be printed
        // as a character.
        EXPECT_EQ(text[0].unicode(), c.expected) << "byte " << int(c.byte);
    }
}

TEST(SettingsBytes, EachLineIsUtf8WhenValidOtherwiseWindows1252) {
    using settings::DecodeSettingsBytes;
    EXPECT_EQ(DecodeSettingsBytes("caf\xC3\xA9"), QString::fromUtf8("café"));
    // E9 opens a three-byte UTF-8 sequence, but nothing follows it, so the line is not valid UTF-8
    // and is read as Windows-1252.
    EXPECT_EQ(DecodeSettingsBytes("caf\xE9"), QString::fromUtf8("café"));
    // One bad sequence decides for its own line, and for no other.
    EXPECT_EQ(DecodeSettingsBytes("\xC3\xA9 \xE9"), QString::fromUtf8("Ã© é"));
    // Four lines, with CR LF, CR and LF each separating two of them. The first and third hold a
    // byte that is not valid UTF-8 and fall back to Windows-1252, where FF is ÿ and 80 is €. The
    // second and fourth stay UTF-8.
    EXPECT_EQ(DecodeSettingsBytes("; \xFF\r\nk=caf\xC3\xA9 \xE2\x82\xAC\rj=\x80\n\xC3\xA9"),
              QString::fromUtf8("; ÿ\r\nk=café €\rj=€\né"));
    EXPECT_EQ(DecodeSettingsBytes("\xEF\xBB\xBFok"), QString("ok"));
    EXPECT_EQ(DecodeSettingsBytes("\x93quoted\x94"), QString::fromUtf8("“quoted”"));
    // Encoded surrogates and truncated sequences are not UTF-8.
    EXPECT_EQ(DecodeSettingsBytes("\xED\xA0\x80").size(), 3);
    // The cut-off sequence sends the whole line to Windows-1252, which gives one character per
    // byte: a, b and two more.
    EXPECT_EQ(DecodeSettingsBytes("ab\xE2\x82").size(), 4);
}

// The last UTF-16 input is 9 bytes: the mark, "a", the lone surrogate D800, "b", and a single 63
// that is half a unit. Both the surrogate and the odd byte turn into U+FFFD. Its literal is split
// before "b" because \xD8b would be read as one hex escape.
TEST(SettingsBytes, Utf16WithAByteOrderMark) {
    using settings::DecodeSettingsBytes;
    const QString text = QString::fromUtf8("[A]\r\nk=café € 😀\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // Walks UTF-16 code units, not characters, so the emoji adds its two surrogates in order, as
    // UTF-16 requires.
    for (QChar c : text) {
        le += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
        be += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xFF));
    }
    EXPECT_EQ(U8(DecodeSettingsBytes(le)), U8(text));
    EXPECT_EQ(U8(DecodeSettingsBytes(be)), U8(text));
    // What UTF-8 cannot carry becomes U+FFFD on the way in, so it is what a
    // save writes: an unpaired surrogate, and an odd last byte.
    EXPECT_EQ(U8(DecodeSettingsBytes(QByteArray("\xFF\xFE"
                                                "a\0\x00\xD8"
                                                "b\0c",
                                                9))),
              U8(QString::fromUtf8("a\uFFFDb\uFFFD")));
    // After a UTF-8 mark, bytes that look like a UTF-16 mark are Windows-1252 text.
    EXPECT_EQ(U8(DecodeSettingsBytes("\xEF\xBB\xBF\xFF\xFEx")), U8(QString::fromUtf8("ÿþx")));
}

// Only the first mark is dropped on reading, so the first line itself begins with characters that
// resemble a mark. A save must write them so that the next read does not take them for one and
// drop them or switch to UTF-16.
TEST(ProfileDocument, AFirstLineThatLooksLikeAByteOrderMarkSurvivesASave) {
    for (const char *bytes : {"\xEF\xBB\xBF\xEF\xBB\xBFx\r\n", "\xEF\xBB\xBF\xFF\xFE; x\r\n",
                              "\xEF\xBB\xBF\xFE\xFF; x\r\n"}) {
        IniDocument doc = IniDocument::Parse(bytes);
        const QStringList lines = doc.Lines();
        // Adds a new section at the end, which changes the document but leaves its first line
        // untouched.
        ASSERT_TRUE(doc.SetValue("A", "k", "1"));
        const IniDocument back = IniDocument::Parse(doc.Serialise());
        EXPECT_EQ(back.Lines().first(), lines.first()) << bytes;
        EXPECT_EQ(back.Value("A", "k").value_or(""), "1");
    }
}

// A document costs a few bytes a line beyond the file: blank lines and
// comments stay spans of the bytes read, not a text (and a folded copy of a
// name) each. A file of millions of short lines would otherwise take gigabytes.
#if defined(__SANITIZE_ADDRESS__)
size_t HeapInUse() {
    // AddressSanitizer replaces malloc, so the figures glibc keeps about its own heap would miss
    // these allocations.
    return __sanitizer_get_current_allocated_bytes();
}
#else
size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    // glibc serves large blocks through mmap and counts them in hblkhd, apart from uordblks. A
    // line table for 200000 lines could land in either, so both are added.
    return m.uordblks + m.hblkhd;
}
#endif

// The limit of 20 bytes a line allows about 4 MB for each document. Storing every line as a
// QString would exceed it: the 14 characters of "; kept by hand" alone take 28 bytes in UTF-16.
TEST(ProfileDocument, EachLineCostsASmallConstant) {
    const struct {
        const char *name, *line;
    } cases[] = {{"blank LF", "\n"},
                 {"blank CR LF", "\r\n"},
                 {"comment", "; kept by hand\r\n"},
                 {"Windows-1252 comment", "; caf\xE9\r\n"},
                 {"other", "%\n"},
                 {"key", "k=v\r\n"},
                 {"section", "[s]\r\n"}};
    // Large enough for one-time allocations to vanish in the average: 4000 fixed bytes add only
    // 0.02 to the figure per line.
    constexpr qsizetype kLines = 200000;
    for (const auto &c : cases) {
        const QByteArray bytes = QByteArray(c.line).repeated(kLines);
        // Taken after the input is built, so the file's own bytes are not charged to the document.
        const size_t before = HeapInUse();
        const IniDocument doc = IniDocument::Parse(bytes);
        // The document must still be alive here, or its memory would already have been given back.
        const double perLine = double(HeapInUse() - before) / double(kLines);
        EXPECT_EQ(doc.LineCount(), kLines) << c.name;
        EXPECT_LE(perLine, 20.0) << c.name;
    }
}

// ---- Long values -------------------------------------------------------------------------

TEST(ProfileBuffer, LongValueIsReadWhole) {
    // The original platform's 4096-character buffer cut such values; a message
    // the program saved must not lose its tail on the next start.
    IniDocument doc;
    doc.SetValue("A", "k", QString(5000, 'x'));
    // The emoji is two UTF-16 units, so the value is 4096 units long. A buffer of 4096 with a
    // terminator holds 4095 and would cut the pair in half.
    doc.SetValue("A", "e", QString(4094, 'x') + QString::fromUtf8("😀"));
    QString value;
    ASSERT_TRUE(ReadIniValue("A", "k", doc, value));
    EXPECT_EQ(value.size(), 5000);
    ASSERT_TRUE(ReadIniValue("A", "e", doc, value));
    EXPECT_EQ(value, QString(4094, 'x') + QString::fromUtf8("😀"));
}

// ---- File layer ------------------------------------------------------------------------

class ProfileFile : public SettingsTest {};

// Each call works on the file itself, not on a shared document, so the second write has to read
// back and keep the line the first one stored.
TEST_F(ProfileFile, WriteCreatesReadsAndDeletes) {
    EXPECT_TRUE(WriteIniValue("A", "k", "1", file));
    EXPECT_TRUE(WriteIniValue("A", "j", "2", file));
    EXPECT_EQ(Bytes(), QByteArray("[A]\r\nk=1\r\nj=2\r\n"));
    QString value;
    EXPECT_TRUE(ReadIniValue("a", "J", file, value));
    EXPECT_EQ(value, "2");
    EXPECT_TRUE(DeleteIniKey("A", "k", file));
    EXPECT_EQ(Bytes(), QByteArray("[A]\r\nj=2\r\n"));
    EXPECT_FALSE(ReadIniValue("A", "k", file, value));
}

TEST_F(ProfileFile, LegacyFileKeepsItsLinesAsTheyWere) {
    // A file from the original platform: Windows-1252, LF line ends here and there.
    WriteBytes("; caf\xE9\n[Saved Command Button Names]\r\nQRV_UD_Cancel=&Annul\xE9\r\n");
    QString value;
    ASSERT_TRUE(ReadIniValue("Saved Command Button Names", "QRV_UD_Cancel", file, value));
    EXPECT_EQ(value, QString::fromUtf8("&Annulé"));
    // Lines the write does not touch keep their bytes; the new line is UTF-8.
    EXPECT_TRUE(WriteIniValue("Saved Command Button Names", "QRV_UD_OK", "&Oui", file));
    // The first line ended in LF and now ends in CR LF: a write keeps the bytes of a line's text
    // but makes all line ends alike. The result mixes Windows-1252 and UTF-8 lines, which is why
    // the encoding is decided line by line on reading.
    EXPECT_EQ(Bytes(), QByteArray("; caf\xE9\r\n[Saved Command Button Names]\r\n"
                                  "QRV_UD_Cancel=&Annul\xE9\r\nQRV_UD_OK=&Oui\r\n"));
    // The same value again leaves its Windows-1252 line alone; a new one is UTF-8.
    EXPECT_TRUE(WriteIniValue("Saved Command Button Names", "QRV_UD_Cancel",
                              QString::fromUtf8("&Annulé"), file));
    EXPECT_TRUE(Bytes().contains("QRV_UD_Cancel=&Annul\xE9\r\n"));
    EXPECT_TRUE(WriteIniValue("Saved Command Button Names", "QRV_UD_Cancel",
                              QString::fromUtf8("&Annulé!"), file));
    EXPECT_TRUE(Bytes().contains("QRV_UD_Cancel=&Annul\xC3\xA9!\r\n"));
    EXPECT_TRUE(Bytes().startsWith("; caf\xE9\r\n"));
}

TEST_F(ProfileFile, MissingFileReadsAsNotFound) {
    QString value = "x";
    EXPECT_FALSE(ReadIniValue("A", "k", file, value));
    EXPECT_TRUE(value.isEmpty());
    // Deleting from a file that does not exist succeeds, because the key is already absent, and it
    // must not create an empty file along the way.
    EXPECT_TRUE(DeleteIniKey("A", "k", file));
    EXPECT_FALSE(QFile::exists(file));
    settings::IniDocument doc;
    // Missing is kept apart from Unreadable because a write may start afresh in the first case but
    // must fail in the second.
    EXPECT_EQ(settings::LoadIniFile(file, doc), settings::IniLoadResult::Missing);
}

TEST_F(ProfileFile, FolderInPlaceOfTheFile) {
    // A folder at the file's own path exists but cannot be read or replaced as a file, so every
    // operation on it has to fail.
    ASSERT_TRUE(QDir().mkdir(file));
    settings::IniDocument doc;
    EXPECT_EQ(settings::LoadIniFile(file, doc), settings::IniLoadResult::Unreadable);
    QString value;
    EXPECT_FALSE(ReadIniValue("A", "k", file, value));
    EXPECT_FALSE(WriteIniValue("A", "k", "1", file));
    // Unlike with a missing file, deletion fails here, because nothing shows that the key is
    // absent.
    EXPECT_FALSE(DeleteIniKey("A", "k", file));
    EXPECT_TRUE(QFileInfo(file).isDir());
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
    // found.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"Wendrel.ini"})); // no temporary file left behind
}

// A write creates the file but not the folders above it, and reports the failure through its
// result.
TEST_F(ProfileFile, MissingFolderIsAFailedWrite) {
    const QString nowhere = dir + "/no/such/folder/Wendrel.ini";
    EXPECT_FALSE(WriteIniValue("A", "k", "1", nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
