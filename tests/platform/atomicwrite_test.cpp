// The writer every file of the program goes through: a failure at any step
// leaves the old file as it was and no temporary file behind; a link is
// written through only to a regular file; a failure is reported once.
#include "platform/boundedfile.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::LinkPolicy;
using platform::WriteFileAtomically;
using platform::WriteResult;
using platform::WriteStep;

namespace {

// An unreadable file comes back as "<missing>" and an empty one as no bytes, so the comparisons in
// the tests can tell the two apart.
QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes in place with QFile rather than through the writer under test, so a fault set in the
// fixture can't spoil the setup. A failed ASSERT returns only from this helper; the calling test
// goes on.
void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Hidden and System bring in dot files, pipes and dangling links, so a leftover temporary file
// with a hidden name would still show. QDir sorts by name unless told otherwise, which lets tests
// compare with a fixed list.
QStringList Entries(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// Installs a fault hook and a failure handler for one test, and counts reports.
class WriterFixture : public ::testing::Test {
  protected:
    // Both setters hand back what was installed before, which is kept for TearDown.
    void SetUp() override {
        oldHandler_ = platform::SetWriteFailureHandler(
            [this](const WriteResult &failure) { reports.push_back(failure); });
        oldHook_ = platform::SetWriteFaultHookForTesting(
            [this](WriteStep step) { return step == faultStep ? faultCode : 0; });
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        QString name = QString::fromLatin1(info->test_suite_name()) + "." + info->name();
        // Names of parameterized tests contain slashes, which would make nested folders:
        // "Steps/WriteFault" becomes "Steps_WriteFault".
        name.replace('/', '_');
        dir = testutil::ScratchDir("atomic/" + name);
        file = dir + "/file.ini";
    }
    // The installed lambdas capture this fixture, so they must be replaced before it is destroyed.
    void TearDown() override {
        platform::SetWriteFaultHookForTesting(std::move(oldHook_));
        platform::SetWriteFailureHandler(std::move(oldHandler_));
    }

    QString dir, file;
    std::optional<WriteStep> faultStep;
    int faultCode = 0;
    std::vector<WriteResult> reports;

  private:
    platform::WriteFailureHandler oldHandler_;
    platform::WriteFaultHook oldHook_;
};

struct FaultCase {
    const char *name;
    WriteStep step;
    int code;
};

const FaultCase kFaults[] = {
    {"no_room_for_the_temporary_file", WriteStep::Create, ENOSPC},
    {"disk_full_while_writing", WriteStep::Write, ENOSPC},
    {"quota_exceeded_while_writing", WriteStep::Write, EDQUOT},
    {"flush_fails", WriteStep::Flush, EIO},
    {"close_reports_a_delayed_error", WriteStep::Close, EIO},
    {"rename_fails", WriteStep::Rename, EXDEV},
};

// WriterFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class WriteFault : public WriterFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WriteFault, LeavesTheOldFileAndNoTemporaryFile) {
    const QByteArray old = "[Window]\r\nLeft=1\r\n";
    Write(file, old);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    faultStep = GetParam().step;
    faultCode = GetParam().code;

    const WriteResult result = WriteFileAtomically(file, QByteArray(100000, 'x'));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.step, GetParam().step);
    EXPECT_EQ(result.code, GetParam().code);
    EXPECT_EQ(result.path, file);
    EXPECT_EQ(result.reason, QString::fromLocal8Bit(std::strerror(GetParam().code)));
    EXPECT_EQ(Read(file), old);
    EXPECT_EQ(Entries(dir), QStringList({"file.ini"}));
    // ASSERT, not EXPECT, because the next line indexes the first report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].step, GetParam().step);

    // The same failure again is the same episode: nobody is told twice.
    EXPECT_FALSE(WriteFileAtomically(file, "new").Ok());
    EXPECT_EQ(reports.size(), 1u);
    // Once the disk has room again the write goes through and keeps the mode;
    // the next failure is a new episode.
    faultStep.reset();
    // This success is what ends the episode: without it the failure below would add no second
    // report.
    ASSERT_TRUE(WriteFileAtomically(file, "new").Ok());
    EXPECT_EQ(Read(file), "new");
    // Qt writes permissions in hex digits, so mode 0640 reads as 0x0640. The mask drops the
    // separate owner digit above it: 0x6640 & 0x0777 gives 0x0640.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x0777, QFileDevice::Permissions(0x0640));
    // faultCode still holds the case's error, so setting the step alone brings the fault back.
    faultStep = GetParam().step;
    EXPECT_FALSE(WriteFileAtomically(file, "newer").Ok());
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Read(file), "new");
}

INSTANTIATE_TEST_SUITE_P(Steps, WriteFault, ::testing::ValuesIn(kFaults),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(WriterFixture, AMissingFileIsCreatedAndAFailureCreatesNothing) {
    faultStep = WriteStep::Write;
    faultCode = ENOSPC;
    EXPECT_FALSE(WriteFileAtomically(file, "abc").Ok());
    EXPECT_TRUE(Entries(dir).isEmpty());
    faultStep.reset();
    EXPECT_TRUE(WriteFileAtomically(file, "abc").Ok());
    EXPECT_EQ(Read(file), "abc");
    EXPECT_TRUE(WriteFileAtomically(file, {}).Ok()) << "an empty file is a file too";
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // Parent folders are not created on the way; the write fails instead.
    EXPECT_FALSE(WriteFileAtomically(dir + "/no/such/folder.ini", "abc").Ok());
}

// What a name may be, and what each policy does with it.
struct NameCase {
    const char *name;
    // Makes the name `file` in dir (and whatever it points to).
    void (*make)(const QString &dir, const QString &file);
    bool writtenWhenFollowing; // LinkPolicy::ReplaceTarget
};

// The target is stored as given and need not exist. A relative one such as "target" is resolved
// from the link's own folder, not from the working directory.
void LinkTo(const QString &target, const QString &link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

const NameCase kNames[] = {
    {"plain_file", [](const QString &, const QString &f) { Write(f, "old"); }, true},
    {"link_to_a_regular_file",
     [](const QString &d, const QString &f) {
         Write(d + "/target", "old");
         LinkTo("target", f);
     },
     true},
    {"dangling_link", [](const QString &, const QString &f) { LinkTo("nowhere", f); }, false},
    {"link_loop",
     [](const QString &d, const QString &f) {
         // The first link dangles until the second one closes the circle: other leads to file.ini,
         // and file.ini back to other.
         LinkTo(f, d + "/other");
         LinkTo(d + "/other", f);
     },
     false},
    {"link_to_a_folder",
     [](const QString &d, const QString &f) {
         QDir().mkdir(d + "/folder");
         LinkTo("folder", f);
     },
     false},
    {"link_to_a_pipe",
     [](const QString &d, const QString &f) {
         // Opening a pipe for plain writing blocks until a reader appears, so a writer that opened
         // it would hang here rather than fail.
         ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600), 0);
         LinkTo("pipe", f);
     },
     false},
    {"folder", [](const QString &, const QString &f) { QDir().mkdir(f); }, false},
};

class OddName : public WriterFixture, public ::testing::WithParamInterface<NameCase> {
  protected:
    // Every entry with what it is: link text, "dir", "fifo" or the bytes.
    QStringList Snapshot() const {
        QStringList out;
        for (const QString &name : Entries(dir)) {
            const QFileInfo info(dir + "/" + name);
            QString what;
            // Links are tested first because isDir() and isFile() follow them: a link to a folder
            // would otherwise read as "dir". A pipe ends up as "special" and is not opened, since
            // reading it could block.
            if (info.isSymLink())
                what = "-> " + info.symLinkTarget();
            else if (info.isDir())
                what = "dir";
            else if (!info.isFile())
                what = "special";
            else
                what = QString::fromUtf8(Read(info.filePath()));
            out << name + ": " + what;
        }
        return out;
    }
};

TEST_P(OddName, IsWrittenOnlyWhenItLeadsToARegularFile) {
    GetParam().make(dir, file);
    // Serves both halves of the test. A name that isn't a plain file must survive the first write
    // unchanged, so the same snapshot still holds for the second.
    const QStringList before = Snapshot();

    // A name that must be a plain file of its own: only the plain file is written.
    const WriteResult plain = WriteFileAtomically(file, "new", LinkPolicy::PlainFileOnly);
    const bool isPlain = std::string(GetParam().name) == "plain_file";
    EXPECT_EQ(plain.Ok(), isPlain);
    if (!isPlain) {
        EXPECT_EQ(Snapshot(), before) << "nothing is replaced, created or left behind";
        EXPECT_FALSE(plain.reason.isEmpty());
    }

    const WriteResult followed = WriteFileAtomically(file, "new", LinkPolicy::ReplaceTarget);
    EXPECT_EQ(followed.Ok(), GetParam().writtenWhenFollowing) << followed.reason.toStdString();
    if (followed.Ok()) {
        // Read() follows links, so for the link case this is the content of the target.
        EXPECT_EQ(Read(file), "new");
    } else {
        EXPECT_EQ(Snapshot(), before);
    }
}

// No policy is passed, so this also holds the default to following links. The final listing shows
// that no temporary file stays beside the link or its target.
TEST_F(WriterFixture, ALinkStaysALinkAndItsTargetIsReplaced) {
    Write(dir + "/target", "old");
    LinkTo("target", file);
    ASSERT_TRUE(WriteFileAtomically(file, "new").Ok());
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(Read(dir + "/target"), "new");
    EXPECT_EQ(Entries(dir), QStringList({"file.ini", "target"}));
}

INSTANTIATE_TEST_SUITE_P(Names, OddName, ::testing::ValuesIn(kNames),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
