#include "platform/application.h"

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
int gArgc = 1;
std::string gProgram;
char *gArgv[2] = {nullptr, nullptr};

void SetProgramName(const char *programName) {
    gProgram = programName && *programName ? programName : "wendrel";
    gArgv[0] = gProgram.data();
    gArgc = 1;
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

std::unique_ptr<QApplication> OpenGuiApplication(const char *programName) {
    SetProgramName(programName);
    if (DisplayMissing()) {
        ReportNoDisplay(QString());
        return nullptr;
    }
    gPrevious = qInstallMessageHandler(FatalAsNoDisplay);
    auto app = std::make_unique<QApplication>(gArgc, gArgv);
    qInstallMessageHandler(gPrevious);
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
