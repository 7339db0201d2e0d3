// The generated assignment lines, executed, rebuild the text they were made
// from: for tricky texts and for thousands of random ones.
#include "generator/literal.h"
#include "generator/source.h"
#include "vbeval.h"

#include "common/testutil.h"

#include <gtest/gtest.h>

#include <random>

using testutil::U8;

namespace {

bool Blank(const QString &piece) {
    for (QChar c : piece)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Quote-separated pieces of a line with the blank ones left out.
QString DropBlankPieces(const QString &line) {
    QStringList pieces = line.split(QLatin1Char('"'));
    for (QString &p : pieces)
        if (Blank(p))
            p.clear();
    return pieces.join(QLatin1Char('"'));
}

bool NeedsPieces(const QString &message) {
    for (QChar c : message)
        if (c == QLatin1Char('"') || (c.unicode() < 32 && c.unicode() != 9))
            return true;
    return false;
}

// What the message is expected to read after its lines have run: the text as
// typed when it fits one literal; otherwise CR LF... runs folded to one CR and
// blank pieces gone, as the documented conversion does.
QString ExpectedMessage(const QString &message) {
    if (!NeedsPieces(message))
        return message;
    // Folded by hand: a regular expression finds nothing in a text that is
    // not valid UTF-16 (a lone surrogate).
    QString folded;
    for (qsizetype i = 0; i < message.size(); ++i) {
        folded += message[i];
        if (message[i] == QChar(13))
            while (i + 1 < message.size() && message[i + 1] == QChar(10))
                ++i;
    }
    QStringList lines = folded.split(QChar(13));
    for (QString &line : lines)
        line = DropBlankPieces(line);
    return lines.join(QChar(13));
}

QString ExpectedTitle(const QString &title) {
    return DropBlankPieces(title);
}

void CheckRoundTrip(const QString &message, const QString &title) {
    const QString source = ConvertMessageLiteral(message, "V", "\r\n", "\"", "\t") +
                           ConvertTitleLiteral(title, "T", "\r\n", "\"", "\t");
    const vbeval::Result r = vbeval::Run(source, {"V", "T"});
    ASSERT_TRUE(r.ok) << U8(r.error) << "\n" << U8(source);
    EXPECT_EQ(U8(r.values.value("V")), U8(ExpectedMessage(message))) << U8(source);
    EXPECT_EQ(U8(r.values.value("T")), U8(ExpectedTitle(title))) << U8(source);
    // The value the other forms of the design start from is the same text.
    EXPECT_EQ(U8(MessageLiteralValue(message)), U8(r.values.value("V")));
    EXPECT_EQ(U8(TitleLiteralValue(title)), U8(r.values.value("T")));
    // Every line is one statement opened by a tab, short enough for the editor.
    for (const QString &line : source.split("\r\n", Qt::SkipEmptyParts)) {
        ASSERT_TRUE(line.startsWith("\tV = ") || line.startsWith("\tT = ")) << U8(line);
        ASSERT_LE(line.size(), kMaxSourceLine) << U8(line);
    }
}

TEST(LiteralRoundTrip, TrickyTexts) {
    const QString texts[] = {
        "",
        " ",
        "plain",
        "\"",
        "\"\"",
        "\"\"\"",
        "a\"\"b",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "\r\n\n\n\r",
        "a\r\n\r\nb",
        " \r\n \" \" \r\n ",
        "\t\"\t",
        "Chr$(34) & \"x\" & Chr$(13)",
        "'comment \"quoted\" ''",
        QString("a") + QChar(0) + "b",
        "\x01\x02\x03\x1f",
        "line\nfeed only",
        "trailing break\r\n",
        "Grüße \"€\" 中文 \r\n😀",
        "||\\\\ marks stay text",
    };
    for (const QString &m : texts)
        for (const QString &t : texts)
            CheckRoundTrip(m, t);
}

// Random texts over an alphabet rich in what the conversion treats specially,
// plus arbitrary Latin-1 bytes and a few characters beyond.
QString RandomText(std::mt19937 &rng) {
    static const char16_t special[] = {u'"', u'\r', u'\n', u' ',  u' ', u'\t', u'a',
                                       u'Z', u'|',  u'\\', u'\'', u'&', u'$',  0,
                                       1,    31,    u'é',  u'€',  u'中'};
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> pick(0, std::size(special) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    QString s;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) {
        const int k = kind(rng);
        if (k < 6)
            s += QChar(special[pick(rng)]);
        else if (k < 9)
            s += QChar(byte(rng));
        else
            s += QString::fromUcs4(U"😀");
    }
    return s;
}

TEST(LiteralRoundTrip, RandomTextsFromFixedSeed) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 4000; ++i) {
        const QString message = RandomText(rng);
        const QString title = RandomText(rng);
        SCOPED_TRACE(i);
        CheckRoundTrip(message, title);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TEST(LiteralRoundTrip, QuotedValuesEvaluateToThemselves) {
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        const QString value = RandomText(rng);
        const QString expr = VbStringExpression(value);
        QString got, error;
        ASSERT_TRUE(vbeval::EvalExpression(expr, QString(), QString(), got, error))
            << U8(error) << " for " << U8(expr);
        ASSERT_EQ(U8(got), U8(value)) << U8(expr);
    }
}

// The generators hand the texts through unchanged: the message and title lines
// inside a whole engine or MsgBox source rebuild them as well.
TEST(LiteralRoundTrip, InsideWholeGeneratedSource) {
    std::mt19937 rng(99);
    for (int i = 0; i < 300; ++i) {
        SourceRequest request;
        request.message = RandomText(rng);
        request.title = RandomText(rng);
        request.options.buttons = i % 6;
        request.options.functionForm = i % 2;
        request.exeName = "WENDREL";
        request.versionText = "3.04";
        request.moment = QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15));
        for (bool engine : {true, false}) {
            const QString prefix = engine ? "QRV" : "MBVB";
            const QString source =
                engine ? GenerateEngineCall(request) : GenerateStandardCall(request);
            const vbeval::Result r = vbeval::Run(source, {prefix + "_Msg", prefix + "_Title"});
            ASSERT_TRUE(r.ok) << U8(r.error);
            ASSERT_EQ(U8(r.values.value(prefix + "_Msg")), U8(ExpectedMessage(request.message)));
            ASSERT_EQ(U8(r.values.value(prefix + "_Title")), U8(ExpectedTitle(request.title)));
        }
    }
}

// A long text: plain runs of up to 1,500 characters (letters, blanks, accents,
// surrogate pairs) between the characters the conversion treats specially, so
// that line ends fall on every kind of term.
QString LongText(std::mt19937 &rng, qsizetype size) {
    static const char16_t special[] = {u'"', u'"', u'\r', u'\n', u'\t', 0, 1, 31};
    static const char16_t plain[] = {u'a', u'Z', u' ', u' ', u'é', u'€', u'中', u'\'', u'&'};
    std::uniform_int_distribution<int> run(0, 1500), kind(0, 7), pickSpecial(0, 7),
        pickPlain(0, std::size(plain) - 1), pair(0, 20);
    QString s;
    while (s.size() < size) {
        if (kind(rng) == 0) {
            s += QChar(special[pickSpecial(rng)]);
            continue;
        }
        for (int n = run(rng); n > 0; --n)
            s += pair(rng) == 0 ? QString::fromUcs4(U"😀") : QString(QChar(plain[pickPlain(rng)]));
    }
    return s;
}

TEST(LiteralRoundTrip, LongRandomTextsFromFixedSeed) {
    std::mt19937 rng(1023);
    std::uniform_int_distribution<int> size(0, 6000);
    for (int i = 0; i < 150; ++i) {
        const QString message = LongText(rng, size(rng));
        const QString title = LongText(rng, size(rng));
        SCOPED_TRACE(i);
        CheckRoundTrip(message, title);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
        const QString value = LongText(rng, size(rng));
        const QString lines = VbAssignmentLines(value, "N", "\r\n", "\"", "\t");
        const vbeval::Result r = vbeval::Run(lines, {"N"});
        ASSERT_TRUE(r.ok) << U8(r.error);
        ASSERT_EQ(U8(r.values.value("N")), U8(value));
        for (const QString &line : lines.split("\r\n"))
            ASSERT_LE(line.size(), kMaxSourceLine);
    }
}

// Every text of a design far longer than a source line: both generators keep
// every line within the editor's limit, and the lines rebuild every text.
TEST(LongDesignTest, EveryLineFitsAndRebuildsTheTexts) {
    std::mt19937 rng(4096);
    // Every text setting (captions, font names, file names, help caption).
    QuorvelSettings settings;
    QStringList names, texts;
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
        if (d.kind == QrvKind::Text) {
            names << d.Name();
            texts << LongText(rng, 3000);
            d.Set(settings, texts.back());
        }
    const QString helpData = "keyword " + LongText(rng, 3000);
    settings.HelpData = helpData;
    settings.HelpCommand = 257;

    // A long message in each form: many lines with quotes and breaks, and one
    // plain literal that used to be written as a single line.
    const QString messages[] = {LongText(rng, 60000), QString(100000, QLatin1Char('x'))};
    for (const QString &message : messages) {
        SourceRequest request;
        request.message = message;
        request.title = LongText(rng, 5000);
        request.options.buttons = 3;
        request.options.functionForm = true;
        request.settings = settings;
        request.exeName = "WENDREL";
        request.versionText = "3.04";
        request.moment = QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15));
        for (bool engine : {true, false}) {
            SCOPED_TRACE(engine ? "engine call" : "standard call");
            const QString prefix = engine ? "QRV" : "MBVB";
            const QString source =
                engine ? GenerateEngineCall(request) : GenerateStandardCall(request);
            for (const QString &line : source.split("\r\n"))
                ASSERT_LE(line.size(), kMaxSourceLine) << U8(line.left(80));
            QStringList variables = {prefix + "_Msg", prefix + "_Title"};
            if (engine)
                variables << names << "QRV_HelpData";
            const vbeval::Result r = vbeval::Run(source, variables);
            ASSERT_TRUE(r.ok) << U8(r.error.left(200));
            EXPECT_EQ(r.values.value(prefix + "_Msg"), ExpectedMessage(message));
            EXPECT_EQ(r.values.value(prefix + "_Title"), ExpectedTitle(request.title));
            if (!engine)
                continue;
            for (qsizetype i = 0; i < names.size(); ++i)
                EXPECT_EQ(r.values.value(names[i]), texts[i]) << U8(names[i]);
            EXPECT_EQ(r.values.value("QRV_HelpData"), helpData);
        }
    }
}

// Texts full of what no source line may hold raw: the characters editors
// and interpreters take for line ends (U+2028, U+2029, U+0085), DEL and the
// C1 controls, direction and other format marks, lone surrogates and a
// format character beyond the first plane, among the ordinary alphabet and
// any 16-bit code unit at all.
QString HostileText(std::mt19937 &rng) {
    static const char16_t unprintable[] = {0x7f,   0x80,   0x85,   0x9b,   0x9f,   0xad,
                                           0x061c, 0x200b, 0x200e, 0x200f, 0x2028, 0x2029,
                                           0x202e, 0x2066, 0xfeff, 0xd800, 0xdbff, 0xdc00};
    std::uniform_int_distribution<int> length(0, 30), kind(0, 9),
        pick(0, std::size(unprintable) - 1), unit(0, 0xffff);
    QString s;
    for (int n = length(rng); n > 0; --n) {
        switch (kind(rng)) {
        case 0:
        case 1:
        case 2:
            s += QChar(unprintable[pick(rng)]);
            break;
        case 3:
            s += QChar(char16_t(unit(rng)));
            break;
        case 4:
            s += QString::fromUcs4(U"\U000E0041"); // a tag character
            break;
        default:
            s += RandomText(rng).left(3);
        }
    }
    return s;
}

// Both generators, whatever the texts of the design and the program's file
// name hold: every line is one line of printable text and tabs, and the
// assignments still rebuild each text.
TEST(PrintableSourceTest, EveryLineOfBothGeneratorsHoldsOnlyPrintableText) {
    std::mt19937 rng(2028);
    QStringList names;
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
        if (d.kind == QrvKind::Text)
            names << d.Name();
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale("ar_EG"),
                               QLocale("fa_IR"), QLocale("he_IL")};
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        SourceRequest request;
        request.message = HostileText(rng);
        request.title = HostileText(rng);
        request.options.buttons = i % 6;
        request.options.functionForm = i % 2;
        QStringList texts;
        for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
            if (d.kind == QrvKind::Text) {
                texts << "x" + HostileText(rng);
                d.Set(request.settings, texts.back());
            }
        request.settings.HelpData = "keyword " + HostileText(rng);
        request.settings.HelpCommand = 257;
        request.exeName = HostileText(rng);
        request.versionText = "3.04";
        request.moment = QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15));
        request.locale = locales[i % std::size(locales)];
        for (bool engine : {true, false}) {
            SCOPED_TRACE(engine ? "engine call" : "standard call");
            const QString prefix = engine ? "QRV" : "MBVB";
            const QString source =
                engine ? GenerateEngineCall(request) : GenerateStandardCall(request);
            ASSERT_TRUE(source.endsWith("\r\n"));
            const QStringList lines = source.split("\r\n");
            for (const QString &line : lines) {
                ASSERT_FALSE(line.contains(QChar(13)) || line.contains(QChar(10))) << U8(line);
                ASSERT_EQ(U8(vbeval::UnprintableIn(line)), "") << U8(line);
            }
            // The stamp is still one comment line.
            ASSERT_TRUE(lines.value(1).startsWith("' ")) << U8(lines.value(1));
            ASSERT_TRUE(lines.value(2).startsWith("\tDim ")) << U8(lines.value(2));

            QStringList variables = {prefix + "_Msg", prefix + "_Title"};
            if (engine)
                variables << names << "QRV_HelpData";
            const vbeval::Result r = vbeval::Run(source, variables);
            ASSERT_TRUE(r.ok) << U8(r.error);
            // Compared as UTF-16: a lone surrogate has no UTF-8 form to show a difference in.
            ASSERT_EQ(r.values.value(prefix + "_Msg"), ExpectedMessage(request.message));
            ASSERT_EQ(r.values.value(prefix + "_Title"), ExpectedTitle(request.title));
            if (!engine)
                continue;
            for (qsizetype k = 0; k < names.size(); ++k)
                ASSERT_EQ(r.values.value(names[k]), texts[k]) << U8(names[k]);
            ASSERT_EQ(r.values.value("QRV_HelpData"), request.settings.HelpData.toString());
        }
    }
}

} // namespace
