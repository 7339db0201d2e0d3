// The source preview as a user feels it: an option click with the preview
// open (the click's handlers, the refresh of the tab in view and the repaint)
// against generating the two texts alone for the same design, and the
// preview's update of only the lines that changed against setting the whole
// text into a coloured view. Wall time, each step waited for until the X
// server has the repaint (on a real X server; the offscreen platform has no
// server to wait for). Prints each time and the ratios.
#include "generator/source.h"
#include "help/winhelp.h"
#include "platform/ssoption.h"
#include "recording_reporter.h"
#include "settings/settingsfile.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/previewhighlighter.h"
#include "wizard/previewwindow.h"
#include "wizard_bench.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <memory>

namespace {

Form3DMsgGenerate *window = nullptr;

// The repaint a change asked for, painted and handed to the display server,
// and the server done with it.
void Repainted() {
    QApplication::processEvents();
    QGuiApplication::sync();
}

// Every other click swaps Yes/No/Cancel and Yes/No: the type lines and the
// return-code blocks change, the rest of the text stays.
int NextButtonSet() {
    static int k = 0;
    return (k++ % 2) ? 3 : 4;
}

void BM_OptionClickWithPreview(benchmark::State &state) {
    window->ShowPreview();
    for (auto _ : state) {
        window->Option3DButtons.at(NextButtonSet())->click();
        Repainted();
    }
}

// The same without waiting for the repaint: the click's handlers and the
// preview's refresh alone, the part the program itself does.
void BM_OptionClickWithPreviewUnpainted(benchmark::State &state) {
    for (auto _ : state)
        window->Option3DButtons.at(NextButtonSet())->click();
    QApplication::processEvents();
}

void BM_OptionClickWithoutPreview(benchmark::State &state) {
    window->Preview()->hide();
    for (auto _ : state) {
        window->Option3DButtons.at(NextButtonSet())->click();
        Repainted();
    }
    window->ShowPreview();
}

void BM_GenerateSourceAlone(benchmark::State &state) {
    SourceRequest request = window->CurrentSourceRequest();
    for (auto _ : state) {
        request.options.buttons = NextButtonSet();
        request.moment = QDateTime::currentDateTime();
        benchmark::DoNotOptimize(GenerateEngineCall(request));
        benchmark::DoNotOptimize(GenerateStandardCall(request));
    }
}

// What a preview that set its whole text at every change would cost: both
// texts into coloured views, the same views shown.
void BM_WholeTextRefresh(benchmark::State &state) {
    QWidget frame;
    QTextEdit views[2];
    std::unique_ptr<VbHighlighter> colours[2];
    for (int i = 0; i < 2; ++i) {
        views[i].setParent(&frame);
        views[i].setGeometry(0, 0, 560, 440);
        views[i].document()->setUndoRedoEnabled(false);
        colours[i] = std::make_unique<VbHighlighter>(views[i].document());
    }
    views[1].hide(); // the other tab
    frame.resize(560, 440);
    frame.show();
    SourceRequest request = window->CurrentSourceRequest();
    for (auto _ : state) {
        request.options.buttons = NextButtonSet();
        request.moment = QDateTime::currentDateTime();
        views[0].setPlainText(GenerateEngineCall(request));
        views[1].setPlainText(GenerateStandardCall(request));
        Repainted();
    }
}

// The preview's own update path over the same texts.
void BM_ChangedLinesRefresh(benchmark::State &state) {
    PreviewWindow preview(nullptr);
    preview.resize(560, 440);
    preview.show();
    SourceRequest request = window->CurrentSourceRequest();
    for (auto _ : state) {
        request.options.buttons = NextButtonSet();
        request.moment = QDateTime::currentDateTime();
        preview.SetSources(GenerateEngineCall(request), GenerateStandardCall(request));
        Repainted();
    }
}

// Several repetitions, of which the fastest counts: a busy machine only ever
// makes a run slower.
BENCHMARK(BM_GenerateSourceAlone)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionClickWithoutPreview)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionClickWithPreview)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionClickWithPreviewUnpainted)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeTextRefresh)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedLinesRefresh)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);

void PrintRatio(const RecordingReporter &r, const char *label, const char *measured,
                const char *baseline) {
    const auto a = r.seconds.find(measured), b = r.seconds.find(baseline);
    if (a == r.seconds.end() || b == r.seconds.end() || b->second <= 0)
        return;
    std::printf("%-46s %8.1f us / %8.1f us = ratio %.2f\n", label, a->second * 1e6, b->second * 1e6,
                a->second / b->second);
}

} // namespace

int main(int argc, char **argv) {
    UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    help::UseHelpViewer();
    QTemporaryDir folder;
    const QString settings = SettingsWithoutWhatsNewPrompt(folder);
    Form3DMsgGenerate main(settings);
    main.SetEndProgram([] {});
    main.show();
    main.Load();
    main.ShowPreview();
    QApplication::processEvents();
    window = &main;

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter(/*wallTime=*/true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "option click with the preview / generating", "BM_OptionClickWithPreview",
               "BM_GenerateSourceAlone");
    PrintRatio(reporter, "option click with the preview, unpainted / gen.",
               "BM_OptionClickWithPreviewUnpainted", "BM_GenerateSourceAlone");
    PrintRatio(reporter, "option click with / without the preview (goal <= 2)",
               "BM_OptionClickWithPreview", "BM_OptionClickWithoutPreview");
    PrintRatio(reporter, "changed lines / whole text set", "BM_ChangedLinesRefresh",
               "BM_WholeTextRefresh");
    benchmark::Shutdown();
    main.ExitApplication();
    return 0;
}
