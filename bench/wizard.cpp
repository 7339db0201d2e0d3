// The wizard's "3D MsgBox" press as a user waits for it: from the press to
// the engine's sample painted on the screen, against a push button that opens
// a QMessageBox, each answered by Escape after its first paint. Prints each
// time and the ratio. (The wizard's own start is measured as a separate
// process on an X server by bench/wizard_start.sh.)
#include "answer_after_paint.h"
#include "help/winhelp.h"
#include "platform/sscommand.h"
#include "settings/settingsfile.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int kPresses = 100;

double MicrosEach(AnswerAfterPaint &answer, int count, const std::function<void()> &one) {
    answer.Arm();
    one(); // warm up: fonts, icons, the engine's window
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        answer.Arm();
        one();
    }
    return double(t.nsecsElapsed()) / 1000.0 / count;
}

} // namespace

int main(int argc, char **argv) {
    UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    help::UseHelpViewer();
    QTemporaryDir folder;
    const QString settings = SettingsWithoutWhatsNewPrompt(folder);

    Form3DMsgGenerate wizard(settings);
    wizard.SetEndProgram([] {});
    wizard.show();
    wizard.Load();
    QApplication::processEvents();
    AnswerAfterPaint answer;
    app.installEventFilter(&answer);
    const double enginePress =
        MicrosEach(answer, kPresses, [&]() { wizard.Command1[1]->ClickNow(); });
    QPushButton button("Show");
    QObject::connect(&button, &QPushButton::clicked, [&]() {
        QMessageBox box(QMessageBox::Question, "\"Sample Title\"", "Sample Message",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &button);
        box.exec();
    });
    button.show();
    QApplication::processEvents();
    const double boxPress = MicrosEach(answer, kPresses, [&]() { button.click(); });

    std::printf("on %s, each window painted before it is answered:\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("3D MsgBox press to sample     %9.1f us\n", enginePress);
    std::printf("button press to QMessageBox   %9.1f us\n", boxPress);
    std::printf("ratio engine sample / box     %9.2f\n", enginePress / boxPress);
    wizard.ExitApplication();
    return 0;
}
