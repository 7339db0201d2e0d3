// The manual page and the bash completion: made from the option tables of both
// command forms, escaped for roff, the same as the files the build wrote, and
// the completion run for real in bash.
#include "app/exitstatus.h"
#include "app/manpage.h"
#include "app/quorvel_command.h"
#include "app/source_command.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <testutil.h>

namespace {

// The expected roff text is rebuilt here from the option tables, so an option or status added to
// either form is looked for on the page without changing this test.
TEST(ManPage, ListsEveryOptionAndStatusOfBothForms) {
    const QString page = app::WendrelManPage();
    for (const app::CommandForm &form : {QuorvelCommandForm(), SourceCommandForm()}) {
        for (const app::CommandOption &o : form.options) {
            QString name = "\\fB\\-\\-" + o.name + "\\fR";
            // Escapes only hyphens between two word characters: timeout-default becomes
            // timeout\-default. The two leading dashes already follow a backslash, so the
            // lookbehind skips them and they are not escaped twice.
            name.replace(QRegularExpression("(?<=\\w)-(?=\\w)"), "\\-");
            EXPECT_TRUE(page.contains(name)) << o.name.toStdString();
        }
        // The newline at the end makes the match exact, so an entry for 12 cannot pass as one for
        // 1. The status is copied first because replace changes a string in place.
        for (const auto &[status, meaning] : form.exitStatus)
            EXPECT_TRUE(page.contains(".B " + QString(status).replace("-", "\\-") + "\n"))
                << status.toStdString();
    }
    EXPECT_TRUE(page.contains(".SH \"WENDREL \\-\\-QUORVEL\"\n"));
    EXPECT_TRUE(page.contains(".SH \"WENDREL \\-\\-SOURCE\"\n"));
}

// What a reader looks for, in the order manual pages keep: the wizard's keys
// and its menus as the window builds them, then the statuses, variables and
// files the whole program shares.
TEST(ManPage, DescribesTheWizardAndWhatTheProgramShares) {
    const QString page = app::WendrelManPage();
    const char *sections[] = {
        ".SH DESCRIPTION\n",     ".SH \"THE WIZARD WINDOW\"\n", ".SH \"WENDREL \\-\\-QUORVEL\"\n",
        ".SH \"EXIT STATUS\"\n", ".SH \"ENVIRONMENT\"\n",       ".SH \"FILES\"\n",
        ".SH \"SEE ALSO\"\n"};
    // The furthest heading found so far. It starts at 0, so a missing heading, which indexOf
    // reports as -1, fails the comparison below as surely as one out of order.
    qsizetype at = 0;
    for (const char *section : sections) {
        const qsizetype found = page.indexOf(QLatin1String(section));
        EXPECT_GE(found, at) << section;
        // Taking the larger value keeps a missing or misplaced heading from lowering the mark, so
        // the headings after it are still held to the right order.
        at = std::max(at, found);
    }
    // Searching from this heading on keeps the entries printed earlier under a single command form
    // from standing in for the shared ones.
    const QString tail = page.mid(page.indexOf(".SH \"EXIT STATUS\""));
    for (const auto &[status, meaning] : app::CommonExitStatuses())
        EXPECT_TRUE(tail.contains(".B " + status + "\n")) << status.toStdString();
    for (const char *variable : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AUTHOR", "XDG_CONFIG_HOME"})
        EXPECT_TRUE(tail.contains(QStringLiteral(".B %1\n").arg(variable))) << variable;
    for (const char *file : {"Wendrel.ini", "Quorvel.hlp"})
        EXPECT_TRUE(tail.contains(file)) << file;
    // The menus, captions without their access-key marks, shortcuts beside them.
    for (const char *line : {".SS \"File menu\"\n", "Message Fonts... (\\fBCtrl+O\\fR)\n",
                             "Show Generated Source (\\fBF5\\fR)\n", ".SS \"Help menu\"\n",
                             "About [Normal]\n", "\nExit\n"})
        EXPECT_TRUE(page.contains(QLatin1String(line))) << line;
}

// Uses a small page filled in by hand, so each special character sits at a known place whatever
// the real tables contain.
TEST(ManPage, EscapesWhatRoffWouldTakeForMarkup) {
    app::ManPageText page;
    page.program = "tool";
    page.version = "1";
    page.summary = "a tool";
    page.synopsis = "tool";
    // In roff a dot or a single quote at the start of a line begins a request and a backslash
    // begins an escape. The blank line is here because it has to come out as a paragraph request.
    page.description = ".starts with a dot\n'and a quote\nback\\slash and -dash\n\nnext";
    page.forms = {app::CommandForm{"--run", "tool --run", "Runs.", {}, {}, {}}};
    // The option repeats the same dangers in the other fields: a hyphen in the name, a backslash
    // in the value's name and a dot opening the help text. The colon of the heading is expected to
    // be gone in the output.
    page.forms[0].options = {{"with-dash", "A\\B", ".dot first", "Heading:", {}}};
    const QString roff = app::RenderManPage(page);
    // The \& in front of a dot or quote prints nothing but stops roff from reading a request, and
    // \e prints a backslash. The last entry spans three lines, so it also fixes the order of tag,
    // option and help text.
    for (const char *line :
         {"\\&.starts with a dot\n", "\\&'and a quote\n", "back\\eslash and \\-dash\n.PP\nnext\n",
          ".SS \"Heading\"\n", ".TP\n\\fB\\-\\-with\\-dash\\fR \\fIA\\eB\\fR\n\\&.dot first\n"})
        EXPECT_TRUE(roff.contains(QLatin1String(line))) << line << "\n" << roff.toStdString();
}

TEST(ManPage, GroffReadsItWithoutWarnings) {
    const QString groff = QStandardPaths::findExecutable("groff");
    if (groff.isEmpty())
        GTEST_SKIP() << "no groff";
    QProcess p;
    // Here -ww turns on all of groff's warnings and -z drops the formatted page, leaving only the
    // diagnostics to look at.
    p.start(groff, {"-man", "-Tutf8", "-ww", "-z"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(app::WendrelManPage().toUtf8());
    // groff reads standard input to its end, so without this it would keep waiting and the wait
    // below would run out.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    // Warnings alone leave groff's exit code at 0, so the empty error output is what proves there
    // were none.
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
}

// The build wrote the files the install step installs; they are what the
// tables give now.
TEST(ManPage, TheBuildsFilesMatchTheTables) {
    // The generated files are looked up in the share folder beside the program's folder, which the
    // environment has to name.
    const QString root = qEnvironmentVariable("WENDREL_BIN_DIR") + "/..";
    const std::pair<QString, QString> files[] = {
        {root + "/share/man/man1/wendrel.1", app::WendrelManPage()},
        {root + "/share/bash-completion/completions/wendrel", app::WendrelBashCompletion()},
    };
    for (const auto &[path, text] : files) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // The file is read without text translation and compared with the UTF-8 form of the
        // generated text, so even a different line ending or a missing last newline fails.
        EXPECT_EQ(f.readAll().toStdString(), text.toStdString()) << path.toStdString();
    }
}

struct CompletionCase {
    const char *what;
    // Words are given as bash splits them, with = standing as a word of its own: --align=c is
    // three words. An empty last word means the cursor follows a space and nothing is typed yet.
    QStringList words; // after "wendrel"; the last is the word being completed
    QStringList expected;
};

class BashCompletion : public ::testing::TestWithParam<CompletionCase> {};

// Sources the completion into bash, sets the words as bash would and prints
// what the completion function offers, one word a line.
TEST_P(BashCompletion, OffersTheTablesWords) {
    const CompletionCase &c = GetParam();
    const QString dir = testutil::ScratchDir("completion");
    QFile script(dir + "/wendrel");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(app::WendrelBashCompletion().toUtf8());
    script.close();
    // Empty files are enough, since only their names are completed. Two share the start "al" and
    // one does not, so a completion that ignored the typed start would show.
    for (const char *name : {"alpha.txt", "alps.ini", "beta.txt"}) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList quoted;
    // Puts each word in single quotes for bash, writing a quote inside as '\'' so that it's
    // becomes 'it'\''s'. An empty word becomes '' and so still counts as an array element.
    for (const QString &w : QStringList{"wendrel"} + c.words)
        quoted << "'" + QString(w).replace("'", "'\\''") + "'";
    // COMP_CWORD is the index of the last word: with wendrel, --quorvel, --align and an empty word
    // the array has four elements and the index is 3. With nothing offered printf still prints one
    // blank line, which the split below drops.
    const QString program = QStringLiteral("source ./wendrel\n"
                                           "COMP_WORDS=(%1)\n"
                                           "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                           "_wendrel\n"
                                           "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
                                .arg(quoted.join(' '));
    QProcess bash;
    bash.setWorkingDirectory(dir);
    bash.start("bash", {"--norc", "--noprofile", "-c", program});
    ASSERT_TRUE(bash.waitForFinished(20000));
    // An error inside the completion function would not fail the run by itself, so anything bash
    // prints here counts as a failure.
    EXPECT_EQ(bash.readAllStandardError().toStdString(), "");
    QStringList offered =
        QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Both lists are sorted because the order of the offers is not part of the check. A word
    // offered twice still fails.
    offered.sort();
    QStringList expected = c.expected;
    expected.sort();
    EXPECT_EQ(offered, expected) << c.what;
}

const CompletionCase kCompletionCases[] = {
    {"the forms", {""}, {"--convert", "--import", "--quorvel", "--source"}},
    {"an option's start", {"--quorvel", "--time"}, {"--timeout", "--timeout-default"}},
    {"the placement options", {"--quorvel", "--at"}, {"--at-mouse"}},
    {"a choice", {"--quorvel", "--align", ""}, {"left", "right", "center"}},
    {"a choice after =", {"--quorvel", "--align", "=", "c"}, {"center"}},
    {"right after =", {"--quorvel", "--font3d", "="}, {"0", "1", "2", "3", "4"}},
    {"an icon by name", {"--quorvel", "--icon", "Bu"}, {"Bulb"}},
    {"a file", {"--quorvel", "--text-file", "al"}, {"alpha.txt", "alps.ini"}},
    {"free text gets nothing", {"--quorvel", "--title", ""}, {}},
    {"the source kinds", {"--source", ""}, {"engine", "module", "shell", "standard", "vbscript"}},
    {"the settings file option", {"--source", "engine", "--set"}, {"--settings"}},
    {"the settings file", {"--source", "engine", "--settings", "b"}, {"beta.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BashCompletion, ::testing::ValuesIn(kCompletionCases),
                         [](const auto &caseInfo) {
                             // Test names cannot contain spaces or signs such as =, so the
                             // description is converted before it is used as one.
                             return testutil::CaseName(caseInfo.param.what);
                         });

} // namespace
