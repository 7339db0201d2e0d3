// The wizard with the longest message its settings file holds (15 MiB of
// short log lines, under the file's cap) against a one-line message: the
// load, and the engine sample from the click to the painted and answered
// message (the source offered on the clipboard included, which is made when
// it is read), the paste of that source, and the memory the long message adds
// per byte of it, and that of the settings steps when the message changed. Each figure once per
// message, as a user meets it: the first sample after the load, then the fastest of three.
#include "answer_after_paint.h"
#include "engine/quorvel.h"
#include "platform/clipboard.h"
#include "platform/sscommand.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard_bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr qsizetype kLongMessageChars = 15 * 1024 * 1024;

// The message of short lines, each ended by a CR as the design keeps it.
QString LogMessage(qsizetype chars) {
    QString text;
    text.reserve(chars + 64);
    for (int i = 0; text.size() < chars; ++i)
        text += QStringLiteral("12:00:%1 line %2 of the log: the step finished\r")
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i);
    text.truncate(chars);
    return text;
}

// Starts the peak resident size anew (Linux's clear_refs), so that what the
// benchmark itself did before (writing the settings file) is not counted.
bool ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct Figures {
    double loadMs = 0;
    double firstSampleMs = 0;
    double sampleMs = 0;
    double peakLoadedMiB = 0; // the process's peak after the load
    double peakShownMiB = 0;  // after the samples, before the exit saves
    double pasteMs = 0;
    qsizetype pastedChars = 0;
    double peakPastedMiB = 0;        // after the source was read from the clipboard
    qsizetype otherPastedBytes = -1; // read by another program (X only)
    double peakOtherPastedMiB = 0;
};

// Another program's paste on an X server: xclip reads the clipboard, and this
// process answers from its event loop. The bytes xclip got, or -1 without X
// or xclip.
qsizetype PasteInAnotherProgram() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        return -1;
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    QByteArray got;
    QElapsedTimer waited;
    waited.start();
    while (xclip.state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        got += xclip.readAllStandardOutput();
    }
    got += xclip.readAllStandardOutput();
    return got.size();
}

Figures Measure(const QString &message, AnswerAfterPaint &answer) {
    QTemporaryDir folder;
    const QString settings = SettingsWithoutWhatsNewPrompt(folder);
    // The design as the wizard starts it, with this message and title, saved
    // the way the wizard saves it.
    WizardState design;
    LoadAllSettings(settings, design);
    design.message = message;
    design.title = QStringLiteral("Log");
    SaveAllSettings(settings, design);
    if (!ResetPeak())
        std::printf("  (the peak could not be reset: it includes writing the settings file)\n");
    Figures f;
    QElapsedTimer clock;
    clock.start();
    Form3DMsgGenerate window(settings);
    window.SetEndProgram([] {});
    window.show();
    window.Load();
    QApplication::processEvents();
    f.loadMs = double(clock.nsecsElapsed()) / 1e6;
    f.peakLoadedMiB = PeakMiB();
    f.sampleMs = 1e300;
    for (int round = 0; round < 4; ++round) {
        answer.Arm();
        clock.restart();
        window.Command1[1]->click(); // "3D MsgBox": shown modally, answered after its paint
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (round == 0)
            f.firstSampleMs = ms;
        else
            f.sampleMs = std::min(f.sampleMs, ms);
        QApplication::processEvents();
    }
    f.peakShownMiB = PeakMiB();
    // A paste: the source is made as the clipboard is read.
    clock.restart();
    f.pastedChars = platform::ClipboardText().size();
    f.pasteMs = double(clock.nsecsElapsed()) / 1e6;
    f.peakPastedMiB = PeakMiB();
    f.otherPastedBytes = PasteInAnotherProgram();
    f.peakOtherPastedMiB = PeakMiB();
    window.ExitApplication();
    QRV_Unload();
    return f;
}

// The settings steps of a run whose message changed, the window left out:
// startup's reads of a file holding the message, then an exit that writes
// the new one. The peak they add per message byte, both messages included
// (the one loaded stays for the exit's comparison).
double ChangedMessageExitPerByte(const QString &message) {
    QTemporaryDir folder;
    const QString settings = SettingsWithoutWhatsNewPrompt(folder);
    WizardState design;
    LoadAllSettings(settings, design);
    design.message = message;
    SaveAllSettings(settings, design);
    ResetPeak();
    const double before = PeakMiB();
    WizardState run;
    ReadPreferences(settings, run);
    LoadAllSettings(settings, run);
    RememberDesignAsLoaded(run);
    run.message = message + QStringLiteral(" (changed)");
    SaveSettingsAtExit(settings, run);
    return (PeakMiB() - before) * 1048576 / double(message.size());
}

} // namespace

int main(int argc, char **argv) {
    UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    help::UseHelpViewer();
    AnswerAfterPaint answer;
    app.installEventFilter(&answer);

    // The benchmark's own copy of the long message is made before either
    // measure, so that the peak it adds counts in both.
    const QString log = LogMessage(kLongMessageChars);
    const Figures one = Measure(QStringLiteral("Save the document?"), answer);
    const double peakOne = PeakMiB();
    const Figures big = Measure(log, answer);
    const double peakBig = PeakMiB();

    std::printf("a message of %lld characters in short lines against one line\n",
                static_cast<long long>(log.size()));
    std::printf("  load:          %8.1f ms against %6.1f ms\n", big.loadMs, one.loadMs);
    std::printf("  first sample:  %8.1f ms against %6.1f ms (goal <= 500 ms)\n", big.firstSampleMs,
                one.firstSampleMs);
    std::printf("  later samples: %8.1f ms against %6.1f ms (goal <= 500 ms)\n", big.sampleMs,
                one.sampleMs);
    const auto perByte = [&](double peak) {
        return (peak - peakOne) * 1048576 / double(log.size());
    };
    std::printf("  paste:         %8.1f ms against %6.1f ms (%lld characters of source)\n",
                big.pasteMs, one.pasteMs, static_cast<long long>(big.pastedChars));
    std::printf("  memory added per message byte: %.1f bytes loaded, %.1f with the samples, %.1f "
                "with the source pasted, %.1f with the exit's save (goal < 10)\n",
                perByte(big.peakLoadedMiB), perByte(big.peakShownMiB), perByte(big.peakPastedMiB),
                perByte(peakBig));
    if (big.otherPastedBytes >= 0)
        std::printf("  a paste in another program (%lld bytes): %.1f bytes per message byte\n",
                    static_cast<long long>(big.otherPastedBytes), perByte(big.peakOtherPastedMiB));
    std::printf("  the settings steps of a run that changed the message: %.1f bytes per message "
                "byte (goal < 10)\n",
                ChangedMessageExitPerByte(log));
    std::printf("  answered after their paint: %d of %d\n", answer.answered, answer.painted);
    return 0;
}
