#pragma once
// The help program behind WinHelp (platform/winhelp.h): the viewer of
// help/helpviewer.h showing help files in the format of help/helpfile.h. The
// call returns at once; the help window stays open, one per help file, until
// the user closes it or HELP_QUIT arrives.

#include <QString>
#include <QVariant>

class QWidget;

namespace help {

class HelpViewer;
class HelpPopup;

// Installs the viewer as the program that answers WinHelp. Called once by the
// program's main and by the test main, before anything asks for help.
void UseHelpViewer();

// The viewer's answer to one WinHelp call (the installed help program).
int AnswerWinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data);

// The viewer window open for that help file, or null.
HelpViewer *HelpViewerFor(const QString &helpFile);
// The window of the built-in help on using help, or null.
HelpViewer *HelpOnHelpViewer();
// The pop-up topic on show, or null.
HelpPopup *ActiveHelpPopup();
// Closes every help window and pop-up (HELP_QUIT with no file does the same).
void CloseAllHelpWindows();

} // namespace help
