#pragma once
// What the help program keeps between WinHelp calls: for each help file its
// window and the file as last read. Shared by the command handlers
// (winhelp.cpp) and the functions that look into it (help/winhelp.h).

#include "help/helpfile.h"
#include "help/helpviewer.h"

#include <QHash>
#include <QPointer>
#include <QString>

namespace help::detail {

// The key of the built-in help on using help, which has no file.
extern const QString kHelpOnHelpKey;

// What the help program remembers of a file between calls.
struct FileState {
    QPointer<HelpViewer> viewer;
    HelpFile file;
    bool loaded = false;
    qint64 modified = -1; // nanoseconds since the epoch
    qint64 size = -1;
    int indexTopic = -1; // chosen by HELP_SETINDEX
};

QHash<QString, FileState> &Files();
// The one pop-up topic on show.
QPointer<HelpPopup> &Popup();

// The name under which a file's state is kept: the file found, or the name
// as given when there is none.
QString KeyOf(const QString &helpFile, const QString &path);

// The window kept under key, unless it is closed or closing; or null.
HelpViewer *OpenViewer(const QString &key);

// The state of the file, read again when it changed on disk since the last
// call. Only stat is asked, which never waits on a pipe or a device.
FileState &Load(const QString &key, const QString &path);

// The file's window, opened (not yet shown) when it has none.
HelpViewer *ViewerOf(const QString &key, const QString &path, FileState &state);

} // namespace help::detail
