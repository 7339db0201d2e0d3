#include "platform/services.h"

#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

bool hourglassSwitch = false;

bool HaveGuiApplication() {
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// Whether Tab may stop at w inside window: what a Tab keystroke would reach.
bool TakesTabFocus(QWidget *w, QWidget *window) {
    return w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
           w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy();
}

} // namespace

void Beep() {
    if (HaveGuiApplication())
        QApplication::beep();
}

HourglassPointer::HourglassPointer() : active_(HaveGuiApplication()) {
    if (active_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassPointer::~HourglassPointer() {
    if (active_ && HaveGuiApplication())
        QApplication::restoreOverrideCursor();
}

void SetHourglass(bool on) {
    if (on == hourglassSwitch || !HaveGuiApplication())
        return;
    hourglassSwitch = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool HourglassIsOn() {
    return hourglassSwitch;
}

void FocusNextControl(QWidget *window, bool previous) {
    if (!window)
        return;
    window = window->window();
    QWidget *current = window->focusWidget();
    if (current && current->window() != window)
        current = nullptr;
    // The focus chain is a ring through every widget of the window; walking it
    // from the current control (or from the window itself) finds the next stop.
    QWidget *start = current ? current : window;
    QWidget *w = start;
    do {
        w = previous ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w)
            return;
        if (TakesTabFocus(w, window)) {
            w->setFocus(previous ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    } while (w != start);
}

void DoEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
