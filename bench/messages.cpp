// 200 messages one after another, each shown, painted and then answered by
// Escape, four ways: the engine's window kept loaded and hidden, the engine
// with QRV_UnloadAfterDisplay, a kept bare QDialog (a label and three
// buttons: the toolkit's floor for a box) and a kept QMessageBox of the same
// text. The answer waits for the window's first paint, so every message is
// drawn as a user would see it. Run on the offscreen platform and on a real X
// server (QT_QPA_PLATFORM and DISPLAY choose). Prints the time per message
// and the ratios.
#include "answer_after_paint.h"
#include "engine/quorvel.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

namespace {

constexpr int kMessages = 200;
const char *const kText = "The file has been changed.\nDo you want to save it?";

AnswerAfterPaint *gAnswer = nullptr;

double MicrosPerMessage(const std::function<void()> &one) {
    gAnswer->Arm();
    one(); // warm up: first load, fonts, icons
    const int painted = gAnswer->painted;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kMessages; ++i) {
        gAnswer->Arm();
        one();
    }
    const double us = double(t.nsecsElapsed()) / 1000.0 / kMessages;
    if (gAnswer->painted - painted != kMessages)
        std::printf("note: %d of %d messages were painted\n", gAnswer->painted - painted,
                    kMessages);
    return us;
}

// The floor: a dialog with the text and three buttons, built once.
class BareBox : public QDialog {
  public:
    explicit BareBox(const QString &text) {
        setWindowTitle(QStringLiteral("Bench"));
        auto *column = new QVBoxLayout(this);
        column->addWidget(new QLabel(text));
        auto *row = new QHBoxLayout;
        column->addLayout(row);
        for (const char *caption : {"&Yes", "&No", "Cancel"}) {
            auto *button = new QPushButton(QString::fromLatin1(caption));
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        }
    }
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AnswerAfterPaint answer;
    gAnswer = &answer;
    app.installEventFilter(&answer);
    const QString text = QString::fromLatin1(kText);

    QRV_UnloadAfterDisplay = VbFalse;
    const double kept =
        MicrosPerMessage([&]() { QuorvelFun(text, MB_YesNoCancel + MB_IconQuestion, "Bench"); });
    QRV_UnloadAfterDisplay = VbTrue;
    const double unloaded =
        MicrosPerMessage([&]() { QuorvelFun(text, MB_YesNoCancel + MB_IconQuestion, "Bench"); });
    QRV_UnloadAfterDisplay = VbFalse;
    QRV_Unload();
    BareBox bare(text);
    const double floor = MicrosPerMessage([&]() { bare.exec(); });
    QMessageBox box(QMessageBox::Question, "Bench", text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const double standard = MicrosPerMessage([&]() { box.exec(); });

    std::printf("messages: %d each way on %s, each shown, painted and answered\n", kMessages,
                qPrintable(QGuiApplication::platformName()));
    std::printf("engine kept loaded   %9.1f us/message\n", kept);
    std::printf("engine unloaded      %9.1f us/message\n", unloaded);
    std::printf("bare QDialog, kept   %9.1f us/message\n", floor);
    std::printf("QMessageBox, kept    %9.1f us/message\n", standard);
    std::printf("kept / bare QDialog  %9.2f  (goal on a real X server: <= 1.1)\n", kept / floor);
    std::printf("kept / QMessageBox   %9.2f  (goal on a real X server: <= 1)\n", kept / standard);
    std::printf("unloaded / kept      %9.2f  (the kept window's gain)\n", unloaded / kept);
    return 0;
}
