#include "platform/winhelp.h"

#include "platform/boundedfile.h"
#include "platform/helpfile.h"
#include "platform/helpviewer.h"
#include "platform/vbnum.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

const QString kHelpOnHelpKey = QStringLiteral(":help-on-help");

// What the help program remembers of a file between calls.
struct FileState {
    QPointer<HelpViewer> viewer;
    help::HelpFile file;
    bool loaded = false;
    qint64 modified = -1; // nanoseconds since the epoch
    qint64 size = -1;
    int indexTopic = -1; // chosen by HELP_SETINDEX
};

QHash<QString, FileState> &Files() {
    static QHash<QString, FileState> files;
    return files;
}

QPointer<HelpPopup> &Popup() {
    static QPointer<HelpPopup> popup;
    return popup;
}

// Reads the file again when it changed on disk since the last call. Only
// stat is asked, which never waits on a pipe or a device.
FileState &Load(const QString &key, const QString &path) {
    FileState &state = Files()[key];
    struct stat st {};
    const bool exists = !path.isEmpty() && ::stat(NativePath(path).constData(), &st) == 0;
    const qint64 modified =
        exists ? qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : -1;
    const qint64 size = exists ? qint64(st.st_size) : -1;
    if (!state.loaded || state.modified != modified || state.size != size || !state.file.ok()) {
        if (path.isEmpty()) {
            state.file = help::HelpFile();
            state.file.error = QStringLiteral("The help file does not exist.");
        } else {
            state.file = help::LoadHelpFile(path);
        }
        state.loaded = true;
        state.modified = modified;
        state.size = size;
        if (state.indexTopic >= state.file.topics.size())
            state.indexTopic = -1;
        if (state.viewer)
            state.viewer->SetFile(state.file);
    }
    return state;
}

HelpViewer *ViewerOf(const QString &key, const QString &path, FileState &state) {
    // A window the user has just closed is on its way out; open a new one.
    if (state.viewer && state.viewer->Closing())
        state.viewer = nullptr;
    if (!state.viewer)
        state.viewer = new HelpViewer(key, path, state.file);
    state.viewer->SetContentsTopic(state.indexTopic);
    return state.viewer;
}

void ShowPopup(const help::HelpFile &file, int topic, const QString &note) {
    if (Popup())
        Popup()->close();
    Popup() = new HelpPopup(file, topic, note);
    Popup()->ShowNearPointer();
}

// A context number from the data: a number, or a text that reads as one.
bool ContextFrom(const QVariant &data, std::uint32_t &context) {
    double value = 0;
    if (data.typeId() == QMetaType::QString) {
        const QString text = data.toString();
        if (!vb::IsNumeric(text))
            return false;
        value = vb::Val(text);
    } else {
        bool ok = false;
        value = data.toDouble(&ok);
        if (!ok)
            return false;
    }
    // A VB Long travels as the same 32 bits.
    context = static_cast<std::uint32_t>(static_cast<std::int32_t>(vb::Round(value)));
    return true;
}

QString MissingTopicNote(std::uint32_t context) {
    return QCoreApplication::translate(
               "WinHelp", "The topic %1 is not in this help file; the contents are shown instead.")
        .arg(context);
}

QString MissingKeywordNote(const QString &keyword) {
    return QCoreApplication::translate("WinHelp", "No topic has the keyword \"%1\".").arg(keyword);
}

// ---- HELP_COMMAND macros -----------------------------------------------------
// Only a few navigation macros exist; a help file or caller can never make the
// help program run anything else.

struct Macro {
    QString name; // lower case
    QList<QVariant> args;
};

bool ParseMacros(const QString &text, QList<Macro> &out) {
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= text.size())
            return !out.isEmpty();
        Macro macro;
        while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128)
            macro.name += text[i++].toLower();
        if (macro.name.isEmpty())
            return false;
        skipBlanks();
        if (i < text.size() && text[i] == '(') {
            ++i;
            skipBlanks();
            if (i < text.size() && text[i] == ')') {
                ++i;
            } else {
                while (true) {
                    skipBlanks();
                    if (i >= text.size())
                        return false;
                    if (text[i] == '"') {
                        const qsizetype end = text.indexOf('"', i + 1);
                        if (end < 0)
                            return false;
                        macro.args.append(text.mid(i + 1, end - i - 1));
                        i = end + 1;
                    } else {
                        QString number;
                        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
                            number += text[i++];
                        bool ok = false;
                        const qulonglong value = number.toULongLong(&ok);
                        if (!ok || value > 0xFFFFFFFFull)
                            return false;
                        macro.args.append(static_cast<qulonglong>(value));
                    }
                    skipBlanks();
                    if (i < text.size() && text[i] == ',') {
                        ++i;
                        continue;
                    }
                    if (i < text.size() && text[i] == ')') {
                        ++i;
                        break;
                    }
                    return false;
                }
            }
        }
        out.append(macro);
        skipBlanks();
        if (i >= text.size())
            return true;
        if (text[i] != ';' && text[i] != ':')
            return false;
        ++i;
    }
}

bool MacroIsKnown(const Macro &m) {
    const int n = static_cast<int>(m.args.size());
    auto isText = [&](int k) { return m.args[k].typeId() == QMetaType::QString; };
    if (m.name == "jumpcontents" || m.name == "search" || m.name == "back" || m.name == "helpon" ||
        m.name == "exit" || m.name == "closewindow")
        return n == 0;
    if (m.name == "jumpcontext")
        return n == 1 && !isText(0);
    if (m.name == "jumpkeyword")
        return n == 1 && isText(0);
    return false;
}

// ---- Finding a help file -----------------------------------------------------
// File names are bytes: every look-up goes through NativePath, so a name that
// is not valid UTF-8 (kept as escaped bytes by PathFromArgument) still finds
// its file, and nothing here opens a file, which could block.

QString FromNative(const char *bytes) {
    return PathFromArgument(bytes);
}

QString CurrentFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return FromNative(buffer.data());
}

QString JoinPath(const QString &folder, const QString &name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// A regular file (through links), or with anyKind anything by that name:
// a pipe, a device, a folder, a dangling link or a loop of links.
bool Found(const QString &path, bool anyKind) {
    const QByteArray native = NativePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return anyKind || S_ISREG(st.st_mode);
    return anyKind && ::lstat(native.constData(), &st) == 0;
}

// The path with links and "." and ".." resolved; a name that cannot be
// resolved (a loop of links) stays as it is, for the reader to report.
QString CanonicalPath(const QString &path) {
    char *resolved = ::realpath(NativePath(path).constData(), nullptr);
    if (!resolved)
        return path;
    const QString out = FromNative(resolved);
    std::free(resolved);
    return out;
}

// The entries of a folder, each name as its bytes decode.
QStringList FolderEntries(const QString &folder) {
    QStringList names;
    DIR *dir = ::opendir(NativePath(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(FromNative(entry->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end()); // the same choice on every run
    return names;
}

// The relative name under base, each part matched ignoring letter case where
// no exact part exists; empty when some part has no match.
QString FindIgnoringCase(const QString &base, const QString &name, bool anyKind) {
    QString current = base;
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const QString exact = JoinPath(current, parts[p]);
        if (Found(exact, true)) {
            current = exact;
            continue;
        }
        bool matched = false;
        for (const QString &entry : FolderEntries(current))
            if (entry.compare(parts[p], Qt::CaseInsensitive) == 0) {
                current = JoinPath(current, entry);
                matched = true;
                break;
            }
        if (!matched)
            return QString();
    }
    return !parts.isEmpty() && Found(current, anyKind) ? current : QString();
}

} // namespace

QString ResolveHelpPath(const QString &helpFile) {
    const QString name = helpFile.trimmed();
    if (name.isEmpty())
        return QString();
    QStringList candidates{name};
    if (name.contains('\\'))
        candidates.append(QString(name).replace('\\', '/'));
    QStringList bases{CurrentFolder()};
    if (QCoreApplication::instance())
        bases.append(QCoreApplication::applicationDirPath());
    // A regular file first, exact names anywhere before names that differ
    // in letter case. Only then a name that exists as something else (a
    // pipe, a folder, a loop of links), so that the reader can say what it
    // is instead of "does not exist".
    for (const bool anyKind : {false, true}) {
        for (const QString &candidate : candidates) {
            const bool absolute = candidate.startsWith('/');
            for (const QString &base : absolute ? QStringList{QString()} : bases) {
                const QString path = absolute ? candidate : JoinPath(base, candidate);
                if (Found(path, anyKind))
                    return CanonicalPath(path);
            }
        }
        for (const QString &candidate : candidates) {
            const bool absolute = candidate.startsWith('/');
            for (const QString &base : absolute ? QStringList{QString()} : bases) {
                const QString path =
                    FindIgnoringCase(absolute ? QStringLiteral("/") : base, candidate, anyKind);
                if (!path.isEmpty())
                    return CanonicalPath(path);
            }
        }
    }
    return QString();
}

HelpViewer *HelpViewerFor(const QString &helpFile) {
    const QString path = ResolveHelpPath(helpFile);
    const QString key = path.isEmpty() ? helpFile.trimmed() : path;
    auto it = Files().find(key);
    return it == Files().end() || !it->viewer || it->viewer->Closing() ? nullptr
                                                                       : it->viewer.data();
}

HelpViewer *HelpOnHelpViewer() {
    auto it = Files().find(kHelpOnHelpKey);
    return it == Files().end() || !it->viewer || it->viewer->Closing() ? nullptr
                                                                       : it->viewer.data();
}

HelpPopup *ActiveHelpPopup() {
    return Popup() && Popup()->isVisible() ? Popup().data() : nullptr;
}

void CloseAllHelpWindows() {
    if (Popup())
        Popup()->close();
    for (FileState &state : Files()) {
        state.indexTopic = -1;
        if (state.viewer)
            state.viewer->close();
    }
}

} // namespace platform

using namespace platform;

int WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data) {
    // The owner only says who asked; the help window belongs to no one, so
    // it survives the owner's modal loop and the owner itself.
    Q_UNUSED(owner);

    if (command == HELP_HELPONHELP) {
        FileState &state = Files()[kHelpOnHelpKey];
        if (!state.loaded) {
            state.file = HelpOnHelpFile();
            state.loaded = true;
        }
        HelpViewer *viewer = ViewerOf(kHelpOnHelpKey, QString(), state);
        viewer->ShowContents();
        viewer->Present();
        return 1;
    }
    if (command == HELP_QUIT) {
        if (helpFile.trimmed().isEmpty()) {
            CloseAllHelpWindows();
        } else {
            // The file is closed: a contents topic chosen with HELP_SETINDEX
            // lasts only as long as it is open.
            const QString path = ResolveHelpPath(helpFile);
            auto it = Files().find(path.isEmpty() ? helpFile.trimmed() : path);
            if (it != Files().end()) {
                it->indexTopic = -1;
                if (it->viewer)
                    it->viewer->close();
            }
        }
        return 1;
    }
    switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTENTS:
    case HELP_SETINDEX:
    case HELP_CONTEXTPOPUP:
    case HELP_FORCEFILE:
    case HELP_KEY:
    case HELP_COMMAND:
    case HELP_PARTIALKEY:
        break;
    default:
        return 0;
    }
    if (helpFile.trimmed().isEmpty())
        return 0;

    const QString path = ResolveHelpPath(helpFile);
    const QString key = path.isEmpty() ? helpFile.trimmed() : path;
    FileState &state = Load(key, path);
    if (!state.file.ok()) {
        // As the help program of the original platform did, say so in the
        // help window rather than failing without a word.
        if (command != HELP_SETINDEX) {
            HelpViewer *viewer = ViewerOf(key, path.isEmpty() ? helpFile.trimmed() : path, state);
            viewer->Present();
        }
        return 0;
    }
    const help::HelpFile &file = state.file;

    switch (command) {
    case HELP_CONTEXT: {
        std::uint32_t context = 0;
        if (!ContextFrom(data, context))
            return 0;
        HelpViewer *viewer = ViewerOf(key, path, state);
        const int topic = help::FindTopicByContext(file, context);
        if (topic < 0)
            viewer->ShowContents(MissingTopicNote(context));
        else
            viewer->ShowTopic(topic);
        viewer->Present();
        return topic < 0 ? 0 : 1;
    }
    case HELP_CONTENTS: {
        HelpViewer *viewer = ViewerOf(key, path, state);
        viewer->ShowContents();
        viewer->Present();
        return 1;
    }
    case HELP_SETINDEX: {
        std::uint32_t context = 0;
        if (!ContextFrom(data, context))
            return 0;
        const int topic = help::FindTopicByContext(file, context);
        if (topic < 0)
            return 0;
        state.indexTopic = topic;
        if (state.viewer)
            state.viewer->SetContentsTopic(topic);
        return 1;
    }
    case HELP_CONTEXTPOPUP: {
        std::uint32_t context = 0;
        if (!ContextFrom(data, context))
            return 0;
        const int topic = help::FindTopicByContext(file, context);
        if (topic < 0)
            ShowPopup(
                file, -1,
                QCoreApplication::translate("WinHelp", "The topic %1 is not in this help file.")
                    .arg(context));
        else
            ShowPopup(file, topic, QString());
        return topic < 0 ? 0 : 1;
    }
    case HELP_FORCEFILE: {
        const bool open = state.viewer && state.viewer->isVisible();
        HelpViewer *viewer = ViewerOf(key, path, state);
        if (!open)
            viewer->ShowContents();
        viewer->Present();
        return 1;
    }
    case HELP_KEY: {
        const QString keyword = data.toString().trimmed();
        const QList<int> topics = help::FindTopicsByKeyword(file, keyword);
        HelpViewer *viewer = ViewerOf(key, path, state);
        if (topics.isEmpty()) {
            // Offer the index at the nearest keywords, as a reader would look next.
            if (!viewer->isVisible())
                viewer->ShowContents(MissingKeywordNote(keyword));
            viewer->Present();
            viewer->OpenSearch(keyword);
            return 0;
        }
        viewer->ShowTopic(topics.first());
        viewer->Present();
        return 1;
    }
    case HELP_PARTIALKEY: {
        const QString text =
            data.typeId() == QMetaType::QString ? data.toString().trimmed() : QString();
        HelpViewer *viewer = ViewerOf(key, path, state);
        const QList<int> topics = help::FindTopicsByKeyword(file, text);
        if (topics.size() == 1) {
            viewer->ShowTopic(topics.first());
            viewer->Present();
            return 1;
        }
        if (!viewer->isVisible())
            viewer->ShowContents();
        viewer->Present();
        viewer->OpenSearch(text);
        return 1;
    }
    case HELP_COMMAND: {
        QList<Macro> macros;
        if (!ParseMacros(data.toString(), macros))
            return 0;
        for (const Macro &m : macros)
            if (!MacroIsKnown(m))
                return 0;
        for (const Macro &m : macros) {
            if (m.name == "exit" || m.name == "closewindow") {
                if (HelpViewer *open = HelpViewerFor(key))
                    open->close();
                continue;
            }
            HelpViewer *viewer = ViewerOf(key, path, state);
            if (m.name == "jumpcontents") {
                viewer->ShowContents();
                viewer->Present();
            } else if (m.name == "jumpcontext") {
                const int topic = help::FindTopicByContext(
                    file, static_cast<std::uint32_t>(m.args[0].toULongLong()));
                if (topic < 0)
                    return 0;
                viewer->ShowTopic(topic);
                viewer->Present();
            } else if (m.name == "jumpkeyword") {
                const QList<int> topics = help::FindTopicsByKeyword(file, m.args[0].toString());
                if (topics.isEmpty())
                    return 0;
                viewer->ShowTopic(topics.first());
                viewer->Present();
            } else if (m.name == "search") {
                if (!viewer->isVisible())
                    viewer->ShowContents();
                viewer->Present();
                viewer->OpenSearch(QString());
            } else if (m.name == "back") {
                if (!viewer->GoBack())
                    return 0;
                viewer->Present();
            } else { // helpon
                WinHelp(owner, QString(), HELP_HELPONHELP, QString());
            }
        }
        return 1;
    }
    default:
        return 0;
    }
}
