#pragma once
// The help program: WinHelp(owner, file, command, data), served by the
// program's own viewer (platform/helpviewer.h) from help files in the format
// of platform/helpfile.h. The call returns at once; the help window stays
// open, one per help file, until the user closes it or HELP_QUIT arrives.

#include <QString>
#include <QVariant>

class QWidget;

namespace platform {

inline constexpr unsigned HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_INDEX = 3, HELP_CONTENTS = 3,
                          HELP_HELPONHELP = 4, HELP_SETINDEX = 5, HELP_SETCONTENTS = 5,
                          HELP_CONTEXTPOPUP = 8, HELP_FORCEFILE = 9, HELP_KEY = 0x101,
                          HELP_COMMAND = 0x102, HELP_PARTIALKEY = 0x105;

class HelpViewer;
class HelpPopup;

// The viewer window open for that help file, or null.
HelpViewer *HelpViewerFor(const QString &helpFile);
// The window of the built-in help on using help, or null.
HelpViewer *HelpOnHelpViewer();
// The pop-up topic on show, or null.
HelpPopup *ActiveHelpPopup();
// Closes every help window and pop-up (HELP_QUIT with no file does the same).
void CloseAllHelpWindows();

// The file a help-file name stands for: the name as given, with "\" read as
// "/", relative names looked up in the current folder and then the program's
// folder, and letter case ignored where no exact match exists (names from the
// original platform are often upper-cased). Names are bytes (see
// platform::NativePath), so one that is not valid UTF-8 is found as well. A
// regular file wins; failing that, a name that exists as something else (a
// pipe, a device, a folder, a loop of symbolic links) is returned, so that the
// help window can say why it cannot be read. Empty when nothing has the name.
QString ResolveHelpPath(const QString &helpFile);

} // namespace platform

// Returns non-zero when the request was carried out, 0 otherwise. data is a
// number (context number) or a text (keyword, macro), as VB passes it.
int WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data);
