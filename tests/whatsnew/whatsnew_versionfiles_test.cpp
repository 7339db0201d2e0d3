// The developer's version files MsgVer.Txt and MsgVerDt.Txt: kept up to date
// in developer mode only, rewritten only when they differ.
#include "settings/settingsfile.h"
#include "testutil.h"
#include "whatsnew/versionfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using testutil::U8;

QByteArray Bytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Replaces whatever the file held. A failed ASSERT_TRUE leaves only this helper, not the test that
// called it. The file is closed on return, so the bytes are on hand for the next reader.
void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(VersionFiles, KeptUpToDateInDeveloperModeOnly) {
    const QByteArray version = "3.04\r\n", date = "June 1995\r\n";
    struct Case {
        const char *name;
        bool developer;
        const char *verBefore; // nullptr: no file
        const char *dateBefore;
        // The whole bytes expected afterwards, not just the first line, so a kept file must also
        // keep its own line ends and its further lines.
        QByteArray verAfter, dateAfter;
    } cases[] = {
        {"missing files are written", true, nullptr, nullptr, version, date},
        {"stale files are replaced", true, "3.03\r\n", "May 1995", version, date},
        {"a first line without a line end counts", true, "3.04", "June 1995", "3.04", "June 1995"},
        {"only the first line counts", true, "3.04\nold notes\n", "x\r\n", "3.04\nold notes\n",
         date},
        {"outside developer mode nothing is written", false, nullptr, "May 1995", "<none>",
         "May 1995"},
        {"outside developer mode stale files stay", false, "3.03\r\n", nullptr, "3.03\r\n",
         "<none>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder name and rely on starting empty: the fifth expects no
        // MsgVer.Txt although the fourth left one behind. The slash is added because file names
        // are appended directly.
        const QString folder = testutil::ScratchDir(QStringLiteral("versionfiles")) + '/';
        if (c.verBefore)
            Write(folder + "MsgVer.Txt", c.verBefore);
        if (c.dateBefore)
            Write(folder + "MsgVerDt.Txt", c.dateBefore);
        // The two files are judged apart. In the fourth case the first line "3.04" matches, so
        // MsgVer.Txt keeps its old notes, while "x" differs and MsgVerDt.Txt becomes "June
        // 1995\r\n".
        RecordVersionFiles(folder, c.developer);
        EXPECT_EQ(Bytes(folder + "MsgVer.Txt"), c.verAfter);
        EXPECT_EQ(Bytes(folder + "MsgVerDt.Txt"), c.dateAfter);
        // Nothing else is left in the folder (no temporary file).
        EXPECT_LE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(VersionFiles, AFileThatMatchesIsNotTouchedAndAFolderInThePlaceIsLeftAlone) {
    const QString folder = testutil::ScratchDir(QStringLiteral("versionfiles_kept")) + '/';
    Write(folder + "MsgVer.Txt", "3.04\r\n");
    QFile::setPermissions(folder + "MsgVer.Txt", QFileDevice::ReadOwner); // a write would fail
    // Taken after the permission change and just before the call, so that a rewrite with the very
    // same bytes can still show up as a newer time.
    const QDateTime written = QFileInfo(folder + "MsgVer.Txt").lastModified();
    ASSERT_TRUE(QDir(folder).mkdir("MsgVerDt.Txt"));
    RecordVersionFiles(folder, true);
    EXPECT_EQ(Bytes(folder + "MsgVer.Txt"), "3.04\r\n");
    EXPECT_EQ(QFileInfo(folder + "MsgVer.Txt").lastModified(), written);
    EXPECT_TRUE(QFileInfo(folder + "MsgVerDt.Txt").isDir());
    // Gives the write permission back, so that a later run can replace the file in the same
    // scratch folder.
    QFile::setPermissions(folder + "MsgVer.Txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A version file's name that is a symbolic link: the link and whatever it
// leads to stay exactly as they were, stale or not.
TEST(VersionFiles, ALinkInThePlaceIsNeverWrittenThrough) {
    struct Case {
        const char *name;
        // "MsgVer.Txt" as the target makes the link point at itself, which is the loop case.
        const char *target;      // the link's text, relative to the folder
        const char *targetBytes; // nullptr: nothing there
    } cases[] = {
        {"link to a stale regular file", "elsewhere.txt", "keep me\r\n"},
        {"link to a current regular file", "elsewhere.txt", "3.04\r\n"},
        {"dangling link", "nowhere.txt", nullptr},
        {"link loop", "MsgVer.Txt", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testutil::ScratchDir(QStringLiteral("versionfiles_link")) + '/';
        if (c.targetBytes)
            Write(folder + c.target, c.targetBytes);
        // The relative text is stored in the link and resolved from the link's folder, not from
        // the working directory.
        ASSERT_TRUE(QFile::link(c.target, folder + "MsgVer.Txt"));
        RecordVersionFiles(folder, true);
        EXPECT_TRUE(QFileInfo(folder + "MsgVer.Txt").isSymLink());
        // symLinkTarget() gives an absolute path, so the target is made absolute too.
        // absoluteFilePath() does not follow links, which lets the loop case compare as well.
        EXPECT_EQ(QFileInfo(folder + "MsgVer.Txt").symLinkTarget(),
                  QFileInfo(folder + c.target).absoluteFilePath());
        // Without a target, nothing may have been created through the link. In the loop case the
        // target's name is the link's own, so the second half of the condition keeps that case
        // from failing here.
        if (c.targetBytes)
            EXPECT_EQ(Bytes(folder + c.target), c.targetBytes);
        else
            EXPECT_FALSE(QFileInfo::exists(folder + c.target) && QString(c.target) != "MsgVer.Txt");
        // The other file, a plain one, is still kept up to date.
        EXPECT_EQ(Bytes(folder + "MsgVerDt.Txt"), "June 1995\r\n");
    }
}

TEST(VersionFiles, ReadsTheFirstLine) {
    const QString folder = testutil::ScratchDir(QStringLiteral("versionfiles_read")) + '/';
    // Starts as true so that the missing file has to clear it; the second read then has to set it
    // again.
    bool found = true;
    EXPECT_EQ(ReadFirstLine(folder + "none", found), QString());
    EXPECT_FALSE(found);
    // A carriage return alone ends the line too, so "rest" is not part of the result.
    Write(folder + "a", "2.80\rrest");
    EXPECT_EQ(ReadFirstLine(folder + "a", found), "2.80");
    EXPECT_TRUE(found);
}

} // namespace
