/*
 * Keeps one table for the whole process, with an entry for each help file holding its parsed
 * content and its window, and a pointer to the current pop-up. Load brings an entry up to date,
 * and ViewerOf then finds or creates its window from that content. Windows delete themselves after
 * closing, so they are held by pointers that turn null, and a window still on its way out is
 * treated as gone.
 */
#include "help/helpstate.h"

#include "help/winhelp.h"
#include "platform/boundedfile.h"
#include "platform/winhelp.h"

#include <sys/stat.h>

namespace help {

namespace detail {

const QString kHelpOnHelpKey = QStringLiteral(":help-on-help");

QHash<QString, FileState> &Files() {
    static QHash<QString, FileState> files;
    return files;
}

QPointer<HelpPopup> &Popup() {
    static QPointer<HelpPopup> popup;
    return popup;
}

QString KeyOf(const QString &helpFile, const QString &path) {
    return path.isEmpty() ? helpFile.trimmed() : path;
}

HelpViewer *OpenViewer(const QString &key) {
    auto it = Files().find(key);
    HelpViewer *viewer = it == Files().end() ? nullptr : it->viewer.data();
    return viewer && !viewer->Closing() ? viewer : nullptr;
}

FileState &Load(const QString &key, const QString &path) {
    // Creates the entry on first use. A later insertion into the table may move entries, so the
    // reference shouldn't be kept across one.
    FileState &state = Files()[key];
    struct stat st {};
    const bool exists = !path.isEmpty() && ::stat(platform::NativePath(path).constData(), &st) == 0;
    const qint64 modified =
        exists ? qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : -1;
    const qint64 size = exists ? qint64(st.st_size) : -1;
    // A missing file has -1 for both values, so its disappearance counts as a change. A file that
    // failed to load is tried again on each call.
    if (!state.loaded || state.modified != modified || state.size != size || !state.file.ok()) {
        if (path.isEmpty()) {
            state.file = HelpFile();
            state.file.error = QStringLiteral("The help file does not exist.");
        } else {
            state.file = LoadHelpFile(path);
        }
        state.loaded = true;
        state.modified = modified;
        state.size = size;
        // With a chosen index of 7 and a new file of 5 topics, the choice is dropped.
        if (state.indexTopic >= state.file.topics.size())
            state.indexTopic = -1;
        if (state.viewer)
            state.viewer->SetFile(state.file);
    }
    return state;
}

HelpViewer *ViewerOf(const QString &key, const QString &path, FileState &state) {
    // A window the user has just closed is on its way out; open a new one.
    HelpViewer *viewer = state.viewer;
    if (viewer && viewer->Closing())
        viewer = nullptr;
    if (!viewer)
        viewer = new HelpViewer(key, path, state.file);
    state.viewer = viewer;
    // This changes only where Contents leads; the topic on show stays.
    viewer->SetContentsTopic(state.indexTopic);
    return viewer;
}

} // namespace detail

using namespace detail;

HelpViewer *HelpViewerFor(const QString &helpFile) {
    return OpenViewer(KeyOf(helpFile, platform::ResolveHelpPath(helpFile)));
}

HelpViewer *HelpOnHelpViewer() {
    return OpenViewer(kHelpOnHelpKey);
}

HelpPopup *ActiveHelpPopup() {
    HelpPopup *popup = Popup();
    // A closed pop-up can exist a little longer, so the pointer alone doesn't prove it is on show.
    return popup && popup->isVisible() ? popup : nullptr;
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

} // namespace help
