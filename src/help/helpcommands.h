#pragma once
// The program's help and About commands and the two File menu commands that
// start other programs. The main window's menu items call these.

#include <QString>
#include <functional>

class QWidget;

namespace help {

// F1 anywhere in window shows its help topic (HELP_CONTEXT with context), as
// its Help command or menu item does.
void InstallHelpKey(QWidget *window, long context);

// The About message through the engine, with the factory look: a normal
// message (title, OK, centred text, no separator) or, with splash, one without
// title and buttons that closes itself after timeMs. The user's engine
// settings are as before afterwards. owner is the window the message centres on.
void ShowAbout(bool splash, int timeMs, QWidget *owner = nullptr);

// The settings the About message shows with, over the factory settings: a
// splash (time, no buttons, no title) or a normal message without separator;
// both centred with plain buttons, and the About picture when there is one.
void ApplyAboutSettings(bool splash, int timeMs, const QString &iconFile);

// The About picture: the program's folder, then "Quorvel.ico".
QString AboutIconFile();

// The conversion utility: the program's folder, then "ossifer.exe".
QString OssiferFile();
// Whether the conversion utility is there (its menu item is hidden otherwise).
bool OssiferExists();
// Starts it in a normal window; a failure is ignored.
void StartOssifer();

// Shows the clipboard viewer; true when it is there afterwards. The program's
// own shows platform::ShowClipboardViewer minimised; tests replace it.
using ClipboardViewerStart = std::function<bool()>;
// Installs a routine (an empty one restores the program's) and returns the one before.
ClipboardViewerStart SetClipboardViewerStart(ClipboardViewerStart start);
// Starts the clipboard viewer minimised and without the focus; beeps and
// returns false when it cannot be started (no message).
bool StartClipboardViewer();

} // namespace help
