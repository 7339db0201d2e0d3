// The wizard as a user waits for it: from start to the first painted main
// window, against a bare Qt window of the same size made and shown the same
// way; and from a press of "3D MsgBox" to the engine sample on the screen,
// against a push button that opens a QMessageBox. Prints each time and ratio.
#include "help/winhelp.h"
#include "platform/sscommand.h"
#include "settings/settingsfile.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard_bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int kStarts = 30;
constexpr int kPresses = 100;

// Notes the first paint of a window.
class PaintWatch : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void UntilPainted(QWidget &w, PaintWatch &watch) {
    w.installEventFilter(&watch);
    w.show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Answers the modal window the press opened, as soon as it shows.
void AnswerWhenShown() {
    QTimer::singleShot(0, []() {
        if (QWidget *w = QApplication::activeModalWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(w, &press);
        }
    });
}

double MicrosEach(int count, const std::function<void()> &one) {
    one(); // warm up: fonts, icons, the engine's window
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i)
        one();
    return double(t.nsecsElapsed()) / 1000.0 / count;
}

} // namespace

int main(int argc, char **argv) {
    UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    help::UseHelpViewer();
    QTemporaryDir folder;
    const QString settings = SettingsWithoutWhatsNewPrompt(folder);

    QSize size;
    const double wizardStart = MicrosEach(kStarts, [&]() {
        Form3DMsgGenerate window(settings);
        PaintWatch watch;
        window.show();
        window.Load();
        UntilPainted(window, watch);
        size = window.size();
    });
    const double bareStart = MicrosEach(kStarts, [&]() {
        QWidget window;
        window.resize(size);
        PaintWatch watch;
        UntilPainted(window, watch);
    });

    Form3DMsgGenerate wizard(settings);
    wizard.show();
    wizard.Load();
    const double enginePress = MicrosEach(kPresses, [&]() {
        AnswerWhenShown();
        wizard.Command1[1]->ClickNow();
    });
    QPushButton button("Show");
    QObject::connect(&button, &QPushButton::clicked, [&]() {
        QMessageBox box(QMessageBox::Question, "\"Sample Title\"", "Sample Message",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &button);
        box.exec();
    });
    button.show();
    const double boxPress = MicrosEach(kPresses, [&]() {
        AnswerWhenShown();
        button.click();
    });

    std::printf("wizard start to first paint   %9.1f us\n", wizardStart);
    std::printf("bare window of the same size  %9.1f us\n", bareStart);
    std::printf("ratio wizard / bare           %9.2f\n", wizardStart / bareStart);
    std::printf("3D MsgBox press to sample     %9.1f us\n", enginePress);
    std::printf("button press to QMessageBox   %9.1f us\n", boxPress);
    std::printf("ratio engine sample / box     %9.2f\n", enginePress / boxPress);
    return 0;
}
