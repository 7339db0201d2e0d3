// Files that cannot be written or read: the program keeps running, reports the
// failure, and the old file stays as it was. Also where the file goes then.
#include "platform/boundedfile.h"
#include "settings/previewsection.h"
#include "settings/settingsfile.h"
#include "settings_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <optional>
#include <set>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Permission bits do not stop the superuser, so a test running as root drops
// to the "nobody" user for the duration, which they do stop.
class Unprivileged {
  public:
    Unprivileged() {
        if (geteuid() != 0) {
            ok_ = true;
            return;
        }
        dropped_ = setegid(65534) == 0 && seteuid(65534) == 0;
        ok_ = dropped_;
    }
    ~Unprivileged() {
        if (dropped_) {
            [[maybe_unused]] int a = seteuid(0);
            [[maybe_unused]] int b = setegid(0);
        }
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false, dropped_ = false;
};

// Sets (or, given nothing, removes) an environment variable until the end of the scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char *name, std::optional<QByteArray> value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char *name_;
    QByteArray old_;
    bool had_;
};

// Whether every folder on the way to path lets other users through: the user
// a test switches to is one of them.
bool ReachableByOthers(const QString &path) {
    for (QString p = QDir(path).absolutePath(); !p.isEmpty(); p = QFileInfo(p).path()) {
        struct stat st {};
        if (::stat(QFile::encodeName(p).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        if (p == u"/")
            break;
    }
    return true;
}

class SettingsFailure : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (geteuid() != 0)
            return;
        // The scratch folder lies in the build folder, which may sit in a folder
        // only its owner can open (a home folder of mode 0700, a `mktemp -d`):
        // the switched user gets a folder of its own where it can reach it.
        for (const QString &base : {QDir::tempPath(), QStringLiteral("/tmp")}) {
            if (!ReachableByOthers(base))
                continue;
            reachable_.emplace(base + "/wendrel-settings-XXXXXX");
            if (!reachable_->isValid())
                continue;
            ::chmod(QFile::encodeName(reachable_->path()).constData(), 0755);
            dir = reachable_->path();
            file = dir + "/Wendrel.ini";
            return;
        }
    }
    void TearDown() override {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadOther | QFile::ExeOther);
        SettingsTest::TearDown();
    }
    std::optional<QTemporaryDir> reachable_;
    QStringList Entries() const {
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Every path under folder, hidden ones included, relative to it.
    static QStringList TreeOf(const QString &folder) {
        QStringList out;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }
    void MakeFolderReadOnly() {
        ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::ExeOther));
    }
};

TEST_F(SettingsFailure, ReadOnlyFolderKeepsTheOldFile) {
    WriteLines({"; mine", "[Saved Message and Title]", "QRV_Message=+++old+++"});
    const QByteArray before = Bytes();
    MakeFolderReadOnly();
    Unprivileged as;
    if (!as.ok())
        GTEST_SKIP() << "cannot drop privileges";

    WizardState state;
    state.message = "new";
    EXPECT_FALSE(WriteIniValue("Preferences", "Output to Clipboard", "False", file));
    EXPECT_FALSE(SaveAllSettings(file, state));
    EXPECT_FALSE(SaveSettingsAtExit(file, state));
    EXPECT_FALSE(SaveWhatsNewChoice(file, false));
    EXPECT_FALSE(CreateSettingsFile(dir + "/Other.ini"));
    ReadPreferences(file, state); // survives; the file exists, nothing to create
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Entries(), QStringList({"Wendrel.ini"}));

    WizardState back;
    EXPECT_TRUE(LoadAllSettings(file, back));
    EXPECT_EQ(back.message, "old");
}

TEST_F(SettingsFailure, FolderWhereTheFileShouldBe) {
    ASSERT_TRUE(QDir().mkdir(file));
    WizardState state;
    state.message = "kept in memory";
    ReadPreferences(file, state);
    EXPECT_FALSE(CreateSettingsFile(file));
    EXPECT_FALSE(LoadAllSettings(file, state));
    EXPECT_EQ(state.message, "kept in memory");
    EXPECT_FALSE(SaveAllSettings(file, state));
    EXPECT_FALSE(SaveSettingsAtExit(file, state));
    EXPECT_TRUE(WhatsNewWanted(file));
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(Entries(), QStringList({"Wendrel.ini"}));
}

// A named pipe where the file should be would block the first read for ever
// (and a device such as /dev/zero never ends): only a regular file is read.
TEST_F(SettingsFailure, PipeWhereTheFileShouldBe) {
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    auto load = std::async(std::launch::async, [this] {
        WizardState state;
        state.message = "kept in memory";
        ReadPreferences(file, state);
        const bool loaded = LoadAllSettings(file, state);
        return std::make_pair(loaded, state.message);
    });
    if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "reading the pipe blocked";
        // Unblock the reader: a writer that opens and closes gives it an end of file.
        while (load.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const int fd = open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
        }
        return;
    }
    const auto [loaded, message] = load.get();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(message, "kept in memory");
    EXPECT_FALSE(CreateSettingsFile(file));
    EXPECT_FALSE(SaveAllSettings(file, WizardState()));
    EXPECT_FALSE(WriteIniValue("Preferences", "Output to Clipboard", "False", file));
    EXPECT_TRUE(QFileInfo(file).exists() && !QFileInfo(file).isFile()); // still the pipe
    EXPECT_EQ(
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList({"Wendrel.ini"}));
    // Where the program looks for its file, a pipe counts as a folder in the way.
    EXPECT_EQ(ResolveSettingsFile(dir + "/", dir + "/config/"), dir + "/config/Wendrel.ini");
}

// Files that never end, block, loop or are too large: each is refused with its
// reason, at once, and never replaced by a save.
TEST_F(SettingsFailure, FilesThatNeverEndBlockLoopOrAreTooLargeAreRefused) {
    using platform::ReadError;
    const QString loop = dir + "/loop.ini", fifo = dir + "/fifo.ini", huge = dir + "/huge.ini";
    ASSERT_TRUE(QFile::link(dir + "/loop2.ini", loop));
    ASSERT_TRUE(QFile::link(loop, dir + "/loop2.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Blank lines just past the cap: read whole, they once took 87 bytes of memory each.
    WriteBytesTo(huge, QByteArray(settings::kMaxSettingsFileBytes + 1, '\n'));
    const struct {
        QString path;
        std::set<ReadError> errors;
    } cases[] = {
        {"/proc/self/pagemap", {ReadError::PseudoFile}}, // claims to be a regular file, never ends
        {"/proc/kmsg", {ReadError::PseudoFile, ReadError::NoPermission}}, // blocks when opened
        {loop, {ReadError::SymlinkLoop}},
        {fifo, {ReadError::NotRegular}},
        {"/dev/zero", {ReadError::NotRegular}},
        {huge, {ReadError::TooLarge}},
    };
    auto run = std::async(std::launch::async, [&] {
        for (const auto &c : cases) {
            if (c.path.startsWith("/proc/") && !QFileInfo::exists(c.path))
                continue;
            settings::IniDocument doc;
            ReadError why = ReadError::None;
            EXPECT_EQ(settings::LoadIniFile(c.path, doc, &why), settings::IniLoadResult::Unreadable)
                << c.path.toStdString();
            EXPECT_TRUE(c.errors.count(why))
                << c.path.toStdString() << ": " << platform::ReadErrorText(why).toStdString();
            EXPECT_EQ(doc.LineCount(), 0);
        }
    });
    if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "a read blocked or did not end";
        std::_Exit(1); // the reader cannot be stopped from here
    }
    run.get();
    EXPECT_FALSE(SaveAllSettings(huge, WizardState()));
    EXPECT_FALSE(WriteIniValue("A", "k", "1", huge));
    EXPECT_EQ(QFileInfo(huge).size(), settings::kMaxSettingsFileBytes + 1);
}

TEST_F(SettingsFailure, AFileOfExactlyTheCapIsRead) {
    const QByteArray head = "[A]\r\nk=";
    WriteBytes(head + QByteArray(settings::kMaxSettingsFileBytes - head.size(), 'x'));
    settings::IniDocument doc;
    ASSERT_EQ(settings::LoadIniFile(file, doc), settings::IniLoadResult::Loaded);
    EXPECT_EQ(doc.Value("A", "k").value_or("").size(),
              settings::kMaxSettingsFileBytes - head.size());
}

TEST_F(SettingsFailure, MissingFileIsCreatedByTheWrites) {
    WizardState state;
    EXPECT_FALSE(LoadAllSettings(file, state));
    EXPECT_TRUE(WhatsNewWanted(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(SaveAllSettings(file, state));
    EXPECT_TRUE(LoadAllSettings(file, state));
}

TEST_F(SettingsFailure, FullDiskKeepsTheOldFile) {
    WriteLines({"[Saved Message and Title]", "QRV_Message=+++old+++"});
    const QByteArray before = Bytes();
    WizardState state;
    state.message = QString(20000, 'x');
    // A file-size limit makes the write fail as a full disk does.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveAllSettings(file, state);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Entries(), QStringList({"Wendrel.ini"}));
}

// A real small file system, filled to the last byte: every write of the
// settings file fails, the file keeps its bytes, no temporary file stays, the
// failure is reported once, and once there is room again the save goes through.
class FullFileSystem : public SettingsFailure {
  protected:
    void SetUp() override {
        SettingsFailure::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root; the writer's injected "
                            "failures cover the same steps";
        mount = dir + "/small";
        ASSERT_TRUE(QDir().mkpath(mount));
        if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
        oldHandler = platform::SetWriteFailureHandler(
            [this](const platform::WriteResult &failure) { reports.push_back(failure); });
    }
    void TearDown() override {
        if (mounted) {
            platform::SetWriteFailureHandler(std::move(oldHandler));
            ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
        }
        SettingsFailure::TearDown();
    }
    // Takes every free block.
    void Fill() {
        QFile filler(mount + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size())
            ;
        // The last partial block, byte by byte.
        while (filler.write("f", 1) == 1)
            ;
    }
    QStringList MountEntries() const {
        QStringList out =
            QDir(mount).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        out.sort();
        return out;
    }
    QString mount;
    bool mounted = false;
    platform::WriteFailureHandler oldHandler;
    std::vector<platform::WriteResult> reports;
};

TEST_F(FullFileSystem, KeepsTheFileAsItWas) {
    const QString ini = mount + "/Wendrel.ini";
    WizardState state;
    ReadPreferences(ini, state);
    LoadAllSettings(ini, state);
    RememberDesignAsLoaded(state);
    state.title = "saved before the disk filled up";
    ASSERT_TRUE(SaveSettingsAtExit(ini, state));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_GT(before.size(), 1000);
    Fill();

    state.title = "changed on a full disk";
    state.message = QString(20000, 'm');
    EXPECT_FALSE(SaveSettingsAtExit(ini, state));
    EXPECT_FALSE(SavePreviewPlacement(ini, PreviewPlacement{true, true, QRect(1, 2, 300, 400)}));
    EXPECT_FALSE(WriteIniValue("Preferences", "Output to Clipboard", "False", ini));
    EXPECT_FALSE(SaveWhatsNewChoice(ini, false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    EXPECT_EQ(MountEntries(), QStringList({"Wendrel.ini", "filler"}));
    ASSERT_EQ(reports.size(), 1u) << "one episode, one report";
    EXPECT_EQ(reports[0].path, ini);
    EXPECT_EQ(reports[0].code, ENOSPC);
    EXPECT_EQ(reports[0].reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));

    // The design was kept: the next try, with room again, saves it.
    ASSERT_TRUE(QFile::remove(mount + "/filler"));
    ASSERT_TRUE(SaveSettingsAtExit(ini, state));
    WizardState back;
    LoadAllSettings(ini, back);
    EXPECT_EQ(back.title, "changed on a full disk");
    EXPECT_EQ(back.message, state.message);
}

// ---- Location ---------------------------------------------------------------------------------

TEST_F(SettingsFailure, FileBesideTheProgramWhenTheFolderCanHoldIt) {
    const QString program = dir + "/", config = dir + "/config/";
    EXPECT_EQ(ResolveSettingsFile(program, config), program + "Wendrel.ini");
    WriteLines({"[A]"});
    EXPECT_EQ(ResolveSettingsFile(program, config), program + "Wendrel.ini");
}

TEST_F(SettingsFailure, ConfigFolderWhenAFolderStandsInTheWay) {
    ASSERT_TRUE(QDir().mkdir(file));
    const QString config = dir + "/config/Wendrel/";
    EXPECT_EQ(ResolveSettingsFile(dir + "/", config), config + "Wendrel.ini");
    EXPECT_TRUE(QFileInfo(config).isDir());
}

TEST_F(SettingsFailure, ConfigFolderStartsAsACopyOfAReadOnlyProgramFile) {
    const QString program = dir + "/program/", config = dir + "/config/";
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(config));
    QFile::setPermissions(config, QFileDevice::Permissions(0x7777));
    WriteBytesTo(program + "Wendrel.ini", "[Preferences]\r\nOutput to Clipboard=False\r\n");
    QFile::setPermissions(program,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QString resolved;
    {
        Unprivileged as;
        if (!as.ok())
            GTEST_SKIP() << "cannot drop privileges";
        resolved = ResolveSettingsFile(program, config);
        EXPECT_EQ(resolved, config + "Wendrel.ini");
        WizardState state;
        ReadPreferences(resolved, state);
        EXPECT_FALSE(state.outputToClipboard);
        EXPECT_TRUE(WriteIniValue("Preferences", "Output to Clipboard", "True", resolved));
        // Once the copy exists it is used as it stands.
        EXPECT_EQ(ResolveSettingsFile(program, config), resolved);
        QString value;
        ReadIniValue("Preferences", "Output to Clipboard", resolved, value);
        EXPECT_EQ(value, "True");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A program-folder file the program may neither read nor replace: the
// wizard saves in the configuration folder instead (starting afresh, no
// copy), says why, and the odd entry stays exactly as it was.
struct OddFileCase {
    const char *name;
    void (*make)(const QString &dir, const QString &file);
    const char *reason; // empty: the file is used where it is
};

void MakeLink(const QString &target, const QString &link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

const OddFileCase kOddFiles[] = {
    {"dangling_link", [](const QString &, const QString &f) { MakeLink("gone.ini", f); },
     "it is a symbolic link to nothing"},
    {"link_loop",
     [](const QString &d, const QString &f) {
         MakeLink(d + "/loop", f);
         MakeLink(f, d + "/loop");
     },
     "it is a loop of symbolic links"},
    {"link_to_a_pipe",
     [](const QString &d, const QString &f) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600), 0);
         MakeLink("pipe", f);
     },
     "it is a symbolic link to something that is not a regular file"},
    {"link_to_a_folder",
     [](const QString &d, const QString &f) {
         QDir().mkdir(d + "/folder");
         MakeLink("folder", f);
     },
     "it is a symbolic link to something that is not a regular file"},
    {"over_the_size_cap",
     [](const QString &, const QString &f) {
         QFile big(f);
         ASSERT_TRUE(big.open(QIODevice::WriteOnly));
         big.write("[Saved Message and Title]\r\nQRV_Title=+++big+++\r\n");
         ASSERT_TRUE(big.resize(settings::kMaxSettingsFileBytes + 1)); // sparse, costs no space
     },
     "it is larger than 16777216 bytes"},
    {"link_to_a_regular_file",
     [](const QString &d, const QString &f) {
         QFile real(d + "/real.ini");
         ASSERT_TRUE(real.open(QIODevice::WriteOnly));
         real.write("[Preferences]\r\n");
         MakeLink("real.ini", f);
     },
     ""},
};

class OddSettingsFile : public SettingsFailure, public ::testing::WithParamInterface<OddFileCase> {
  protected:
    // Each entry of the program folder with what it is, links by their text.
    QStringList ProgramFolder(const QString &program) const {
        QStringList out;
        for (const QString &name : QDir(program).entryList(QDir::AllEntries | QDir::System |
                                                           QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString path = program + name;
            struct stat st {};
            ::lstat(QFile::encodeName(path).constData(), &st);
            out << name + ": " +
                       (S_ISLNK(st.st_mode) ? "-> " + QFile::symLinkTarget(path)
                                            : QString::number(st.st_size) + " bytes");
        }
        return out;
    }
};

TEST_P(OddSettingsFile, IsNeverWrittenAndTheWizardSavesInTheConfigFolder) {
    const QString program = dir + "/program/", config = dir + "/config/";
    ASSERT_TRUE(QDir().mkpath(program));
    GetParam().make(dir + "/program", program + "Wendrel.ini");
    const QStringList before = ProgramFolder(program);

    const SettingsLocation where = LocateSettingsFile(program, config);
    EXPECT_EQ(where.reason, GetParam().reason);
    const bool used = QString(GetParam().reason).isEmpty();
    EXPECT_EQ(where.file, used ? program + "Wendrel.ini" : config + "Wendrel.ini");
    EXPECT_EQ(where.bypassed, used ? QString() : program + "Wendrel.ini");
    EXPECT_EQ(ResolveSettingsFileForReading(program, config), where.file)
        << "the source generator reads the design the wizard saves";

    // A whole run on that file.
    WizardState state;
    ReadPreferences(where.file, state);
    LoadAllSettings(where.file, state);
    RememberDesignAsLoaded(state);
    state.title = "changed";
    EXPECT_TRUE(SaveSettingsAtExit(where.file, state));
    WizardState back;
    LoadAllSettings(where.file, back);
    EXPECT_EQ(back.title, "changed");
    if (!used) {
        EXPECT_EQ(ProgramFolder(program), before);
        QFile saved(where.file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_FALSE(saved.readAll().contains("+++big+++")) << "no copy";
    } else {
        EXPECT_TRUE(QFileInfo(program + "Wendrel.ini").isSymLink());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, OddSettingsFile, ::testing::ValuesIn(kOddFiles),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// `wendrel --source` only reads: finding the file it reads must not make the
// configuration folder, a probe file in the program folder or the copy, as the
// wizard's own resolution does. The program folder is read-only and its time
// stamp set in the past, so even a probe made and removed again would show.
TEST_F(SettingsFailure, ResolvingTheFileForReadingCreatesNothing) {
    const QString home = dir + "/home", program = dir + "/program/";
    const QString configFile = home + "/.config/Wendrel/Wendrel.ini";
    const ScopedEnvironment homeVar("HOME", QFile::encodeName(home));
    const ScopedEnvironment configVar("XDG_CONFIG_HOME", std::nullopt);
    const struct {
        const char *name;
        bool programFile, configCopy;
        QString expected;
    } cases[] = {
        // The wizard would copy the program folder's file; until then it is the design.
        {"ProgramFileOnly", true, false, program + "Wendrel.ini"},
        {"CopyAlreadyMade", true, true, configFile},
        {"NoFileAnywhere", false, false, configFile},
    };
    for (const auto &c : cases) {
        QDir(home).removeRecursively();
        QDir(program).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(home));
        QFile::setPermissions(home, QFileDevice::Permissions(0x7777));
        if (c.programFile)
            WriteBytesTo(program + "Wendrel.ini", "[Preferences]\r\n");
        if (c.configCopy) {
            ASSERT_TRUE(QDir().mkpath(home + "/.config/Wendrel"));
            WriteBytesTo(configFile, "[Preferences]\r\n");
        }
        const QStringList homeBefore = TreeOf(home);
        ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
        const timespec past[2] = {{946684800, 0}, {946684800, 0}}; // 2000-01-01
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(program).constData(), past, 0), 0);
        QString resolved;
        {
            Unprivileged as;
            if (!as.ok())
                GTEST_SKIP() << "cannot drop privileges";
            EXPECT_EQ(SettingsConfigDirectory(), home + "/.config/Wendrel/");
            resolved = ResolveSettingsFileForReading(program, SettingsConfigDirectory());
        }
        EXPECT_EQ(resolved.toStdString(), c.expected.toStdString()) << c.name;
        EXPECT_EQ(TreeOf(home).join(" ").toStdString(), homeBefore.join(" ").toStdString())
            << c.name;
        EXPECT_EQ(TreeOf(program),
                  QStringList(c.programFile ? QStringList{"Wendrel.ini"} : QStringList{}))
            << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(program).constData(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, past[1].tv_sec) << c.name << ": the program folder changed";
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
