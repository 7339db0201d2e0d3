// The reader every outside file goes through: what it refuses, and how it
// bounds what it accepts.
#include "platform/boundedfile.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::BoundedRead;
using platform::OverLimit;
using platform::ReadBoundedFile;
using platform::ReadError;

namespace {

// Checks that a read under a byte limit ends either in the expected error or in the expected
// bytes. A table of path makers drives one parameterized test for the refusals, and separate tests
// cover the limit itself, a file of 300 KiB and names that are not UTF-8. Each test works in a
// folder from ScratchDir. Files written by this helper are closed when its QFile goes out of
// scope, so their data has left Qt's buffer before the reader opens them.
QString WriteFile(const QString &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The name also becomes the test's name suffix, so it must still differ from the other rows once
// its punctuation and spaces have turned into underscores.
struct RefusalCase {
    const char *name;
    // Makes the path in the scratch folder (or names a system one); empty to skip.
    QString (*make)(const QString &dir);
    ReadError expected;
};

// The makers are plain function pointers, so their lambdas cannot capture and get the folder as an
// argument. They run inside the test body, not when this table is built, so files, links and pipes
// appear only for the row under test.
const RefusalCase kRefusals[] = {
    {"missing", [](const QString &dir) { return dir + "/absent.ini"; }, ReadError::NotFound},
    {"missing folder on the way", [](const QString &dir) { return dir + "/no/such.ini"; },
     ReadError::NotFound},
    {"folder", [](const QString &dir) { return dir; }, ReadError::NotRegular},
    {"named pipe without a writer",
     [](const QString &dir) {
         const QString path = dir + "/fifo";
         // Opening a pipe for reading normally waits for a writer, and none comes here. A reader
         // that opened it the plain way would hang the test rather than fail it.
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     ReadError::NotRegular},
    {"endless device", [](const QString &) { return QStringLiteral("/dev/zero"); },
     ReadError::NotRegular},
    {"proc file claiming a huge size",
     [](const QString &) { return QStringLiteral("/proc/self/pagemap"); }, ReadError::PseudoFile},
    {"proc file that blocks",
     [](const QString &) {
         return QFileInfo::exists("/proc/kmsg") ? QStringLiteral("/proc/kmsg") : QString();
     },
     ReadError::PseudoFile},
    {"symbolic link loop",
     [](const QString &dir) {
         // Each link names the other, so following either one never arrives at a file. The first
         // call can name a target that does not exist yet, because a symbolic link only stores the
         // path.
         const QString a = dir + "/a", b = dir + "/b";
         EXPECT_TRUE(QFile::link(a, b));
         EXPECT_TRUE(QFile::link(b, a));
         return a;
     },
     ReadError::SymlinkLoop},
    {"unreadable for this user",
     [](const QString &dir) {
         if (::geteuid() == 0)
             return QString(); // root reads everything
         const QString path = WriteFile(dir, "secret", "x");
         // This replaces the whole permission set, leaving the owner write access only, so an open
         // for reading is denied.
         QFile::setPermissions(path, QFile::WriteOwner);
         return path;
     },
     ReadError::NoPermission},
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsReportedWithoutBlockingOrReading) {
    const QString dir = testutil::ScratchDir("bounded-refusal");
    const QString path = GetParam().make(dir);
    if (path.isEmpty())
        GTEST_SKIP() << "not available on this machine";
    const BoundedRead read = ReadBoundedFile(path, 1024);
    EXPECT_EQ(read.error, GetParam().expected);
    // A refusal must not hand out partial data, and it must have a text to show.
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_FALSE(platform::ReadErrorText(read.error).isEmpty());
}

// Googletest accepts only letters, digits and underscores in a suffix, so "proc file that blocks"
// becomes "proc_file_that_blocks".
INSTANTIATE_TEST_SUITE_P(Paths, Refusal, ::testing::ValuesIn(kRefusals), [](const auto &caseInfo) {
    std::string name = caseInfo.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(BoundedFile, CapIsEnforcedOnTheBytesRead) {
    const QString dir = testutil::ScratchDir("bounded-cap");
    const QByteArray ten("0123456789");
    const QString path = WriteFile(dir, "ten", ten);

    struct Case {
        qint64 cap;
        OverLimit mode;
        ReadError error;
        QByteArray bytes;
        bool truncated;
    };
    // The file holds 10 bytes, so a cap of 10 still fits and 9 is one short. Refuse then gives
    // TooLarge and no bytes, while Truncate succeeds with the first 9 and sets the flag. A cap of
    // 0 with Truncate is also a success, with nothing read.
    const Case cases[] = {
        {10, OverLimit::Refuse, ReadError::None, ten, false},
        {100, OverLimit::Refuse, ReadError::None, ten, false},
        {9, OverLimit::Refuse, ReadError::TooLarge, {}, false},
        {9, OverLimit::Truncate, ReadError::None, "012345678", true},
        {0, OverLimit::Truncate, ReadError::None, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cap);
        const BoundedRead read = ReadBoundedFile(path, c.cap, c.mode);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.truncated, c.truncated);
    }
    EXPECT_EQ(ReadBoundedFile(WriteFile(dir, "empty", {}), 10).bytes, QByteArray());
    EXPECT_EQ(platform::ReadErrorText(ReadError::TooLarge, 9), "larger than 9 bytes");
}

TEST(BoundedFile, FileLargerThanOneChunkIsReadWhole) {
    const QString dir = testutil::ScratchDir("bounded-large");
    QByteArray bytes(300 * 1024, 'x');
    // The last of the 307200 bytes differs from the rest, so a lost or misplaced tail shows up.
    // The cap equals the size exactly.
    bytes[bytes.size() - 1] = 'y';
    const BoundedRead read = ReadBoundedFile(WriteFile(dir, "big", bytes), bytes.size());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.bytes, bytes);
}

TEST(BoundedFile, NamesThatAreNotUtf8KeepTheirBytes) {
    const QString dir = testutil::ScratchDir("bounded-names");
    // E9 starts a sequence that a space cannot continue, FF never occurs in UTF-8, and 80 is a
    // continuation byte on its own. C3 A9 is a valid é. The characters after the escapes are no
    // hex digits, so each escape ends where it should.
    const QByteArray raw = QFile::encodeName(dir) + "/caf\xe9 \xff\x80 ok\xc3\xa9.ini";
    {
        // fopen takes the raw bytes as they are. Creating the file through a QString would already
        // depend on the conversion being tested.
        FILE *f = std::fopen(raw.constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("[S]\n", f);
        std::fclose(f);
    }
    const QString path = platform::PathFromArgument(raw.constData());
    // The QString has to carry the invalid bytes in some form that NativePath can turn back, or
    // the file could not be opened by this path.
    EXPECT_EQ(platform::NativePath(path), raw);
    EXPECT_TRUE(path.endsWith(u" ok\u00e9.ini")) << "valid UTF-8 stays readable text";
    const BoundedRead read = ReadBoundedFile(path, 100);
    ASSERT_TRUE(read.Ok()) << platform::ReadErrorText(read.error).toStdString();
    EXPECT_EQ(read.bytes, "[S]\n");

    // Valid UTF-8 names are the plain text either way.
    EXPECT_EQ(platform::PathFromArgument("/tmp/caf\xc3\xa9"), u"/tmp/caf\u00e9");
    EXPECT_EQ(platform::NativePath(u"/tmp/caf\u00e9"_qs), "/tmp/caf\xc3\xa9");
}

} // namespace
