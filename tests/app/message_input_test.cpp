// The message from standard input or a file: decoded as UTF-8 with bad bytes
// replaced, and read within its size cap from pipes, endless devices, files,
// folders and FIFOs without waiting on any of them.
#include "app/message_input.h"

#include <QFile>
#include <gtest/gtest.h>
#include <testutil.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using app::DecodeMessageBytes;

// The line breaks at the end of the message go, however many and of either kind, while blanks and
// leading empty lines stay. A leading byte order mark is dropped, and a zero byte is replaced like
// a bad one.
TEST(MessageBytes, DecodeAsUtf8WithReplacements) {
    const QString bad(QChar::ReplacementCharacter);
    // The bytes with a zero inside are built with an explicit length, because a plain literal
    // would end at the zero and test only "a".
    const std::pair<QByteArray, QString> cases[] = {
        {"text\n", "text"},
        {"two\r\nlines\r\n\r\n\n", "two\r\nlines"},
        {"\n\nfirst lines empty", "\n\nfirst lines empty"},
        {"  blanks stay  \n", "  blanks stay  "},
        {"\xEF\xBB\xBFwith a mark", "with a mark"},
        {"caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9")},
        {"caf\xE9 latin-1", "caf" + bad + " latin-1"},
        {QByteArray("a\0b", 3), "a" + bad + "b"},
        {"cut \xE2\x82", "cut " + bad + bad}, // each byte of a cut sequence
        {"", ""},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(testutil::U8(DecodeMessageBytes(bytes)), testutil::U8(text))
            << bytes.toStdString();
}

// Writes the bytes into a pipe from another thread and reads the other end.
app::MessageRead ReadThroughPipe(const QByteArray &bytes, qint64 maxBytes) {
    int fds[2];
    if (::pipe(fds) != 0) {
        // The function returns a value, so a fatal assertion cannot be used here. The failure is
        // recorded and an empty result goes back to the caller.
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // A pipe holds only a limited amount, so writing 300000 bytes on the reading thread would
    // block for good before the read began.
    std::thread writer([&] {
        qint64 done = 0;
        // One write may take only part of the bytes, so the loop goes on from where it stopped.
        // With no bytes it is skipped and the reader meets the end of the pipe at once.
        while (done < bytes.size()) {
            const ssize_t n =
                ::write(fds[1], bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                break; // the reader stopped early and closed its end
            done += n;
        }
        ::close(fds[1]);
    });
    app::MessageRead r =
        app::ReadMessageFromDescriptor(fds[0], maxBytes, QStringLiteral("standard input"));
    ::close(fds[0]);
    // Joined only after the reading end is closed: a writer still blocked on a full pipe would
    // otherwise never return.
    writer.join();
    return r;
}

TEST(MessageRead, StandardInputWithinItsCap) {
    const QByteArray big(300000, 'x'); // several reads of the pipe
    // The cap counts bytes before the final line break is removed: 300000 letters and one newline
    // fit 300001 exactly, and 300000 characters remain.
    const app::MessageRead whole = ReadThroughPipe(big + "\n", 300001);
    ASSERT_TRUE(whole.Ok()) << testutil::U8(whole.error);
    EXPECT_EQ(whole.text.size(), 300000);

    // One byte over the cap gives an error rather than a shortened message.
    const app::MessageRead over = ReadThroughPipe(big, 299999);
    EXPECT_EQ(testutil::U8(over.error),
              "the message on standard input is larger than 299999 bytes");

    const app::MessageRead empty = ReadThroughPipe({}, 10);
    EXPECT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.text.isEmpty());
}

// A pipe left non-blocking is waited on, not reported as unreadable.
TEST(MessageRead, ANonBlockingPipeIsWaitedOn) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    std::thread writer([&] {
        // The delay lets the reader reach the pipe while it is still empty, where a non-blocking
        // read fails at once instead of waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(::write(fds[1], "late\n", 5), 5);
        ::close(fds[1]);
    });
    const app::MessageRead r =
        app::ReadMessageFromDescriptor(fds[0], 100, QStringLiteral("standard input"));
    writer.join();
    ::close(fds[0]);
    EXPECT_TRUE(r.Ok()) << testutil::U8(r.error);
    EXPECT_EQ(testutil::U8(r.text), "late");
}

TEST(MessageRead, AnEndlessDeviceStopsAtTheCap) {
    // This device never reports an end, so nothing but the cap can finish the read.
    const int fd = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(fd, 0);
    const app::MessageRead r =
        app::ReadMessageFromDescriptor(fd, app::kMaxMessageBytes, QStringLiteral("standard input"));
    ::close(fd);
    EXPECT_EQ(testutil::U8(r.error), "the message on standard input is larger than 1048576 bytes");
}

TEST(MessageRead, AClosedDescriptorIsAnError) {
    const app::MessageRead r =
        app::ReadMessageFromDescriptor(-1, 10, QStringLiteral("standard input"));
    EXPECT_EQ(testutil::U8(r.error),
              "cannot read the message from standard input: Bad file descriptor");
}

TEST(MessageRead, FilesThroughTheBoundedReader) {
    const QString dir = testutil::ScratchDir("message_input");
    QFile good(dir + "/message.txt");
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("Line one\nLine two\n");
    good.close();
    QFile big(dir + "/big.txt");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte more than the limit of 100 passed below.
    big.write(QByteArray(101, 'x'));
    big.close();
    const QString fifo = dir + "/fifo";
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const app::MessageRead read = app::ReadMessageFromFile(dir + "/message.txt", 100);
    EXPECT_EQ(testutil::U8(read.text), "Line one\nLine two");
    // Pairs a path that must be refused with the last part of its error line; the rest of the line
    // is the same for each and names the path.
    struct Refused {
        QString path;
        std::string reason;
    };
    for (const Refused &c :
         {Refused{dir + "/missing.txt", "not found"},
          Refused{dir + "/big.txt", "larger than 100 bytes"}, Refused{fifo, "not a regular file"},
          Refused{dir, "not a regular file"}}) {
        const app::MessageRead r = app::ReadMessageFromFile(c.path, 100);
        EXPECT_EQ(testutil::U8(r.error),
                  "cannot read the message file " + testutil::U8(c.path) + ": " + c.reason);
    }
}

} // namespace
