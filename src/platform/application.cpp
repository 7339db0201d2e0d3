#include "platform/application.h"

#include "platform/fonts.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace platform {

namespace {

// Qt keeps references to argc and argv for the application's whole life.
// Besides the program's name they hold at most our own "-platform NAME", never
// a word of the user's.
int gArgc = 1;
std::string gProgram;
std::string gPlatformOption = "-platform";
std::string gPlatform;
char *gArgv[4] = {nullptr, nullptr, nullptr, nullptr};

void SetProgramName(const char *programName) {
    gProgram = programName && *programName ? programName : "wendrel";
    gArgv[0] = gProgram.data();
    gArgv[1] = nullptr;
    gArgc = 1;
}

// Asks Qt for the platform plugin through the argument vector rather than the
// environment, so that programs started from here make their own choice.
void SetPlatform(const QByteArray &platformName) {
    if (platformName.isEmpty())
        return;
    gPlatform = platformName.toStdString();
    gArgv[1] = gPlatformOption.data();
    gArgv[2] = gPlatform.data();
    gArgv[3] = nullptr;
    gArgc = 3;
}

QString ShortName() {
    return QFileInfo(QString::fromLocal8Bit(gProgram.c_str())).fileName();
}

void ReportNoDisplay(const QString &detail) {
    QTextStream(stderr) << ShortName() << ": cannot open display" << detail << "\n";
}

// The platform plugin reports a display it cannot reach as a fatal error and
// aborts, which a script would read as a crash. While the application is made,
// a fatal message becomes the one-line answer and the documented status; the
// plugin's warnings before it are held back, and passed on once it succeeded.
QtMessageHandler gPrevious = nullptr;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> gHeld;

void FatalAsNoDisplay(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type != QtFatalMsg) {
        gHeld.append({type, text});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    ReportNoDisplay(display.isEmpty() ? QString()
                                      : QStringLiteral(" ") + QString::fromLocal8Bit(display));
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

// The X11 platform with no DISPLAY at all: answered before Qt tries.
bool DisplayMissing() {
    const QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platformName.isEmpty() || platformName.startsWith("xcb");
    if (!x11)
        return false;
    return qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray ChooseGuiPlatform(const DisplayEnvironment &environment) {
    // An empty QT_QPA_PLATFORM is no choice: Qt itself treats it as unset.
    if (!environment.qpaPlatform.isEmpty())
        return {};
    const bool waylandSession =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    // Wayland stays behind as Qt's next choice, for an XWayland that does not answer.
    if (waylandSession && !environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

std::unique_ptr<QApplication> OpenGuiApplication(const char *programName) {
    SetProgramName(programName);
    SetPlatform(ChooseGuiPlatform(DisplayEnvironment::FromProcess()));
    if (DisplayMissing()) {
        ReportNoDisplay(QString());
        return nullptr;
    }
    gPrevious = qInstallMessageHandler(FatalAsNoDisplay);
    auto app = std::make_unique<QApplication>(gArgc, gArgv);
    qInstallMessageHandler(gPrevious);
    // The desktop matches the windows to the installed desktop entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("wendrel"));
    UseProgramFont();
    const QList<HeldMessage> held = std::exchange(gHeld, {});
    for (const HeldMessage &message : held) {
        if (gPrevious)
            gPrevious(message.type, QMessageLogContext(), message.text);
        else
            QTextStream(stderr) << message.text << "\n";
    }
    return app;
}

std::unique_ptr<QCoreApplication> OpenCoreApplication(const char *programName) {
    SetProgramName(programName);
    return std::make_unique<QCoreApplication>(gArgc, gArgv);
}

} // namespace platform
