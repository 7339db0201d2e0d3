// Converting whole modules: a golden module of twenty calls of mixed forms,
// and `wendrel --convert` run for real on files of either encoding and line end.
#include "app/convert_command.h"
#include "settings/settingsfile.h"
#include "testutil.h"
#include "util/moduleconvert.h"
#include "util/moduletext.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Golden(const char *name) {
    return qEnvironmentVariable("WENDREL_SOURCE_DIR") + QStringLiteral("/tests/app/golden/") +
           QLatin1String(name);
}

util::ConvertStamp FixedStamp() {
    return {QStringLiteral("WENDREL"), VersionText,
            QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15)), QLocale::c()};
}

// The module's calls: statements, assignments, If and Select Case conditions,
// a line number, comments and ": Exit Sub" after calls, continued lines,
// named and empty arguments; and the ones that stay: a one-line If, a
// variable in the prompt, a help file, a call after a colon, a fourth default
// button, a call inside Debug.Print.
TEST(ConvertModule, GoldenModuleOfTwentyCalls) {
    const util::ModuleText module = util::DecodeModule(ReadAll(Golden("convert_module.bas")));
    ASSERT_FALSE(module.text.isEmpty());
    const util::ConvertedModule converted = util::ConvertModule(module.text, FixedStamp());
    const QByteArray expected = ReadAll(Golden("convert_module.expected.bas"));
    const QByteArray actual = util::EncodeModule(converted.text, module);
    if (actual != expected) {
        QFile out(testutil::ArtifactsDir() + QStringLiteral("/convert_module.actual.bas"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
    EXPECT_EQ(converted.converted, 13);
    std::vector<std::string> notes;
    for (const util::LeftAlone &l : converted.leftAlone)
        notes.push_back(QStringLiteral("%1:%2: %3")
                            .arg(l.pos.line)
                            .arg(l.pos.column)
                            .arg(l.reason)
                            .toStdString());
    const std::vector<std::string> expectedNotes = {
        "13:26: the call is part of a one-line If, a loop condition or another statement; left as "
        "it is",
        "14:26: the variable total in the prompt",
        "22:38: the variable what in the prompt",
        "29:56: a help file argument: a design has no help file",
        "31:12: another statement stands before the call on its line",
        "32:46: vbDefaultButton4 (768): a design has no fourth default button",
        "33:17: the call is part of a one-line If, a loop condition or another statement; left as "
        "it is",
    };
    EXPECT_EQ(notes, expectedNotes);
}

// Everything but the calls stays as it was: the text around a converted call
// is the input's own, and a module without calls comes back unchanged.
TEST(ConvertModule, KeepsTheRestOfTheText) {
    const QString source = QStringLiteral("a = 1\n  MsgBox \"x\"\nb = 2 ' end\n");
    const util::ConvertedModule converted = util::ConvertModule(source, FixedStamp());
    ASSERT_EQ(converted.converted, 1);
    EXPECT_TRUE(converted.text.startsWith(QStringLiteral("a = 1\n  '----")));
    EXPECT_TRUE(converted.text.endsWith(QStringLiteral("-\nb = 2 ' end\n")));
    EXPECT_FALSE(converted.text.contains(u'\r')); // LF stays LF
    const QString none = QStringLiteral("x = 1\r\n' MsgBox \"not a call\"\r\n");
    EXPECT_EQ(util::ConvertModule(none, FixedStamp()).text, none);
}

// A second block of a procedure declares nothing again and sets its type even
// when it is 0, since the first block's type is still in QRV_Type.
TEST(ConvertModule, DeclaresOncePerProcedure) {
    const QString source = QStringLiteral("Sub A()\nMsgBox \"a\", vbYesNo\nMsgBox \"b\"\nEnd Sub\n"
                                          "Sub B()\nMsgBox \"c\"\nEnd Sub\n");
    const QString text = util::ConvertModule(source, FixedStamp()).text;
    EXPECT_EQ(text.count(QStringLiteral("Dim QRV_Msg as String")), 2);
    EXPECT_EQ(text.count(QStringLiteral("QRV_Type = 0\n")), 1);
}

struct Outcome {
    int status = -1;
    QByteArray out, err;
};

Outcome Wendrel(const QStringList &args) {
    QProcess p;
    p.start(qEnvironmentVariable("WENDREL_BIN_DIR") + QStringLiteral("/wendrel"), args);
    Outcome r;
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

struct FileCase {
    const char *name;
    QByteArray bytes;
    QByteArray mustKeep; // bytes of the original that the output still holds
    const char *lineEnd;
};

class ConvertCommand : public testing::TestWithParam<FileCase> {};

TEST_P(ConvertCommand, InPlaceKeepsEncodingLineEndsAndABackup) {
    const FileCase &c = GetParam();
    const QString dir = testutil::ScratchDir(QStringLiteral("convert"));
    const QString file = dir + QStringLiteral("/Module1.bas");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
    }
    const Outcome r = Wendrel({QStringLiteral("--convert"), QStringLiteral("--in-place"), file});
    EXPECT_EQ(r.status, kConvertOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(ReadAll(file + QStringLiteral(".bak")), c.bytes);
    const QByteArray converted = ReadAll(file);
    EXPECT_TRUE(converted.contains("QuorvelSub QRV_Msg, QRV_Type, QRV_Title"));
    EXPECT_TRUE(converted.contains(c.mustKeep)) << converted.toStdString();
    const QByteArray lineEnd(c.lineEnd);
    EXPECT_EQ(converted.count("\n"), converted.count(lineEnd == "\r\n" ? "\r\n" : "\n"));
    if (lineEnd == "\n") {
        EXPECT_FALSE(converted.contains('\r'));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ConvertCommand,
                         testing::Values(FileCase{"Utf8CrLf",
                                                  "' Gr\xC3\xBC\xC3\x9F"
                                                  "e\r\nMsgBox \"K\xC3\xA4se\"\r\n",
                                                  "QRV_Msg = \"K\xC3\xA4se\"\r\n", "\r\n"},
                                         FileCase{"Windows1252Lf",
                                                  "' Gr\xFC\xDF"
                                                  "e\nMsgBox \"K\xE4se \x80\"\n",
                                                  "' Gr\xFC\xDF"
                                                  "e\n",
                                                  "\n"},
                                         FileCase{"Windows1252Prompt", "MsgBox \"K\xE4se\"\r\n",
                                                  "QRV_Msg = \"K\xE4se\"\r\n", "\r\n"}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(ConvertCommandErrors, ReportsCallsLeftAloneAndFilesItCannotRead) {
    const QString dir = testutil::ScratchDir(QStringLiteral("convert-errors"));
    const QString file = dir + QStringLiteral("/a.bas");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MsgBox \"Hi \" & who\r\n");
    }
    Outcome r = Wendrel({QStringLiteral("--convert"), file});
    EXPECT_EQ(r.status, kConvertOk);
    EXPECT_EQ(r.out, QByteArray("MsgBox \"Hi \" & who\r\n"));
    EXPECT_EQ(r.err.toStdString(), file.toStdString() + ":1:16: the variable who in the prompt\n");
    r = Wendrel({QStringLiteral("--convert"), dir + QStringLiteral("/missing.bas")});
    EXPECT_EQ(r.status, kConvertFileError);
    r = Wendrel({QStringLiteral("--convert")});
    EXPECT_EQ(r.status, kConvertUsage);
    r = Wendrel({QStringLiteral("--convert"), QStringLiteral("--frob"), file});
    EXPECT_EQ(r.status, kConvertUsage);
}

} // namespace
