// The design's mapping to `wendrel --quorvel` against the command's own
// parser: every declared setting reaches the command (or is marked as not
// carried, with its reason), and what the arguments set is the design again.
#include "app/quorvel_command.h"
#include "generator/commandargs.h"

#include "common/testutil.h"
#include "engine_settings.h"

#include <cctype>
#include <gtest/gtest.h>

using generator::ArgumentsOf;
using generator::QuorvelArguments;
using generator::QuorvelDesign;
using generator::Reach;
using generator::SettingArgument;

namespace {

// Includes the settings list with macros that turn each entry into its name as a string, so the
// test cases follow the list by themselves. An entry Alignment becomes "QRV_Alignment".
const char *const kDeclaredSettings[] = {
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) "QRV_" #Name,
#define QRV_SWITCH(Name) "QRV_" #Name,
#include "engine/quorvel_settings.def"
};

// What the command makes of the arguments, parsed as `wendrel --quorvel` parses them.
QuorvelInvocation Parsed(const QStringList &args) {
    const QuorvelParse parse = ParseQuorvelCommand(args, args);
    // Does not stop the test on a parse error: the parser's message and the arguments are shown,
    // and default settings are returned so that the caller's comparisons can still run.
    EXPECT_TRUE(parse.invocation.has_value()) << qPrintable(parse.error) << "\n"
                                              << qPrintable(args.join(u' '));
    return parse.invocation.value_or(QuorvelInvocation{});
}

std::string CaseName(const char *what) {
    std::string name = what;
    // Test names may hold only letters, digits and underscores, so "no bevel" becomes no_bevel.
    // The cast is needed because isalnum is undefined for negative char values.
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

bool SameValue(const engine::SettingDescriptor &d, const QuorvelSettings &a,
               const QuorvelSettings &b) {
    // Arguments are text, so a number can come back as a string. Comparing the string forms makes
    // 5 and "5" equal.
    if (d.kind == QrvKind::Variant) // a number and its digits are the same help data
        return d.Get(a).toString() == d.Get(b).toString();
    return d.Get(a) == d.Get(b);
}

class DeclaredSetting : public testutil::EngineSettingsTest,
                        public ::testing::WithParamInterface<const char *> {};

// A setting added to the list without an argument (or an explicit mark that no
// form carries it) fails here, and so does an argument the command takes
// differently from what the design holds.
TEST_P(DeclaredSetting, ReachesTheCommandAsItself) {
    const engine::SettingDescriptor *d = engine::FindSetting(QString::fromLatin1(GetParam()));
    ASSERT_NE(d, nullptr);
    const SettingArgument *row = generator::ArgumentOf(*d);
    ASSERT_NE(row, nullptr) << "give the setting a row in the table of generator/commandargs.cpp";
    // A setting that no form carries has no option to try, so its reason is all there is to check
    // and the test ends here.
    if (row->reach == Reach::None) {
        EXPECT_TRUE(row->why && *row->why) << "a setting no form carries says why";
        return;
    }
    ASSERT_NE(row->option, nullptr);
    // Looks the option up in the command's own table, so a name that the command does not declare
    // is reported by itself before the parser is tried.
    bool known = false;
    for (const app::CommandOption &o : QuorvelCommandForm().options)
        known = known || o.name == QLatin1String(row->option);
    EXPECT_TRUE(known) << "--" << row->option << " is no option of wendrel --quorvel";

    QuorvelDesign design;
    design.message = QStringLiteral("m");
    // Only the setting under test leaves its default. Whatever differs after parsing therefore
    // comes from its argument.
    d->Set(design.settings, d->Get(testutil::DistinctSettings()));
    // The wider reach is asked for because the default one leaves out the settings that only a
    // caller passes, such as the zone, and their arguments would go untested.
    const QStringList args = QuorvelArguments(design, Reach::Caller);
    const QuorvelInvocation got = Parsed(args);
    // Compares every setting, not just the one that was set, so an argument that also changes a
    // neighbour fails too.
    for (const engine::SettingDescriptor &other : engine::SettingDescriptors())
        EXPECT_TRUE(SameValue(other, got.settings, design.settings))
            << other.name << " after " << qPrintable(args.join(u' '));
}

INSTANTIATE_TEST_SUITE_P(List, DeclaredSetting, ::testing::ValuesIn(kDeclaredSettings),
                         [](const auto &caseInfo) { return std::string(caseInfo.param); });

TEST(SettingArguments, EveryRowIsOfADeclaredSettingAndEachSettingHasOne) {
    // Equal counts, together with a descriptor for each row here and a row for each setting in the
    // test above, leave no room for a second row on one setting.
    EXPECT_EQ(generator::SettingArguments().size(), std::size(kDeclaredSettings));
    for (const SettingArgument &row : generator::SettingArguments())
        EXPECT_NE(generator::DescriptorOf(row), nullptr);
}

class WholeDesign : public testutil::EngineSettingsTest {};

// Texts that a shell or the parser could take for something else arrive as
// they are; the zone stays behind in a pasted design.
TEST_F(WholeDesign, ComesBackFromTheParser) {
    QuorvelDesign design;
    // The message looks like an option, spans two lines and holds both kinds of quotes. It has to
    // arrive as text and not ask for the help.
    design.message = QStringLiteral("--help\nline two 'quoted' \"too\"");
    design.title = QStringLiteral("-platform $(x)");
    // Three values added into one number, 292, which must come back whole.
    design.type = 4 + 32 + 256;
    design.settings = testutil::DistinctSettings();
    // A value that looks like an option itself. The parser has to take it as the value of the
    // option before it.
    design.settings.UD_Yes = QStringLiteral("--no");

    const QuorvelInvocation got = Parsed(QuorvelArguments(design));
    EXPECT_EQ(got.message, design.message);
    EXPECT_EQ(got.title, design.title);
    EXPECT_EQ(got.type, design.type);
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors()) {
        const Reach reach = generator::ArgumentOf(d)->reach;
        // Settings outside the default reach must come back at their defaults, which shows that
        // nothing was written for them.
        if (reach == Reach::Design)
            EXPECT_TRUE(SameValue(d, got.settings, design.settings)) << d.name;
        else
            EXPECT_EQ(d.Get(got.settings), d.Get(QuorvelSettings{})) << d.name;
    }
    // The same design with the wider reach: now the zone has to come through as well.
    const QuorvelInvocation caller = Parsed(QuorvelArguments(design, Reach::Caller));
    EXPECT_EQ(caller.settings.ZoneWidth, design.settings.ZoneWidth);
    EXPECT_EQ(caller.settings.ZoneTop, design.settings.ZoneTop);
}

struct ValueCase {
    const char *what;
    QuorvelSettings settings;
    // Empty when the value needs no argument, either because it is the default or because it
    // cannot be expressed.
    QStringList expected; // the setting arguments between the title and "--"
};

// Lets a table row change one field of the default settings. It takes a plain function pointer, so
// the lambdas passed in cannot capture anything.
QuorvelSettings With(void (*set)(QuorvelSettings &)) {
    QuorvelSettings s;
    set(s);
    return s;
}

// Pins the exact spelling, which a round trip through the parser would not show. A bevel of -3 is
// written as 0 while one above the maximum is not written at all, and the float 10.1 must not
// appear with the extra digits of its stored value.
const ValueCase kValueCases[] = {
    {"nothing set writes no setting", {}, {}},
    {"no bevel is the option's zero",
     With([](QuorvelSettings &s) { s.BevelWidth = -3; }),
     {"--bevel-width", "0"}},
    {"a bevel past the largest shows the default",
     With([](QuorvelSettings &s) { s.BevelWidth = QRV_MaxBevelWidth + 1; }),
     {}},
    {"a blank font name keeps the default font",
     With([](QuorvelSettings &s) { s.FontName = "  "; }),
     {}},
    {"alignment by its word",
     With([](QuorvelSettings &s) { s.Alignment = 1; }),
     {"--align", "right"}},
    {"an alignment outside the table is left out",
     With([](QuorvelSettings &s) { s.Alignment = 9; }),
     {}},
    {"a size in its shortest form",
     With([](QuorvelSettings &s) { s.FontSize = 10.1f; }),
     {"--font-size", "10.1"}},
    {"any true value switches on", With([](QuorvelSettings &s) { s.NoTitle = 1; }), {"--no-title"}},
    {"help data as a keyword",
     With([](QuorvelSettings &s) { s.HelpData = QStringLiteral("printing"); }),
     {"--help-data", "printing"}},
    {"empty help data is left out", With([](QuorvelSettings &s) { s.HelpData = QString(); }), {}},
};

class SettingValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SettingValues, WriteTheseArguments) {
    QuorvelDesign design;
    design.settings = GetParam().settings;
    // The type is written even when it is 0, while the empty title leaves no argument. For the
    // bevel of -3 the full list is --type, 0, --bevel-width, 0, -- and an empty message.
    QStringList expected{"--type", "0"};
    expected << GetParam().expected << "--"
             << "";
    EXPECT_EQ(QuorvelArguments(design), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingValues, ::testing::ValuesIn(kValueCases),
                         [](const auto &caseInfo) { return CaseName(caseInfo.param.what); });

// A single dash is the one text here that cannot be passed as the message itself: as an argument
// it tells the command to read standard input. The two dashes checked last need no such detour.
TEST(QuorvelArguments, AMessageOfOneDashGoesOnStandardInput) {
    QuorvelDesign design;
    design.message = QStringLiteral("-");
    EXPECT_TRUE(generator::MessageNeedsStandardInput(design.message));
    EXPECT_EQ(QuorvelArguments(design).last(), QStringLiteral("-"));
    EXPECT_FALSE(generator::MessageNeedsStandardInput(QStringLiteral("--")));
}

} // namespace
