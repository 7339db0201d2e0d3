// `wendrel --import` run for real: what goes to standard output, standard
// error and the exit status for a readable call, an unreadable one, a
// missing file and bad arguments.
#include "app/import_command.h"
#include "testutil.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// One run of the program. A null err leaves the message's wording open, while an empty one demands
// that standard error stays silent.
struct ImportCase {
    const char *name;
    QByteArray source; // written to the file, or given on standard input
    bool onStdin;
    QStringList extra; // arguments after --import (the file's name is added unless on stdin)
    int status;
    bool printsDesign;
    const char *err; // the whole of standard error; nullptr: anything
};

class ImportCommand : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportCommand, AnswersWithStatusAndStreams) {
    const ImportCase &c = GetParam();
    const QString file =
        testutil::ScratchDir(QStringLiteral("import")) + QStringLiteral("/Form1.frm");
    {
        // The inner block closes the file, and so flushes it, before the program starts. It is
        // written for standard input cases too, but its name is not passed there.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.source);
    }
    QStringList args{QStringLiteral("--import")};
    args << c.extra;
    // A case with arguments of its own gets exactly those: adding the scratch file would give
    // MissingFile a second, readable file.
    if (!c.onStdin && c.extra.isEmpty())
        args << file;
    QProcess p;
    p.start(qEnvironmentVariable("WENDREL_BIN_DIR") + QStringLiteral("/wendrel"), args);
    ASSERT_TRUE(p.waitForStarted());
    if (c.onStdin)
        p.write(c.source);
    // Ends the program's standard input; without it a run that reads to the end of its input would
    // wait until the timeout below.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), c.status) << err.toStdString();
    // The section header stands for the whole design: it must appear on success and be missing
    // otherwise. A failed run must print nothing at all there, so that redirected output never
    // holds part of a design.
    EXPECT_EQ(out.contains("[Saved Wendrel Settings]"), c.printsDesign) << out.toStdString();
    if (!c.printsDesign) {
        EXPECT_TRUE(out.isEmpty());
    }
    if (c.err) {
        EXPECT_EQ(err.toStdString(), c.err);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportCommand,
    testing::Values(
        ImportCase{"File",
                   "Private Sub Form_Load()\r\n    MsgBox \"Hi\", vbYesNo\r\nEnd Sub\r\n",
                   false,
                   {},
                   kImportOk,
                   true,
                   ""},
        ImportCase{"StandardInput", "MsgBox \"Hi\"\n", true, {}, kImportOk, true, ""},
        ImportCase{"DashIsStandardInput",
                   "MsgBox \"Hi\"\n",
                   true,
                   {QStringLiteral("-")},
                   kImportOk,
                   true,
                   ""},
        ImportCase{"Windows1252File", "MsgBox \"K\xE4se\"\r\n", false, {}, kImportOk, true, ""},
        ImportCase{"UnreadableCall",
                   "x = 1\r\nMsgBox \"a\", vbMsgBoxRight\r\n",
                   false,
                   {},
                   kImportDataError,
                   false,
                   "2:13: vbMsgBoxRight (524288): a design's alignment "
                   "is an engine setting\n"},
        ImportCase{"NoCall",
                   "x = 1\r\n",
                   false,
                   {},
                   kImportDataError,
                   false,
                   "2:1: the end of the text, and no MsgBox call before it\n"},
        ImportCase{"MissingFile",
                   "",
                   false,
                   {QStringLiteral("/nonexistent/Form1.frm")},
                   kImportFileError,
                   false,
                   nullptr},
        ImportCase{"TwoFiles",
                   "",
                   false,
                   {QStringLiteral("a"), QStringLiteral("b")},
                   kImportUsage,
                   false,
                   nullptr},
        ImportCase{
            "UnknownOption", "", false, {QStringLiteral("--frob")}, kImportUsage, false, nullptr}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
