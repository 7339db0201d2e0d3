// The name tables of the values that settings and type-code fields select:
// each name reads back as its own value, and the help commands' literals and
// comments in generated source.
#include "engine/setting_names.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TableCase {
    const char *what;
    const engine::NameTable *table;
};

const TableCase kTables[] = {
    {"Alignment", &engine::kAlignmentNames}, {"Font3D", &engine::kFont3DNames},
    {"Icons", &engine::kIconNames},          {"ButtonSets", &engine::kButtonSetNames},
    {"IconTypes", &engine::kIconTypeNames},  {"DefaultButtons", &engine::kDefaultButtonNames},
    {"Modality", &engine::kModalityNames},   {"CallForm", &engine::kCallFormNames},
};

class NameTableTest : public ::testing::TestWithParam<TableCase> {};

// A repeated value, name or caption would make a file, a pasted comment or an
// option button stand for two values; the fallback must read and write as one.
TEST_P(NameTableTest, EveryNameStandsForOneValue) {
    const engine::NameTable &t = *GetParam().table;
    QSet<int> values;
    QSet<QString> names, captions;
    for (const engine::NamedValue &e : t.entries) {
        SCOPED_TRACE(e.name);
        values.insert(e.value);
        names.insert(e.Name());
        captions.insert(e.Caption());
        EXPECT_EQ(t.ToValue(t.ToName(e.value)), e.value);
        EXPECT_EQ(t.Find(e.value), &e);
    }
    EXPECT_EQ(values.size(), qsizetype(t.entries.size()));
    EXPECT_EQ(names.size(), qsizetype(t.entries.size()));
    EXPECT_EQ(captions.size(), qsizetype(t.entries.size()));
    EXPECT_EQ(t.ToValue(QString::fromLatin1(t.fallbackName)), t.fallbackValue);
    if (const engine::NamedValue *fallback = t.Find(t.fallbackValue)) {
        EXPECT_STREQ(fallback->name, t.fallbackName);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NameTableTest, ::testing::ValuesIn(kTables),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.what); });

TEST(HelpCommandNames, SourceSaysWhatTheFirstEntryOfANumberSays) {
    const struct {
        int command;
        const char *literal;
        const char *comment;
    } cases[] = {
        {3, "&H3", "Help_Contents or Help_Index"},    // not the Index entry
        {5, "&H5", "Help_SetIndex or Help_Contents"}, // not the SetContents entry
        {1, "&H1", "Help_Context [Numeric Data is the index number]"},
        {0x105, "&H105", "Help_PartialKey [Search uses Data string]"},
        {0x102, "&H102", "Help_Command"},
        {7, "&H7", ""},     // no command has the number: a literal all the same
        {-1, "&HFFFF", ""}, // the 16-bit form
    };
    for (const auto &c : cases) {
        EXPECT_EQ(engine::HelpCommandLiteral(c.command).toStdString(), c.literal) << c.command;
        EXPECT_EQ(engine::HelpCommandComment(c.command).toStdString(), c.comment) << c.command;
    }
}

} // namespace
