#include "platform/termination.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int gPipe[2] = {-1, -1};
volatile std::sig_atomic_t gReceived = 0;
bool gEnding = false;

void OnSignal(int number) {
    if (gReceived != 0)
        ::_exit(128 + number); // asked twice: the orderly end is not coming
    gReceived = number;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
}

} // namespace

void EndOnTerminationSignals(QObject *context, std::function<void()> end) {
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [notifier, end = std::move(end)]() {
                         char bytes[16];
                         while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
                         }
                         notifier->setEnabled(false);
                         end();
                     });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void BeginProgramEnd() {
    gEnding = true;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Innermost first: hiding a modal window leaves its loop once control
    // returns to it, and the window below becomes the active modal one.
    // Bounded, for a window that refuses to hide.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        modal->hide();
    }
}

bool ProgramEnding() {
    return gEnding;
}

void ForgetProgramEnd() {
    gEnding = false;
}

} // namespace platform
