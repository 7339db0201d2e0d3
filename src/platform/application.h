#pragma once
// The application object of every form of the program.
//
// Qt reads options of its own from the argument vector it is given (-platform,
// -display, -stylesheet, -platformpluginpath, -reverse, -qwindowtitle, ...).
// Our arguments are user text: a caption that spells "-stylesheet" must stay a
// caption. So Qt is given the program's name and nothing else; the program
// parses its own arguments before the application exists.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <memory>

namespace platform {

// The exit status when the windows cannot be shown: EX_UNAVAILABLE, distinct
// from every return code a message can give.
inline constexpr int kExitNoDisplay = 69;

// The environment variables that decide which platform plugin Qt loads.
struct DisplayEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY: set by XWayland in a Wayland session

    static DisplayEnvironment FromProcess();
};

// The platform plugins the program asks Qt for, in Qt's list form ("a;b": the
// first that starts), or empty to leave the choice to Qt. A Wayland client
// cannot place its own windows, and the engine centres every message in its
// zone and the wizard restores its window's position, so in a Wayland session
// that offers XWayland (DISPLAY set) the program runs as an X client, "xcb",
// with "wayland" only for an XWayland that does not answer. A QT_QPA_PLATFORM
// that is set (QT_QPA_PLATFORM=wayland, say) is the user's choice and stands.
QByteArray ChooseGuiPlatform(const DisplayEnvironment &environment);

// A GUI application, or null when no display can be opened; in that case one
// line "PROGRAM: cannot open display ..." has been written to standard error.
// The platform plugin is the one ChooseGuiPlatform picks for this process.
std::unique_ptr<QApplication> OpenGuiApplication(const char *programName);

// A core application for the forms that need no display.
std::unique_ptr<QCoreApplication> OpenCoreApplication(const char *programName);

} // namespace platform
