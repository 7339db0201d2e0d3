#pragma once
// The program's help and About commands and the two File menu commands that
// start other programs. The main window's menu items call these.

#include <QString>

class QWidget;

namespace help {

// Every help request of the program: WinHelp on the program's help file, with
// no owner window so that the help window outlives the dialog that asked.
// HELP_PARTIALKEY opens the contents first and then the search with an empty text.
void ShowHelp(unsigned command, long data);

// The About message through the engine, with the factory look: a normal
// message (title, OK, centred text, no separator) or, with splash, one without
// title and buttons that closes itself after timeMs. The user's engine
// settings are as before afterwards. owner is the window the message centres on.
void ShowAbout(bool splash, int timeMs, QWidget *owner = nullptr);

// The About picture: the program's folder, then "Quorvel.ico".
QString AboutIconFile();

// The conversion utility: the program's folder, then "ossifer.exe".
QString OssiferFile();
// Whether the conversion utility is there (its menu item is hidden otherwise).
bool OssiferExists();
// Starts it in a normal window; a failure is ignored.
void StartOssifer();

// Starts the clipboard viewer minimised and without the focus; beeps when it
// cannot be started.
void StartClipboardViewer();

} // namespace help
