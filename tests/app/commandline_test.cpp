// The command-line option table: what the parser accepts, in which order it
// applies values, its one-line errors, and the --help text made from it.
#include "app/commandline.h"
#include "app/quorvel_command.h"
#include "platform/boundedfile.h"
#include "testutil.h"

#include <gtest/gtest.h>

namespace {

using app::CommandOption;

// Option callbacks that log their values instead of acting on them. They capture this, so the
// Recorder must outlive the options it hands out.
struct Recorder {
    QStringList applied; // "name=value" in the order the values arrived
    QList<CommandOption> Options() {
        const auto record = [this](const char *name) {
            return [this, name](const QString &v) {
                // A false return is how a callback refuses a value; the "bad value" case depends
                // on it, and nothing is logged then.
                if (v == "bad")
                    return false;
                applied << QString::fromLatin1(name) + "=" + v;
                return true;
            };
        };
        // An option without a placeholder is a flag: it takes no value and is logged as "flag=".
        // The trailing true on "file" makes the parser take its value from the paths list instead
        // of the texts. The help test expects this same order.
        return {
            {"title", "TEXT", "the title", "Heading:", record("title")},
            {"ok", "CAPTION", "a caption", {}, record("ok")},
            {"flag", {}, "a flag", {}, record("flag")},
            {"file", "PATH", "a file", {}, record("file"), true},
        };
    }
};

// For a case with an error only the error text is compared, so applied and operands stay empty
// there whatever was parsed before the fault.
struct ParseCase {
    const char *what;
    QStringList args;
    QStringList applied;
    QStringList operands;
    QString error; // empty: no error
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, AppliesInOrderOrReportsOneLine) {
    const ParseCase &c = GetParam();
    Recorder recorder;
    app::ParsedCommandLine parsed;
    // The same list serves as texts and as paths, since these cases hold no argument whose two
    // forms differ.
    const auto error = app::ParseCommandLine(recorder.Options(), c.args, c.args, parsed);
    // No error becomes an empty string, so one comparison covers both the good and the failing
    // cases.
    EXPECT_EQ((error ? error->text : QString()).toStdString(), c.error.toStdString());
    if (c.error.isEmpty()) {
        EXPECT_EQ(recorder.applied, c.applied);
        EXPECT_EQ(parsed.operands, c.operands);
    }
}

// An option that needs a value takes the next argument whatever it looks like. In "--ok -platform
// -display :99" the caption is "-platform"; "-display" has a single dash, so it and ":99" are left
// as operands.
const ParseCase kParseCases[] = {
    {"values in order, the later wins",
     {"--title", "A", "--ok=Go", "--title", "B", "msg"},
     {"title=A", "ok=Go", "title=B"},
     {"msg"},
     {}},
    {"a flag", {"--flag", "m"}, {"flag="}, {"m"}, {}},
    {"single-dash texts are operands and values",
     {"--ok", "-platform", "-display", ":99"},
     {"ok=-platform"},
     {"-display", ":99"},
     {}},
    {"a value may look like an option", {"--title", "--flag", "m"}, {"title=--flag"}, {"m"}, {}},
    {"a lone dash is an operand", {"-"}, {}, {"-"}, {}},
    {"-- ends the options", {"--flag", "--", "--title", "x"}, {"flag="}, {"--title", "x"}, {}},
    {"operands between options", {"a", "--flag", "b"}, {"flag="}, {"a", "b"}, {}},
    {"an empty inline value", {"--title=", "m"}, {"title="}, {"m"}, {}},
    {"unknown option", {"--frob", "m"}, {}, {}, "unknown option --frob (see --help)"},
    {"missing value", {"m", "--ok"}, {}, {}, "option --ok needs a value (CAPTION)"},
    {"unexpected value", {"--flag=1"}, {}, {}, "option --flag takes no value"},
    {"bad value", {"--ok", "bad"}, {}, {}, "bad value \"bad\" for --ok (expected CAPTION)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseTable, ::testing::ValuesIn(kParseCases),
                         [](const auto &caseInfo) {
                             // GoogleTest wants unique names without blanks or punctuation, so the
                             // descriptions are converted, and two of them must not end up as the
                             // same name.
                             return testutil::CaseName(caseInfo.param.what);
                         });

// The byte E9 alone is not valid UTF-8, so the text form holds U+FFFD and has lost it, while the
// path form can still name the file. Both lists must match position by position. Both spellings of
// --file must deliver the raw form, and --title the text form, although its raw form stands at the
// same index.
TEST(CommandLine, FileOptionsTakeTheByteKeepingForm) {
    Recorder recorder;
    const QStringList texts = {"--file", "caf\uFFFD", "--file=caf\uFFFD", "--title", "caf\uFFFD"};
    const QString raw = platform::PathFromArgument("caf\xe9");
    const QStringList paths = {"--file", raw, "--file=" + raw, "--title", raw};
    app::ParsedCommandLine parsed;
    ASSERT_FALSE(app::ParseCommandLine(recorder.Options(), texts, paths, parsed));
    EXPECT_EQ(recorder.applied, QStringList({"file=" + raw, "file=" + raw, "title=caf\uFFFD"}));
}

// Only the first option names a heading; the others, with none, follow under it. Descriptions
// start in one column, however long the option and its placeholder are.
TEST(CommandLine, HelpListsEveryOptionUnderItsHeading) {
    Recorder recorder;
    const QString help = app::OptionsHelp(recorder.Options());
    EXPECT_EQ(help.toStdString(), "Heading:\n"
                                  "  --title TEXT         the title\n"
                                  "  --ok CAPTION         a caption\n"
                                  "  --flag               a flag\n"
                                  "  --file PATH          a file\n");
}

// Looks for fragments only, so neither their order nor their descriptions are checked. Options
// that share a placeholder are expected as one comma-separated entry with the placeholder at its
// end.
TEST(CommandLine, QuorvelHelpDescribesEveryOption) {
    const QString usage = QuorvelCommandUsage();
    for (const char *option :
         {"--type N", "--title TEXT",
          "--ok, --cancel, --abort, --retry, --ignore, --yes, --no CAPTION", "--no-buttons",
          "--splash MS", "--font NAME", "--font3d 0..4", "--bevel-width 0..10", "--icon N|NAME",
          "--icon-file PATH", "--help-file PATH", "--help-data DATA", "--zone L,T,W,H",
          "--zone-left, --zone-top, --zone-width, --zone-height H", "--print", "--help"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(usage.startsWith("Usage: wendrel --quorvel [OPTION]... MESSAGE\n"));
}

} // namespace
