// `wendrel --source`, run for real: the built executable against settings
// files in a scratch folder, its output compared byte for byte with the
// generators for the same design.
#include "app/source_command.h"
#include "generator/source.h"
#include "model/linemarks.h"
#include "settings/settings_fixture.h"
#include "settings/settingsfile.h"
#include "settings/startup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testutil::U8;

namespace {

struct RunResult {
    int exitCode = -1;
    QByteArray out, err;
};

class SourceCommand : public SettingsTest {
  protected:
    RunResult Run(const QStringList &args) {
        const QString program = qEnvironmentVariable("WENDREL_BIN_DIR") + "/wendrel";
        RunResult r;
        if (!QFileInfo(program).isExecutable()) {
            ADD_FAILURE() << "no executable at " << program.toStdString();
            return r;
        }
        QProcess p;
        // The command needs no display at all.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // Runs the program with arguments given as bytes (a file name need not be
    // UTF-8, which QProcess cannot pass on), and with at most addressSpace
    // bytes of address space when that is not 0.
    RunResult RunRaw(const QList<QByteArray> &args, rlim_t addressSpace = 0) {
        RunResult r;
        const QByteArray program =
            QFile::encodeName(qEnvironmentVariable("WENDREL_BIN_DIR") + "/wendrel");
        QList<QByteArray> argStore = QList<QByteArray>{program} + args, envStore;
        for (char **e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("DISPLAY=") &&
                !QByteArray(*e).startsWith("QT_QPA_PLATFORM="))
                envStore << QByteArray(*e);
        std::vector<char *> argv, envp;
        for (QByteArray &a : argStore)
            argv.push_back(a.data());
        for (QByteArray &e : envStore)
            envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        QTemporaryFile out, err;
        if (!out.open() || !err.open()) {
            ADD_FAILURE() << "no temporary files";
            return r;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            // Only what is safe between fork and exec in a threaded program.
            ::dup2(out.handle(), 1);
            ::dup2(err.handle(), 2);
            const int none = ::open("/dev/null", O_RDONLY);
            ::dup2(none, 0);
            if (addressSpace) {
                const rlimit limit{addressSpace, addressSpace};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            ::execve(program.constData(), argv.data(), envp.data());
            ::_exit(127);
        }
        int status = 0;
        QDeadlineTimer deadline(30000);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (deadline.hasExpired()) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "the program did not end";
                break;
            }
            QThread::msleep(5);
        }
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        out.seek(0);
        err.seek(0);
        r.out = out.readAll();
        r.err = err.readAll();
        return r;
    }

    // What the wizard would generate for the design in the file, loaded as its startup does.
    QString Expected(bool engine) {
        QRV_Globals_Restore(FactorySnapshot);
        WizardState state;
        LoadDesignAsAtStartup(file, state);
        SourceRequest request;
        request.message = TranslateLineMarks(state.message, true);
        request.title = state.title;
        request.options = state.options;
        request.settings = QuorvelSettings::Capture();
        request.exeName = "WENDREL";
        request.versionText = VersionText;
        request.moment = QDateTime::currentDateTime();
        const QString text = engine ? GenerateEngineCall(request) : GenerateStandardCall(request);
        QRV_Globals_Restore(FactorySnapshot);
        return text;
    }

    // The lines without the stamp line, whose date and time are the moment's.
    static std::string WithoutStamp(const QByteArray &bytes, int &stamps) {
        QList<QByteArray> lines = bytes.split('\n');
        stamps = 0;
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].contains(", Code generated by ")) {
                EXPECT_TRUE(lines[i].startsWith("' ")) << lines[i].toStdString();
                EXPECT_TRUE(
                    lines[i].endsWith(", Code generated by WENDREL 3.04, a product of Quillfen\r"))
                    << lines[i].toStdString();
                lines.removeAt(i);
                ++stamps;
            }
        return lines.join('\n').toStdString();
    }

    void ExpectSameAsGenerator(bool engine) {
        const RunResult r = Run({"--source", engine ? "engine" : "standard", "--settings", file});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err.toStdString(), "");
        // Every line ends with CR LF, untouched on the way out.
        EXPECT_EQ(r.out.count("\r\n"), r.out.count('\n'));
        EXPECT_TRUE(r.out.endsWith("\r\n"));
        int stampsOut = 0, stampsExpected = 0;
        const std::string expected = WithoutStamp(Expected(engine).toUtf8(), stampsExpected);
        EXPECT_EQ(WithoutStamp(r.out, stampsOut), expected);
        EXPECT_EQ(stampsOut, stampsExpected);
    }
};

const QStringList kDesign = {
    "[Saved Command Button Names]",
    "QRV_UD_Yes=&Oui",
    "QRV_UD_No=&Non",
    "QRV_UD_Cancel=&Annuler l'op\u00e9ration",
    "[Saved Message Font Information]",
    "QRV_Alignment=Left_Justify",
    "QRV_FontName=Courier New",
    "QRV_FontSize=9.75",
    "QRV_Font3D=SS_Font3D_Inset_Light",
    "[Saved Miscellaneous Information]",
    "QRV_Icon_Which=QRV_Icon_Bulb",
    "QRV_BevelWidth=4",
    "[Saved Help Information]",
    "QRV_HelpCommand=1",
    "QRV_HelpFile=C:\\APP\\APP.HLP",
    "QRV_HelpData=1066",
    "[Saved Message and Title]",
    "QRV_Message=+++Save the \"draft\"?||\\\\  It has changes.+++",
    "QRV_Title=+++Caf\u00e9 \"Wendrel\"+++",
    "[Saved Wendrel Settings]",
    "WDL_Button=MB_YesNoCancel",
    "WDL_Default=MB_DefButton2",
    "WDL_Icon=MB_IconQuestion",
    "WDL_Modal=MB_ApplModal",
    "WDL_SubFun=Function",
};

TEST_F(SourceCommand, EngineCallMatchesTheGenerator) {
    WriteLines(kDesign);
    ExpectSameAsGenerator(true);
}

TEST_F(SourceCommand, StandardCallMatchesTheGenerator) {
    WriteLines(kDesign);
    ExpectSameAsGenerator(false);
}

TEST_F(SourceCommand, FileWithoutADesignUsesTheSampleAndFactoryChoices) {
    ASSERT_TRUE(CreateSettingsFile(file));
    const QByteArray before = Bytes();
    ExpectSameAsGenerator(true);
    const RunResult r = Run({"--source", "engine", "--settings=" + file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("\"Sample Message\""));
    EXPECT_TRUE(r.out.contains("QRV_Commands_No3D = True"));
    EXPECT_EQ(Bytes(), before); // the command never writes the file
}

TEST_F(SourceCommand, LegacyFileInWindows1252) {
    WriteBytes("[Saved Message and Title]\r\nQRV_Message=+++Caf\xE9||\\\\cr\xE8me+++\r\n"
               "QRV_Title=+++\x93Quoted\x94+++\r\n");
    ExpectSameAsGenerator(true);
    const RunResult r = Run({"--source", "standard", "--settings", file});
    EXPECT_TRUE(r.out.contains("Caf\xC3\xA9")) << r.out.toStdString();
}

// A file name is bytes: one that is not UTF-8 (an old Latin-1 "café.ini") is
// opened by exactly those bytes, and shown by them when it is missing.
TEST_F(SourceCommand, SettingsFileWhoseNameIsNotUtf8) {
    WriteLines(kDesign);
    int stamps = 0, stampsOut = 0;
    const std::string expected = WithoutStamp(Expected(true).toUtf8(), stamps);
    const QByteArray name = QFile::encodeName(dir) + "/caf\xE9.ini";
    ASSERT_EQ(::rename(QFile::encodeName(file).constData(), name.constData()), 0);

    RunResult r = RunRaw({"--source", "engine", "--settings", name});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.toStdString(), "");
    EXPECT_EQ(WithoutStamp(r.out, stampsOut), expected);
    r = RunRaw({"--source", "engine", "--settings=" + name});
    EXPECT_EQ(r.exitCode, 0);

    const QByteArray missing = QFile::encodeName(dir) + "/\xFF\xFE-missing.ini";
    r = RunRaw({"--source", "engine", "--settings", missing});
    EXPECT_EQ(r.exitCode, kSourceFileError);
    EXPECT_EQ(r.err, "wendrel: settings file not found: " + missing + "\n");
}

// Running out of memory is an error line and a status, never an abort. The
// largest file accepted, all blank lines, needs about 16 MiB plus 12 bytes a
// line; the limit is the smallest (in 64 MiB steps) under which the program
// still prints a small design, so that file cannot fit.
TEST_F(SourceCommand, OutOfMemoryIsAnErrorLineAndAStatus) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any limit "
                    "that would show this";
#endif
    WriteLines(kDesign);
    const QByteArray small = QFile::encodeName(file);
    const QString huge = dir + "/blank.ini";
    WriteBytesTo(huge, QByteArray(settings::kMaxSettingsFileBytes, '\n'));
    rlim_t limit = 0;
    for (rlim_t mib = 64; mib <= 4096 && !limit; mib += 64)
        if (RunRaw({"--source", "engine", "--settings", small}, mib << 20).exitCode == 0)
            limit = mib << 20;
    ASSERT_NE(limit, 0u) << "the program did not run under any limit";

    const RunResult r =
        RunRaw({"--source", "engine", "--settings", QFile::encodeName(huge)}, limit);
    EXPECT_EQ(r.exitCode, kSourceInternalError);
    EXPECT_EQ(r.out.toStdString(), "");
    EXPECT_TRUE(r.err.startsWith("wendrel: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("memory")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    // With the memory it needs, the same file is a design like any other.
    EXPECT_EQ(RunRaw({"--source", "engine", "--settings", QFile::encodeName(huge)}).exitCode, 0);
}

struct ErrorCase {
    const char *name;
    // "FILE" stands for the scratch settings file, "DIR" for its folder, "MISSING"
    // for a name with nothing behind it, "LOOP" for a loop of symbolic links,
    // "FIFO" for a named pipe and "HUGE" for blank lines past the size cap.
    QStringList args;
    int exitCode;
    const char *messageStart;
    const char *messageEnd = ""; // the line's end, before its line feed
};

class SourceCommandError : public SourceCommand, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SourceCommandError, OneLineOnStandardErrorAndAStatus) {
    WriteLines(kDesign);
    QStringList args = GetParam().args;
    for (QString &arg : args) {
        // A placeholder stands alone or after "--settings=".
        const qsizetype eq = arg.startsWith("--") ? arg.indexOf('=') + 1 : 0;
        QString a = arg.mid(eq);
        if (a == "FILE") {
            a = file;
        } else if (a == "MISSING") {
            a = dir + "/missing.ini";
        } else if (a == "DIR") {
            a = dir;
        } else if (a == "LOOP") {
            a = dir + "/loop.ini";
            ASSERT_TRUE(QFile::link(dir + "/loop2.ini", a));
            ASSERT_TRUE(QFile::link(a, dir + "/loop2.ini"));
        } else if (a == "FIFO") {
            a = dir + "/fifo.ini";
            ASSERT_EQ(mkfifo(QFile::encodeName(a).constData(), 0600), 0);
        } else if (a == "HUGE") {
            a = dir + "/huge.ini";
            WriteBytesTo(a, QByteArray(settings::kMaxSettingsFileBytes + 1, '\n'));
        }
        arg = arg.first(eq) + a;
    }
    if (args.contains("/proc/kmsg") && !QFileInfo::exists("/proc/kmsg"))
        GTEST_SKIP() << "no /proc/kmsg here";
    const RunResult r = Run(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode);
    EXPECT_EQ(r.out.toStdString(), "");
    EXPECT_TRUE(r.err.startsWith(QByteArray("wendrel: ") + GetParam().messageStart))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(QByteArray(GetParam().messageEnd) + "\n")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_TRUE(r.err.endsWith('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SourceCommandError,
    ::testing::Values(
        ErrorCase{"MissingFile",
                  {"--source", "engine", "--settings", "MISSING"},
                  kSourceFileError,
                  "settings file not found: "},
        ErrorCase{"FolderAsFile",
                  {"--source", "engine", "--settings", "DIR"},
                  kSourceFileError,
                  "cannot read settings file: ",
                  ": not a regular file"},
        ErrorCase{"DeviceAsFile",
                  {"--source", "engine", "--settings", "/dev/zero"},
                  kSourceFileError,
                  "cannot read settings file: /dev/zero: not a regular file"},
        // Passes for a regular file but never ends: read whole it grew past 8 GB.
        ErrorCase{"EndlessSystemFile",
                  {"--source", "engine", "--settings", "/proc/self/pagemap"},
                  kSourceFileError,
                  "cannot read settings file: /proc/self/pagemap: a system file that cannot be "
                  "read as a whole"},
        // Blocked the command for ever when opened by someone allowed to.
        ErrorCase{"KernelLog",
                  {"--source", "engine", "--settings", "/proc/kmsg"},
                  kSourceFileError,
                  "cannot read settings file: /proc/kmsg: "},
        ErrorCase{"SymbolicLinkLoop",
                  {"--source", "engine", "--settings", "LOOP"},
                  kSourceFileError,
                  "cannot read settings file: ",
                  "loop.ini: a loop of symbolic links"},
        ErrorCase{"NamedPipe",
                  {"--source", "engine", "--settings=FIFO"},
                  kSourceFileError,
                  "cannot read settings file: ",
                  "fifo.ini: not a regular file"},
        ErrorCase{"LargerThanTheCap",
                  {"--source", "engine", "--settings", "HUGE"},
                  kSourceFileError,
                  "cannot read settings file: ",
                  "huge.ini: larger than 16777216 bytes"},
        ErrorCase{"UnknownKind",
                  {"--source", "fancy", "--settings", "FILE"},
                  kSourceUsageError,
                  "unknown source kind \"fancy\""},
        ErrorCase{"NoKind", {"--settings", "FILE", "--source"}, kSourceUsageError, "usage: "},
        ErrorCase{"UnknownOption",
                  {"--source", "engine", "--bogus", "--settings", "FILE"},
                  kSourceUsageError,
                  "unknown option \"--bogus\""},
        ErrorCase{"SettingsWithoutFile",
                  {"--source", "engine", "--settings"},
                  kSourceUsageError,
                  "usage: "},
        ErrorCase{"TwoKinds",
                  {"--source", "engine", "--source", "standard", "--settings", "FILE"},
                  kSourceUsageError,
                  "usage: "}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
