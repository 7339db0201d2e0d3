// The --quorvel options for closing by itself, the message's source, size and
// place: what each sets, the values it refuses and the options that cannot go
// together. A refusal is one line on standard error and status 64, answered
// before any display is opened.
#include "app/quorvel_command.h"

#include <QTemporaryFile>
#include <cctype>
#include <gtest/gtest.h>
#include <testutil.h>
#include <unistd.h>
#include <vector>

namespace {

// A row fills these members in order and stops early when the defaults below fit, so a refused row
// gives only `what`, `args` and `error`. An accepted row passes `{}` as `error`, and that
// emptiness is what tells the tests which kind of row they have.
struct OptionCase {
    const char *what;
    QStringList args;
    QString error; // non-empty: refused with exactly this line
    // Compared whole with the parsed options, so the default also demands that an accepted row
    // leaves every run option untouched.
    engine::RunOptions run = {};
    // Matches the "m" that the rows pass as their message; a row whose message comes from
    // elsewhere has to override it.
    QString message = QStringLiteral("m");
    bool fromStdin = false;
    QString textFile = {};
    // Only the number of warnings is compared, not their text.
    int warnings = 0;
};

// Takes milliseconds while the option takes seconds: "0.5" on the command line pairs with
// Timeout(500). The other options keep their defaults, so the comparison also catches an option
// set by accident.
engine::RunOptions Timeout(int ms, bool useDefault = false, bool countdown = false) {
    engine::RunOptions o;
    o.timeoutMs = ms;
    o.timeoutDefault = useDefault;
    o.countdown = countdown;
    return o;
}

engine::RunOptions Width(int chars) {
    engine::RunOptions o;
    o.widthChars = chars;
    return o;
}

// Rows without --screen pass -1, and an empty `position` stands for no --position, so a row for
// one way of placing the box also checks that the others stay unset.
engine::RunOptions Place(std::optional<QPoint> position, bool atMouse, int screen) {
    engine::RunOptions o;
    o.position = position;
    o.atMouse = atMouse;
    o.screen = screen;
    return o;
}

// Builds the refusal for a value that cannot be used: Bad("0", "width", "N") gives `bad value "0"
// for --width (expected N)`. The value is quoted as typed, so blanks or an empty value stay
// visible.
QString Bad(const char *value, const char *option, const char *expected) {
    return QStringLiteral("bad value \"%1\" for --%2 (expected %3)").arg(value, option, expected);
}

// Limits are tested in pairs, the last value accepted and the first refused: 1000000 seconds gives
// 1000000000 ms, which still fits a 32-bit int, and 1000001 is refused. At the low end 0.0004 s is
// 0.4 ms and has to become 1 rather than 0, while a plain 0 is refused. Rows where two options
// clash also fix the order in which the line names them, whatever their order in the arguments.
const OptionCase kCases[] = {
    // ---- Closing by itself
    {"seconds with decimals", {"--timeout", "0.5", "m"}, {}, Timeout(500)},
    {"whole seconds, inline", {"--timeout=2", "m"}, {}, Timeout(2000)},
    {"a leading point", {"--timeout", ".25", "m"}, {}, Timeout(250)},
    {"a trailing point", {"--timeout", "3.", "m"}, {}, Timeout(3000)},
    {"less than a millisecond is one", {"--timeout", "0.0004", "m"}, {}, Timeout(1)},
    {"the longest", {"--timeout", "1000000", "m"}, {}, Timeout(1000000000)},
    {"default and countdown",
     {"--timeout", "1", "--timeout-default", "--countdown", "m"},
     {},
     Timeout(1000, true, true)},
    {"zero seconds", {"--timeout", "0", "m"}, Bad("0", "timeout", "SECONDS")},
    {"negative seconds", {"--timeout=-1", "m"}, Bad("-1", "timeout", "SECONDS")},
    {"an exponent", {"--timeout", "1e3", "m"}, Bad("1e3", "timeout", "SECONDS")},
    {"infinity", {"--timeout", "inf", "m"}, Bad("inf", "timeout", "SECONDS")},
    {"a decimal comma", {"--timeout", "1,5", "m"}, Bad("1,5", "timeout", "SECONDS")},
    {"too long", {"--timeout", "1000001", "m"}, Bad("1000001", "timeout", "SECONDS")},
    {"no seconds", {"m", "--timeout"}, "option --timeout needs a value (SECONDS)"},
    {"a value for a switch", {"--countdown=5", "m"}, "option --countdown takes no value"},
    {"countdown alone", {"--countdown", "m"}, "--countdown needs --timeout"},
    {"default alone", {"--timeout-default", "m"}, "--timeout-default needs --timeout"},
    {"splash with buttons warns", {"--splash", "500", "m"}, {}, {}, "m", false, {}, 1},
    {"splash without buttons", {"--splash", "500", "--no-buttons", "m"}, {}, {}},
    // ---- The message's source
    {"a dash reads standard input", {"-"}, {}, {}, "-", true},
    {"a dash after --", {"--", "-"}, {}, {}, "-", true},
    {"a message file", {"--text-file", "/some/file"}, {}, {}, {}, false, "/some/file"},
    {"a message file and a message",
     {"--text-file", "f", "hello"},
     "both --text-file and a message (\"hello\") given; give one"},
    {"a message file and standard input",
     {"--text-file", "f", "-"},
     "both --text-file and a message (\"-\") given; give one"},
    {"an empty message file name", {"--text-file=", "m"}, Bad("", "text-file", "FILE")},
    {"no message", {"--title", "x"}, "no message given (see --help)"},
    {"two messages", {"a", "b"}, "more than one message given (\"b\"); quote the message"},
    // ---- Size and place
    {"width in characters", {"--width", "20", "m"}, {}, Width(20)},
    {"the widest", {"--width", "1000", "m"}, {}, Width(1000)},
    {"no width", {"--width", "0", "m"}, Bad("0", "width", "N")},
    {"too wide", {"--width", "1001", "m"}, Bad("1001", "width", "N")},
    {"half a character", {"--width", "2.5", "m"}, Bad("2.5", "width", "N")},
    {"a position", {"--position", "100,50", "m"}, {}, Place(QPoint(100, 50), false, -1)},
    {"a position with blanks", {"--position", " 7 , 8 ", "m"}, {}, Place(QPoint(7, 8), false, -1)},
    {"one coordinate", {"--position", "100", "m"}, Bad("100", "position", "X,Y")},
    {"three coordinates", {"--position", "1,2,3", "m"}, Bad("1,2,3", "position", "X,Y")},
    {"a negative coordinate", {"--position", "-1,5", "m"}, Bad("-1,5", "position", "X,Y")},
    {"words for coordinates", {"--position", "a,b", "m"}, Bad("a,b", "position", "X,Y")},
    {"at the mouse", {"--at-mouse", "m"}, {}, Place({}, true, -1)},
    {"a screen", {"--screen", "1", "m"}, {}, Place({}, false, 1)},
    {"a screen and a zone",
     {"--screen", "0", "--zone", "0,0,100,100", "m"},
     {},
     Place({}, false, 0)},
    {"a screen and a position",
     {"--screen", "2", "--position", "5,5", "m"},
     {},
     Place(QPoint(5, 5), false, 2)},
    {"a negative screen", {"--screen", "-1", "m"}, Bad("-1", "screen", "N")},
    {"too many screens", {"--screen", "256", "m"}, Bad("256", "screen", "N")},
    {"position and mouse",
     {"--position", "1,1", "--at-mouse", "m"},
     "--position and --at-mouse both place the box; give one"},
    {"position and zone",
     {"--zone", "0,0,10,10", "--position", "1,1", "m"},
     "--position and --zone both place the box; give one"},
    {"mouse and one zone edge",
     {"--at-mouse", "--zone-left", "5", "m"},
     "--at-mouse and --zone both place the box; give one"},
    {"mouse and screen",
     {"--at-mouse", "--screen", "0", "m"},
     "--at-mouse shows the box on the mouse's screen; leave out --screen"},
};

class QuorvelOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(QuorvelOptions, SetOrRefuse) {
    const OptionCase &c = GetParam();
    const QuorvelParse parse = ParseQuorvelCommand(c.args, c.args);
    // A refusal must leave `invocation` empty as well as give the line, so a caller cannot go on
    // with half-read options.
    if (!c.error.isEmpty()) {
        EXPECT_FALSE(parse.invocation.has_value());
        EXPECT_EQ(testutil::U8(parse.error), testutil::U8(c.error));
        return;
    }
    // Has to be an ASSERT: the next line dereferences the optional. The parser's error is printed
    // to show why a row was refused.
    ASSERT_TRUE(parse.invocation.has_value()) << testutil::U8(parse.error);
    const QuorvelInvocation &r = *parse.invocation;
    // Covers the whole struct, including the switches that have no line of their own below. The
    // single comparisons repeat some fields because a failure there prints both values, while this
    // one reports only false.
    EXPECT_TRUE(r.run == c.run);
    EXPECT_EQ(r.run.timeoutMs, c.run.timeoutMs);
    EXPECT_EQ(r.run.widthChars, c.run.widthChars);
    EXPECT_EQ(r.run.position, c.run.position);
    EXPECT_EQ(r.run.screen, c.run.screen);
    EXPECT_EQ(testutil::U8(r.message), testutil::U8(c.message));
    EXPECT_EQ(r.messageFromStdin, c.fromStdin);
    EXPECT_EQ(testutil::U8(r.textFile), testutil::U8(c.textFile));
    // The flag can be derived from the name because no accepted row has an empty file name;
    // `--text-file=` is among the refusals.
    EXPECT_EQ(r.textFileGiven, !c.textFile.isEmpty());
    EXPECT_EQ(parse.warnings.size(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvelOptions, ::testing::ValuesIn(kCases),
                         [](const auto &caseInfo) {
                             return testutil::CaseName(caseInfo.param.what);
                         });

// Standard error captured into a file while the command runs in this process.
struct Captured {
    // Stays -1 when the command was never run, which no expected status equals.
    int status = -1;
    std::string err;
};

// Redirects the file descriptor rather than a stream object, so output is caught however the
// command writes it. The order matters: flush, save the descriptor, redirect, run, flush, restore,
// and only then read the file.
Captured RunCommand(const QStringList &args) {
    QTemporaryFile file;
    Captured c;
    if (!file.open()) {
        ADD_FAILURE() << "no temporary file";
        return c;
    }
    // Owns the bytes that `argv` points into. It must be complete before the pointers are taken
    // and stay unchanged until the command returns, since growing it could move or free them.
    QList<QByteArray> store{"wendrel", "--quorvel"};
    for (const QString &a : args)
        store << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &a : store)
        argv.push_back(a.data());
    // C convention ends argv with a null pointer; the count passed below comes from `store` and so
    // leaves it out.
    argv.push_back(nullptr);
    // Text already buffered belongs to the real standard error; without this it could end up in
    // the captured file.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    c.status = RunQuorvelCommand(int(store.size()), argv.data());
    // Pushes out what the command left buffered while the descriptor still points at the file;
    // after the restore it would go to the terminal and be missing from `err`.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its offset with `file`, so the command's output has left it
    // at the end and a read from there would return nothing.
    file.seek(0);
    c.err = file.readAll().toStdString();
    return c;
}

// Every refusal of the table, through the command itself: status 64 and the
// line, nothing more, without a display being opened (none is needed here).
TEST(QuorvelCommandRefusals, StatusSixtyFourAndOneLine) {
    for (const OptionCase &c : kCases) {
        // Accepted rows are left out because the command would carry on past its options.
        if (c.error.isEmpty())
            continue;
        const Captured r = RunCommand(c.args);
        EXPECT_EQ(r.status, 64) << c.what;
        // Equality rather than a search, so a second line or a missing line feed fails too.
        EXPECT_EQ(r.err, "wendrel --quorvel: " + testutil::U8(c.error) + "\n") << c.what;
    }
}

// A message that cannot be read ends the command with its own status before
// any window, with the reason in one line.
TEST(QuorvelCommandRefusals, UnreadableMessageFileIsStatusSixtySix) {
    const QString dir = testutil::ScratchDir("quorvel_text_file");
    const Captured missing = RunCommand({"--text-file", dir + "/none.txt"});
    EXPECT_EQ(missing.status, kExitNoMessage);
    EXPECT_EQ(missing.err, "wendrel --quorvel: cannot read the message file " + testutil::U8(dir) +
                               "/none.txt: not found\n");
    // A folder exists but is no message, so it gets the same status with a different reason.
    const Captured folder = RunCommand({"--text-file", dir});
    EXPECT_EQ(folder.status, kExitNoMessage);
    EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;
}

// The options that take a named value read it from the engine's name tables.
struct NamedOptionCase {
    const char *what;
    QStringList args;
    // Points at the member the option should set, so one test body can check any setting through
    // `.*`.
    VbInteger QuorvelSettings::*setting;
    int expected; // -1: refused
};

// Names match in any case and with blanks around them, and both spellings of "center" give 2. The
// spellings of the constants and of settings files, such as "QRV_Icon_Bulb" and "Left_Justify",
// are refused. Numbers are tested on both sides of their upper limit: icon 24 and 25, 3D style 4
// and 5.
const NamedOptionCase kNamedCases[] = {
    {"left", {"--align", "left", "m"}, &QuorvelSettings::Alignment, 0},
    {"right in capitals", {"--align", "RIGHT", "m"}, &QuorvelSettings::Alignment, 1},
    {"center", {"--align", "center", "m"}, &QuorvelSettings::Alignment, 2},
    {"centre", {"--align", " Centre ", "m"}, &QuorvelSettings::Alignment, 2},
    {"a file name of an alignment",
     {"--align", "Left_Justify", "m"},
     &QuorvelSettings::Alignment,
     -1},
    {"an icon by name", {"--icon", "Bulb", "m"}, &QuorvelSettings::Icon_Which, QRV_Icon_Bulb},
    {"an icon in small letters",
     {"--icon", "balloon", "m"},
     &QuorvelSettings::Icon_Which,
     QRV_Icon_Balloon},
    {"an icon by number", {"--icon", "24", "m"}, &QuorvelSettings::Icon_Which, 24},
    {"no icon", {"--icon", "0", "m"}, &QuorvelSettings::Icon_Which, 0},
    {"beyond the icons", {"--icon", "25", "m"}, &QuorvelSettings::Icon_Which, -1},
    {"an icon's constant", {"--icon", "QRV_Icon_Bulb", "m"}, &QuorvelSettings::Icon_Which, -1},
    {"the last 3D style", {"--font3d", "4", "m"}, &QuorvelSettings::Font3D, 4},
    {"beyond the 3D styles", {"--font3d", "5", "m"}, &QuorvelSettings::Font3D, -1},
};

class QuorvelNamedOptions : public ::testing::TestWithParam<NamedOptionCase> {};

TEST_P(QuorvelNamedOptions, TakeTheNameOrRefuse) {
    const NamedOptionCase &c = GetParam();
    const QuorvelParse parse = ParseQuorvelCommand(c.args, c.args);
    // Just the start of the line is checked here; the exact wording of such refusals is covered by
    // the first table.
    if (c.expected < 0) {
        EXPECT_FALSE(parse.invocation.has_value());
        EXPECT_TRUE(parse.error.startsWith("bad value")) << testutil::U8(parse.error);
        return;
    }
    ASSERT_TRUE(parse.invocation.has_value()) << testutil::U8(parse.error);
    EXPECT_EQ(parse.invocation->settings.*c.setting, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvelNamedOptions, ::testing::ValuesIn(kNamedCases),
                         [](const auto &caseInfo) {
                             std::string name = caseInfo.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "an icon's constant" becomes "an_icon_s_constant". Two
                             // rows must not end up with the same name. The cast is needed because
                             // std::isalnum is undefined for a negative char.
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The lists in --help come from the name tables; each line stays within the
// help column, so the text fits 80 columns.
TEST(QuorvelCommandHelp, ListsEveryIconAndStyleWithinTheColumns) {
    const QString usage = QuorvelCommandUsage();
    // Starts at 1 because 0 means no icon and is listed as "0 none". The comma or closing bracket
    // ties the match to the end of a list entry.
    for (int n = 1; n <= QRV_IconCount; ++n)
        EXPECT_TRUE(usage.contains(QRV_IconName(n) + ",") || usage.contains(QRV_IconName(n) + ")"))
            << n;
    EXPECT_TRUE(usage.contains("(Clip, Notice,")) << testutil::U8(usage);
    EXPECT_TRUE(usage.contains("Balloon); 0 none\n"));
    EXPECT_TRUE(usage.contains("0 none, 1 raised light,\n"));
    EXPECT_TRUE(usage.contains("2 raised heavy, 3 inset light, 4 inset heavy\n"));
    // The lines of the two lists: from the option to the next one.
    const QStringList lines = usage.split(u'\n');
    // The leading blanks, and the blank added in the search, pick out the line that introduces the
    // option, not a mention of it within other text.
    for (const char *option : {"  --icon N|NAME", "  --font3d 0..4"}) {
        qsizetype i = 0;
        while (i < lines.size() && !lines[i].startsWith(QLatin1String(option) + u' '))
            ++i;
        // Without this stop, an option missing from the help would make the loop below read past
        // the last line.
        ASSERT_LT(i, lines.size()) << option;
        // The option's own line starts with a dash, which is also what ends the list, so it is
        // measured first and the dash is looked for only from the following line on.
        do {
            EXPECT_LE(lines[i].size(), 80) << testutil::U8(lines[i]);
        } while (++i < lines.size() && !lines[i].trimmed().startsWith(u'-'));
    }
}

TEST(QuorvelCommandHelp, DocumentsTheNewOptionsAndStatuses) {
    const QString usage = QuorvelCommandUsage();
    // The blanks around the statuses keep a number such as 64 from matching inside a longer one.
    for (const char *text :
         {"--timeout SECONDS", "--timeout-default", "--countdown", "--text-file FILE", "--width N",
          "--position X,Y", "--at-mouse", "--screen N", "a box with buttons stays", "  124 ",
          "  66 ", "  64 ", "  69 ", "Examples:"})
        EXPECT_TRUE(usage.contains(QLatin1String(text))) << text;
}

} // namespace
