// What a run of the program is, decided from its arguments before any window
// or application exists; and the exit statuses of every form, run for real
// from a program folder of its own, which must stay as it was.
#include "app/exitstatus.h"
#include "app/program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <testutil.h>
#include <unistd.h>

namespace {

using Kind = app::ProgramChoice::Kind;

struct ChoiceCase {
    const char *name;
    QStringList args;
    Kind kind;
    int mode = -1;          // the row of the modes below
    const char *error = ""; // the start of the usage line
};

class ProgramChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ProgramChoice, FromTheArgumentsAlone) {
    const QList<app::CommandMode> modes = {
        {"--plain", false, {}},
        {"--kind", true, {}},
    };
    const ChoiceCase &c = GetParam();
    const app::ProgramChoice choice = app::ChooseProgramForm(c.args, modes);
    EXPECT_EQ(int(choice.kind), int(c.kind));
    EXPECT_EQ(choice.mode, c.mode);
    if (c.kind == Kind::UsageError)
        EXPECT_TRUE(choice.error.startsWith(QString::fromUtf8(c.error)))
            << choice.error.toStdString();
    else
        EXPECT_EQ(choice.error.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramChoice,
    ::testing::Values(
        ChoiceCase{"NothingIsTheWizard", {}, Kind::Wizard},
        ChoiceCase{"Help", {"--help"}, Kind::Help}, ChoiceCase{"ShortHelp", {"-h"}, Kind::Help},
        ChoiceCase{"Version", {"--version"}, Kind::Version},
        ChoiceCase{"HelpBeforeAForm", {"--help", "--plain"}, Kind::Help},
        ChoiceCase{
            "UnknownOption", {"--bogus"}, Kind::UsageError, -1, "unknown argument \"--bogus\""},
        // Qt's own options are no options of ours: they would open the window.
        ChoiceCase{"QtPlatformOption",
                   {"-platform", "offscreen"},
                   Kind::UsageError,
                   -1,
                   "unknown argument \"-platform\""},
        ChoiceCase{"AWord", {"hello"}, Kind::UsageError, -1, "unknown argument \"hello\""},
        ChoiceCase{"HelpLater", {"x", "--help"}, Kind::UsageError, -1, "unknown argument \"x\""},
        ChoiceCase{"PlainSelector", {"--plain", "--bogus"}, Kind::Mode, 0},
        ChoiceCase{"PlainSelectorComesFirst",
                   {"--bogus", "--plain"},
                   Kind::UsageError,
                   -1,
                   "unknown argument \"--bogus\" (--plain comes first"},
        ChoiceCase{"OptionSelector", {"--kind", "a"}, Kind::Mode, 1},
        ChoiceCase{"OptionSelectorWithValue", {"--kind=a"}, Kind::Mode, 1},
        ChoiceCase{"OptionSelectorAfterItsOptions", {"--file", "f", "--kind", "a"}, Kind::Mode, 1},
        ChoiceCase{"PlainSelectorTakesNoValue", {"--plain=1"}, Kind::UsageError, -1, "unknown"},
        // After "--" everything is a word, never a selector.
        ChoiceCase{"SelectorAfterTheEnd", {"--", "--kind"}, Kind::UsageError, -1, "unknown"},
        ChoiceCase{"FirstSelectorWins", {"--plain", "--kind", "a"}, Kind::Mode, 0}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// The built program in a folder of its own: a hard link where the file system
// allows one (the program finds its folder by the name it was started by),
// otherwise a copy.
bool PlaceProgram(const QString &path) {
    const QString built = qEnvironmentVariable("WENDREL_BIN_DIR") + "/wendrel";
    return ::link(QFile::encodeName(built).constData(), QFile::encodeName(path).constData()) == 0 ||
           QFile::copy(built, path);
}

// Every form's statuses, run as a script would run them. "SETTINGS" stands for
// a small saved design, "MISSING" for a file name with nothing behind it.
struct StatusCase {
    const char *name;
    QStringList args;
    bool display; // an offscreen display; otherwise none at all
    int status;
    const char *out;         // the start of standard output
    const char *err;         // the start of the one line on standard error ("" none)
    bool fullOutput = false; // standard output is /dev/full
};

class ExitStatus : public ::testing::TestWithParam<StatusCase> {
  protected:
    static void SetUpTestSuite() {
        // A copy of the program in a folder of its own: it keeps its settings
        // file beside itself, so whatever it writes shows in that folder.
        root_ = new QString(testutil::ScratchDir("exit-status"));
        const QString program = *root_ + "/program/wendrel";
        QDir().mkpath(*root_ + "/program");
        ASSERT_TRUE(PlaceProgram(program));
        QFile settings(*root_ + "/design.ini");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Saved Message and Title]\r\nQRV_Message=+++Saved+++\r\n");
    }
    static void TearDownTestSuite() {
        QDir(*root_).removeRecursively();
        delete root_;
        root_ = nullptr;
    }
    static QStringList Tree(const QString &folder) {
        QStringList out;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }
    static QString *root_;
};

QString *ExitStatus::root_ = nullptr;

TEST_P(ExitStatus, OneConventionForEveryForm) {
    const StatusCase &c = GetParam();
    const QString home = *root_ + "/home";
    QDir(home).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home + "/config"));
    QStringList args = c.args;
    for (QString &a : args) {
        if (a == "SETTINGS")
            a = *root_ + "/design.ini";
        else if (a == "MISSING")
            a = *root_ + "/missing.ini";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (c.display)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home);
    if (c.fullOutput)
        p.setStandardOutputFile("/dev/full");
    p.start(*root_ + "/program/wendrel", args);
    // A form that opened a window would stay: the wait runs out.
    const bool ended = p.waitForFinished(20000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end: a window opened?";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.status);
    const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
    EXPECT_TRUE(out.startsWith(c.out)) << out.left(200).toStdString();
    if (*c.err) {
        EXPECT_TRUE(err.startsWith(c.err)) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.endsWith('\n'));
    } else {
        EXPECT_EQ(err.toStdString(), "");
    }
    // Nothing is written: neither beside the program nor in the user's folders.
    EXPECT_EQ(Tree(*root_ + "/program"), QStringList{"wendrel"});
    EXPECT_EQ(Tree(home), QStringList{"config"});
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ExitStatus,
    ::testing::Values(
        StatusCase{"Help", {"--help"}, false, app::kExitOk, "Usage: wendrel\n", ""},
        StatusCase{"ShortHelp", {"-h"}, false, app::kExitOk, "Usage: wendrel\n", ""},
        StatusCase{"Version", {"--version"}, false, app::kExitOk, "wendrel 3.04\n", ""},
        StatusCase{"UnknownOption",
                   {"--bogus"},
                   true,
                   app::kExitUsage,
                   "",
                   "wendrel: unknown argument \"--bogus\""},
        StatusCase{"QtOption",
                   {"-platform", "offscreen"},
                   true,
                   app::kExitUsage,
                   "",
                   "wendrel: unknown argument \"-platform\""},
        StatusCase{"WizardWithoutDisplay",
                   {},
                   false,
                   app::kExitNoDisplay,
                   "",
                   "wendrel: cannot open display"},
        StatusCase{"QuorvelHelp",
                   {"--quorvel", "--help"},
                   false,
                   app::kExitOk,
                   "Usage: wendrel --quorvel ",
                   ""},
        StatusCase{"QuorvelVersion",
                   {"--quorvel", "--version"},
                   false,
                   app::kExitOk,
                   "wendrel 3.04\n",
                   ""},
        StatusCase{"QuorvelUnknownOption",
                   {"--quorvel", "--bogus", "hi"},
                   false,
                   app::kExitUsage,
                   "",
                   "wendrel --quorvel: unknown option --bogus"},
        StatusCase{"QuorvelMissingTextFile",
                   {"--quorvel", "--text-file", "MISSING"},
                   false,
                   app::kExitNoInput,
                   "",
                   "wendrel --quorvel: "},
        StatusCase{"QuorvelWithoutDisplay",
                   {"--quorvel", "hi"},
                   false,
                   app::kExitNoDisplay,
                   "",
                   "wendrel: cannot open display"},
        StatusCase{"SourceHelp",
                   {"--source", "--help"},
                   false,
                   app::kExitOk,
                   "Usage: wendrel --source ",
                   ""},
        StatusCase{
            "SourceVersion", {"--source", "--version"}, false, app::kExitOk, "wendrel 3.04\n", ""},
        StatusCase{"SourceVersionAfterAKind",
                   {"--source", "engine", "--version"},
                   false,
                   app::kExitOk,
                   "wendrel 3.04\n",
                   ""},
        StatusCase{"SourcePrints",
                   {"--source", "standard", "--settings", "SETTINGS"},
                   false,
                   app::kExitOk,
                   "'---",
                   ""},
        StatusCase{"SourceUnknownKind",
                   {"--source", "fancy", "--settings", "SETTINGS"},
                   false,
                   app::kExitUsage,
                   "",
                   "wendrel: unknown source kind"},
        StatusCase{"SourceMissingFile",
                   {"--source", "engine", "--settings", "MISSING"},
                   false,
                   app::kExitNoInput,
                   "",
                   "wendrel: settings file not found: "},
        StatusCase{"SourceOutputFails",
                   {"--source", "engine", "--settings", "SETTINGS"},
                   false,
                   app::kExitInternal,
                   "",
                   "wendrel: cannot write to standard output",
                   true}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Without --settings and before the wizard ever ran there is no design: the
// line says how to get one.
TEST(SourceWithoutASavedDesign, SaysHowToGetOne) {
    const QString root = testutil::ScratchDir("no-design");
    ASSERT_TRUE(PlaceProgram(root + "/wendrel"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", root + "/config");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(root + "/wendrel", {"--source", "engine"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), app::kExitNoInput);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.startsWith("wendrel: settings file not found: " + root + "/"))
        << err.toStdString();
    EXPECT_TRUE(err.endsWith("; run the wizard (wendrel) once to save a design, or pass "
                             "--settings FILE\n"))
        << err.toStdString();
    QDir(root).removeRecursively();
}

} // namespace
