// The one look-up that ignores letter case: exact parts first, the kinds of
// entry each caller takes, and names as bytes.
#include "platform/boundedfile.h"
#include "platform/pathlookup.h"

#include "common/testutil.h"

#include <QDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Names and link targets are bytes, so that one that is not UTF-8 is made
// and asked for exactly.
void MakeFile(const QByteArray &path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

class PathLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testutil::ScratchDir("pathlookup");
        const QByteArray r = NativePath(root_);
        for (const char *folder :
             {"/Folder", "/Folder/Sub", "/Kinds", "/Kinds/Dir", "/Note.txt", "/DOCS"})
            ASSERT_EQ(0, ::mkdir(r + folder, 0700)) << folder;
        for (const char *file : {"/Exact.txt", "/Folder/Sub/Deep.txt", "/BOTH.TXT", "/Both.txt",
                                 "/NOTE.TXT", "/docs", "/DOCS/a.txt", "/Caf\xe9.txt"})
            MakeFile(r + file);
        ASSERT_EQ(0, ::mkfifo(r + "/Kinds/Pipe", 0600));
        ASSERT_EQ(0, ::symlink("missing", r + "/Kinds/Dangling"));
        ASSERT_EQ(0, ::symlink("Loop", r + "/Kinds/Loop"));
        ASSERT_EQ(0, ::symlink("../Exact.txt", r + "/Kinds/ToFile"));
    }
    QString root_;
};

TEST_F(PathLookupTest, FindsEachPartExactFirstThenIgnoringCase) {
    constexpr EntryKind kFile = EntryKind::RegularFile, kExisting = EntryKind::Existing,
                        kAny = EntryKind::AnyName;
    const struct {
        const char *name; // asked for, under the fixture folder
        EntryKind kind;
        const char *found; // under the fixture folder; nullptr: nothing
    } cases[] = {
        {"Exact.txt", kFile, "Exact.txt"},
        {"EXACT.TXT", kFile, "Exact.txt"},
        {"folder/SUB/deep.TXT", kFile, "Folder/Sub/Deep.txt"},
        {"Folder//Sub/./Deep.txt", kFile, "Folder/Sub/./Deep.txt"},
        {"Folder/../EXACT.TXT", kFile, "Folder/../Exact.txt"},
        // The exact name wins; among others the first in a fixed order.
        {"Both.txt", kFile, "Both.txt"},
        {"both.txt", kFile, "BOTH.TXT"},
        // A part as written of the wrong kind gives way to one of the right kind.
        {"Note.txt", kFile, "NOTE.TXT"},
        {"Note.txt", kExisting, "Note.txt"},
        {"docs/A.TXT", kFile, "DOCS/a.txt"},
        // The kinds of entry.
        {"kinds/pipe", kFile, nullptr},
        {"kinds/pipe", kExisting, "Kinds/Pipe"},
        {"kinds/dir", kFile, nullptr},
        {"kinds/dir", kExisting, "Kinds/Dir"},
        {"kinds/tofile", kFile, "Kinds/ToFile"},
        {"kinds/dangling", kExisting, nullptr},
        {"kinds/dangling", kAny, "Kinds/Dangling"},
        {"kinds/loop", kExisting, nullptr},
        {"kinds/loop", kAny, "Kinds/Loop"},
        // Names that are not UTF-8 are matched as their bytes.
        {"Caf\xe9.txt", kFile, "Caf\xe9.txt"},
        {"CAF\xe9.TXT", kFile, "Caf\xe9.txt"},
        // Nothing to find.
        {"Missing.txt", kAny, nullptr},
        {"Exact.txt/x", kAny, nullptr},
        {"Missing/Exact.txt", kAny, nullptr},
        {"", kAny, nullptr},
        {"..", kFile, nullptr},
    };
    for (const auto &c : cases) {
        const QString found = FindIgnoringCase(root_, PathFromArgument(c.name), c.kind);
        const QString expected = c.found ? JoinPath(root_, PathFromArgument(c.found)) : QString();
        EXPECT_EQ(NativePath(expected), NativePath(found))
            << c.name << " as kind " << static_cast<int>(c.kind);
    }
}

TEST_F(PathLookupTest, AbsoluteNamesFromTheRootRelativeOnesFromTheCurrentFolder) {
    // An absolute name leaves the folder unused, and every part of it may
    // differ in case, the fixture folder's own parts too.
    EXPECT_EQ(root_ + "/Exact.txt",
              FindIgnoringCase("/nowhere", root_.toUpper() + "/exact.txt", EntryKind::RegularFile));
    EXPECT_TRUE(FindIgnoringCase(QString(), "/", EntryKind::AnyName).isEmpty());

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_ + "/Folder"));
    EXPECT_EQ(CurrentFolder() + "/Sub/Deep.txt",
              FindIgnoringCase(QString(), "SUB/DEEP.TXT", EntryKind::RegularFile));
    QDir::setCurrent(before);
}

} // namespace
