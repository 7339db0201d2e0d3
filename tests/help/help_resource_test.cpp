// The help file shipped with the program: it reads without a single note and
// holds a topic for every context number the program asks for.
#include "help/helpfile.h"

#include "common/testutil.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace help;

namespace {

// The folders CTest names; without them (a test run by hand) the test
// program's own folder and the source tree it was built from.
QString SourceDir() {
    const QString dir = qEnvironmentVariable("WENDREL_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(QT_TESTCASE_SOURCEDIR "/..") : dir;
}

QString BinDir() {
    const QString dir = qEnvironmentVariable("WENDREL_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

// Dialogs and menus (1011 to 1082), What's New pages and their help data.
const std::uint32_t kProgramContexts[] = {1011, 1023, 1027, 1028, 1029, 1030, 1066, 1069,
                                          1070, 1072, 1075, 1081, 1082, 1083, 1084, 1085,
                                          1103, 1104, 1106, 1107, 1113, 1115, 1124};

void CheckShippedFile(const QString &path) {
    const HelpFile file = LoadHelpFile(path);
    ASSERT_TRUE(file.ok()) << testutil::U8(path) << ": " << testutil::U8(file.error);
    EXPECT_TRUE(file.notes.isEmpty()) << testutil::U8(file.notes.join("\n"));
    EXPECT_EQ(1000u, file.topics[file.contents].context);
    for (std::uint32_t context : kProgramContexts)
        EXPECT_NE(-1, FindTopicByContext(file, context)) << "no topic " << context;
    for (const Topic &topic : file.topics) {
        EXPECT_FALSE(topic.keywords.isEmpty()) << testutil::U8(topic.title);
        EXPECT_FALSE(topic.blocks.isEmpty()) << testutil::U8(topic.title);
    }
    // Every topic can be reached from the contents, directly or through links.
    QList<int> reached{file.contents};
    for (int i = 0; i < reached.size(); ++i)
        for (const Block &block : file.topics[reached[i]].blocks)
            for (const Span &span : block.spans)
                if (span.kind == Span::Kind::Link && !reached.contains(span.target))
                    reached.append(span.target);
    EXPECT_EQ(file.topics.size(), reached.size());
}

} // namespace

TEST(HelpResourceTest, ShippedHelpFileHasEveryTopicTheProgramUses) {
    CheckShippedFile(SourceDir() + "/resources/Quorvel.hlp");
}

TEST(HelpResourceTest, HelpFileLiesNextToTheProgram) {
    CheckShippedFile(BinDir() + "/Quorvel.hlp");
}
