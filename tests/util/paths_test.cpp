// Splitting a path into folder and file name, with either separator.
#include "testutil.h"
#include "util/paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char *path;
    const char *directory;
    const char *fileName;
};

// Separators spelled out, so that the case names of "/" and "\\" differ.
void PrintTo(const PathCase &c, std::ostream *os) {
    if (!*c.path)
        *os << "no path";
    for (const char *p = c.path; *p; ++p) {
        if (*p == '/')
            *os << " slash ";
        else if (*p == '\\')
            *os << " backslash ";
        else
            *os << *p;
    }
}

class PathSplit : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathSplit, GivesFolderUpToTheLastSeparatorAndTheNameAfterIt) {
    const PathCase &c = GetParam();
    EXPECT_EQ(DirectoryOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.directory));
    EXPECT_EQ(FileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.fileName));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathSplit,
    ::testing::Values(PathCase{R"(C:\ICONS\BULB.ICO)", R"(C:\ICONS\)", "BULB.ICO"},
                      PathCase{"BULB.ICO", "", "BULB.ICO"}, PathCase{R"(C:\)", R"(C:\)", ""},
                      PathCase{R"(C:\ICONS\)", R"(C:\ICONS\)", ""}, PathCase{"", "", ""},
                      PathCase{"/usr/share/icons/bulb.ico", "/usr/share/icons/", "bulb.ico"},
                      // Saved on one platform, read on the other: the last
                      // separator of either kind splits.
                      PathCase{R"(/home/ann/old\ICONS\BULB.ICO)", R"(/home/ann/old\ICONS\)",
                               "BULB.ICO"},
                      PathCase{R"(C:\ICONS/bulb.ico)", R"(C:\ICONS/)", "bulb.ico"},
                      PathCase{"/", "/", ""}, PathCase{"C:BULB.ICO", "", "C:BULB.ICO"},
                      PathCase{"dir/ä ö.ico", "dir/", "ä ö.ico"}),
    testutil::PrintedName());

} // namespace
