// The program folder, file lookup on the search path and starting programs.
#include "platform/programs.h"

#include "common/testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks how a bare name or a full path becomes a file, and when such a file may be started.
// Lookup and start depend on PATH in the process environment, so the fixture points it at two
// scratch folders and keeps a third one off it. Tests place files with WriteFile, then compare the
// path found, or start a shell script that records its arguments and wait for that record. A
// failed open in WriteFile ends the helper alone; the calling test goes on.
void WriteFile(const QString &path, const QByteArray &content, bool executable = false) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << testutil::U8(path);
    f.write(content);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// Each test gets two fresh PATH folders ahead of nothing else; PATH comes back after.
class SearchPathTest : public ::testing::Test {
  protected:
    // The folder is named after the running test, so files left by one test cannot answer a lookup
    // in another.
    void SetUp() override {
        savedPath = qgetenv("PATH");
        root = testutil::ScratchDir(
            "searchpath_" +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        first = root + "/first";
        second = root + "/second";
        outside = root + "/outside";
        for (const QString &d : {first, second, outside})
            QDir().mkpath(d);
        // outside is not on PATH, so a bare name must not be found there.
        SetPath(first + ":" + second);
    }
    void TearDown() override { qputenv("PATH", savedPath); }
    static void SetPath(const QString &path) { qputenv("PATH", path.toLocal8Bit()); }

    QByteArray savedPath;
    QString root, first, second, outside;
};

TEST(ProgramDirectoryTest, IsTheExecutableFolderWithSlash) {
    const QString dir = ProgramDirectory();
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_EQ(dir, QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(ProgramExeName(), "TEST_PLATFORM");
}

TEST_F(SearchPathTest, ProgramFolderComesFirstThenPathInOrder) {
    // The build puts the help file beside the test program.
    ASSERT_TRUE(QFileInfo::exists(ProgramDirectory() + "Quorvel.hlp"));
    WriteFile(first + "/Quorvel.hlp", "shadow");
    EXPECT_EQ(FindFileOnSearchPath("Quorvel.hlp"), ProgramDirectory() + "Quorvel.hlp");

    WriteFile(second + "/only-second.txt", "x");
    EXPECT_EQ(FindFileOnSearchPath("only-second.txt"), second + "/only-second.txt");
    // The next lookup must see the file made since the one before, so an answer remembered from
    // then would fail here.
    WriteFile(first + "/only-second.txt", "x");
    EXPECT_EQ(FindFileOnSearchPath("only-second.txt"), first + "/only-second.txt");
}

TEST_F(SearchPathTest, NotFoundAndNamesThatAreNotLookedUp) {
    WriteFile(outside + "/elsewhere.txt", "x");
    QDir().mkpath(first + "/adir");
    // Joined to first, the name with ../ would reach outside/elsewhere.txt, which exists, so the
    // empty result shows that it was refused and not just missing.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {"missing.txt", ""},
        {"", ""},
        {"adir", ""},                     // a folder is not a file
        {"outside/elsewhere.txt", ""},    // relative paths are not searched
        {"../outside/elsewhere.txt", ""}, // nor do they climb out of a PATH folder
        {".", ""},
        {outside + "/elsewhere.txt", outside + "/elsewhere.txt"}, // a full path stands
        {outside + "/../outside/elsewhere.txt", outside + "/elsewhere.txt"},
        {outside + "/missing.txt", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindFileOnSearchPath(c.name), c.expected) << testutil::U8(c.name);
}

TEST_F(SearchPathTest, LetterCaseIsIgnoredInTheProgramFolderOnly) {
    EXPECT_EQ(FindFileOnSearchPath("QUORVEL.HLP"), ProgramDirectory() + "Quorvel.hlp");
    EXPECT_EQ(FindFileOnSearchPath(ProgramDirectory() + "quorvel.HLP"),
              ProgramDirectory() + "Quorvel.hlp");
    WriteFile(first + "/MixedCase.txt", "x");
    EXPECT_EQ(FindFileOnSearchPath("mixedcase.txt"), "");
    EXPECT_EQ(FindFileOnSearchPath("MixedCase.txt"), first + "/MixedCase.txt");
}

TEST_F(SearchPathTest, EmptyAndRelativePathEntriesAreSkipped) {
    // Both would mean the current folder.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(outside));
    WriteFile(outside + "/here.txt", "x");
    // This splits into an empty entry, ".", "outside" and first. The current folder is now
    // outside, so searching the empty entry or "." would find here.txt.
    SetPath(QString(":.:outside:") + first);
    EXPECT_EQ(FindFileOnSearchPath("here.txt"), "");
    // The current folder belongs to the whole process, so later tests need it back. The check
    // above is an EXPECT, so a failure there still gets here.
    QDir::setCurrent(cwd);
}

// Writes each argument it gets on a line of the file named by its first argument.
const QByteArray kRecorder = "#!/bin/sh\nout=\"$1\"\nshift\nfor a in \"$@\"; do printf '%s\\n' "
                             "\"$a\"; done > \"$out.tmp\"\n/bin/mv \"$out.tmp\" \"$out\"\n";

TEST_F(SearchPathTest, StartsARealProgramFoundOnPath) {
    SetPath(first + ":/usr/bin:/bin");
    EXPECT_TRUE(StartProgram("true", {}, ProgramWindowMinimized));
    EXPECT_FALSE(StartProgram("no-such-program-here", {}, ProgramWindowNormal));
}

TEST_F(SearchPathTest, ArgumentsReachTheProgramUninterpreted) {
    WriteFile(first + "/recorder", kRecorder, true);
    const QString record = root + "/record.txt";
    const QString marker = root + "/pwned";
    const QStringList args{"two words",
                           "$(touch " + marker + ")",
                           "; touch " + marker,
                           "`touch " + marker + "`",
                           "*",
                           "| cat",
                           "",
                           "quote\"s 'and' \\"};
    // record goes first because the script takes it as its output file and shifts it away. The
    // script writes to a .tmp name and then renames it, so the wait below cannot see a
    // half-written record.
    ASSERT_TRUE(StartProgram("recorder", QStringList{record} + args, ProgramWindowNormal));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(f.readAll()).split('\n');
    // Eight arguments give eight lines and, after the last newline, a ninth empty piece, which mid
    // drops. An argument holding a newline would shift the pieces.
    EXPECT_EQ(got.mid(0, args.size()), args);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(SearchPathTest, NamesWithShellSyntaxAreNeverRun) {
    const QString marker = root + "/pwned";
    WriteFile(first + "/recorder", kRecorder, true);
    // A name is looked up whole. recorder does exist on PATH, so splitting "recorder " + marker at
    // the blank would run it and create the marker.
    const QStringList names{"true; touch " + marker, "true && touch " + marker,
                            "$(touch " + marker + ")", "recorder " + marker,
                            "sh -c 'touch " + marker + "'"};
    for (const QString &name : names)
        EXPECT_FALSE(StartProgram(name, {}, ProgramWindowNormal)) << testutil::U8(name);
    QTest::qWait(200);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(SearchPathTest, FullPathsOnlyFromProgramFolderOrPath) {
    WriteFile(outside + "/recorder", kRecorder, true);
    WriteFile(first + "/recorder", kRecorder, true);
    WriteFile(first + "/plain", "#!/bin/sh\n", false);
    const QString record = root + "/record-full.txt";
    EXPECT_FALSE(StartProgram(outside + "/recorder", {record}));
    // The text begins with a PATH folder but leads to outside, so comparing the beginning of the
    // path as written is not enough.
    EXPECT_FALSE(StartProgram(first + "/../outside/recorder", {record}));
    EXPECT_FALSE(StartProgram(first + "/plain", {})); // not executable
    EXPECT_FALSE(StartProgram("plain", {}));
    EXPECT_TRUE(StartProgram(first + "/recorder", {record, "full"}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
}

} // namespace
