// 200 messages one after another, each built, shown and answered by a posted
// Esc key, three ways: the engine's window kept loaded and hidden, the engine
// with QRV_UnloadAfterDisplay, and a plain QMessageBox of the same text.
// Prints the time per message and the ratios.
#include "engine/quorvel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int kMessages = 200;
const char *const kText = "The file has been changed.\nDo you want to save it?";

// Answers the modal window as soon as the nested loop of its show runs.
void PostEsc() {
    QTimer::singleShot(0, []() {
        if (QWidget *w = QApplication::activeModalWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(w, &press);
        }
    });
}

double MicrosPerMessage(const std::function<void()> &one) {
    one(); // warm up: first load, fonts, icons
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kMessages; ++i)
        one();
    return double(t.nsecsElapsed()) / 1000.0 / kMessages;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = QString::fromLatin1(kText);

    QRV_UnloadAfterDisplay = VbFalse;
    const double kept = MicrosPerMessage([&]() {
        PostEsc();
        QuorvelFun(text, MB_YesNoCancel + MB_IconQuestion, "Bench");
    });
    QRV_UnloadAfterDisplay = VbTrue;
    const double unloaded = MicrosPerMessage([&]() {
        PostEsc();
        QuorvelFun(text, MB_YesNoCancel + MB_IconQuestion, "Bench");
    });
    QRV_UnloadAfterDisplay = VbFalse;
    QRV_Unload();
    const double baseline = MicrosPerMessage([&]() {
        QMessageBox box(QMessageBox::Question, "Bench", text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        PostEsc();
        box.exec();
    });

    std::printf("messages: %d each way\n", kMessages);
    std::printf("kept loaded        %9.1f us/message\n", kept);
    std::printf("unload after each  %9.1f us/message\n", unloaded);
    std::printf("QMessageBox        %9.1f us/message\n", baseline);
    std::printf("unload / kept      %9.2f  (wanted >= 2)\n", unloaded / kept);
    std::printf("kept / QMessageBox %9.2f  (wanted <= 1.5)\n", kept / baseline);
    return 0;
}
