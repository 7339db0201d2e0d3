#pragma once
// The application object of every form of the program.
//
// Qt reads options of its own from the argument vector it is given (-platform,
// -display, -stylesheet, -platformpluginpath, -reverse, -qwindowtitle, ...).
// Our arguments are user text: a caption that spells "-stylesheet" must stay a
// caption. So Qt is given the program's name and nothing else; the program
// parses its own arguments before the application exists.

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace platform {

// The exit status when the windows cannot be shown: EX_UNAVAILABLE, distinct
// from every return code a message can give.
inline constexpr int kExitNoDisplay = 69;

// A GUI application, or null when no display can be opened; in that case one
// line "PROGRAM: cannot open display ..." has been written to standard error.
std::unique_ptr<QApplication> OpenGuiApplication(const char *programName);

// A core application for the forms that need no display.
std::unique_ptr<QCoreApplication> OpenCoreApplication(const char *programName);

} // namespace platform
