// Speed of opening a help topic as F1 does: the file's text parsed, the
// topic rendered, and the viewer's own text document laid out in full (the
// layout its scroll bars ask for), on the offscreen platform. Five hostile
// shapes, each at 1x and 4x its size, in two ranges:
//  - "within": 4x just reaches what one topic may hold, so the renderer and
//    the browser's layout themselves are measured;
//  - "probed": the sizes that froze the viewer for minutes, and 4x those;
//    the topic bound cuts both, so only reading grows.
// time(4x) / time(1x) is about 4 for linear work (less where the bound cuts)
// and must stay below 5.
#include "help/helpfile.h"
#include "help/helpviewer.h"

#include "recording_reporter.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using help::kTopicLimits;

struct Shape {
    const char *name;
    QByteArray (*body)(int n);
    int within; // 1x of the "within" range: 4x reaches the topic bound
    int probed; // 1x of the "probed" range: as found
};

const Shape kShapes[] = {
    {"ListLines", [](int n) { return QByteArray("- item\n").repeated(n); }, kTopicLimits.blocks / 4,
     20000},
    {"UnclosedBold", [](int n) { return QByteArray("**x").repeated(n); }, kTopicLimits.spans / 4,
     100000},
    {"OneLongWord", [](int n) { return QByteArray(n, 'w'); }, kTopicLimits.chars / 4, 2000000},
    {"UnclosedLinks", [](int n) { return QByteArray("[[").repeated(n); }, kTopicLimits.chars / 8,
     1000000},
    {"Paragraphs",
     [](int n) { return QByteArray("A short paragraph of plain words.\n\n").repeated(n); },
     kTopicLimits.blocks / 4, 20000},
};

// One viewer for every run, shown, as a help window is; main owns it, so it
// goes before the application does.
help::HelpViewer *gViewer = nullptr;

void BM_OpenTopic(benchmark::State &state, const Shape *shape, int n) {
    const QByteArray text = "WENDREL-HELP 1\n== 1 Hostile\n" + shape->body(n) + "\n";
    for (auto _ : state) {
        gViewer->SetFile(help::ParseHelpText(text));
        const QSizeF size = gViewer->Browser()->document()->documentLayout()->documentSize();
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

std::string Name(const Shape &shape, const char *range, int scale) {
    return std::string("OpenTopic/") + shape.name + "/" + range + "/" + std::to_string(scale) + "x";
}

void PrintRatio(const RecordingReporter &r, const Shape &shape, const char *range) {
    const auto a = r.seconds.find(Name(shape, range, 1)), b = r.seconds.find(Name(shape, range, 4));
    if (a == r.seconds.end() || b == r.seconds.end() || a->second <= 0)
        return;
    const double ratio = b->second / a->second;
    std::printf("%-14s %-7s ratio 4x / 1x = %.2f (%s)   %.1f ms at 4x\n", shape.name, range, ratio,
                ratio < 5 ? "linear" : "TOO SLOW", b->second * 1000);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    help::HelpViewer viewer(QStringLiteral("bench"), QStringLiteral("bench.hlp"),
                            help::ParseHelpText("WENDREL-HELP 1\n== 1 Start\nx\n"));
    viewer.resize(560, 480);
    // A topic that fits the window is laid out once; a longer one again when
    // the scroll bar appears and narrows the text. With the bar always there
    // both sizes are laid out alike, and the ratio shows growth, not that step.
    viewer.Browser()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer.show();
    QApplication::processEvents();
    gViewer = &viewer;
    benchmark::Initialize(&argc, argv);
    const char *const ranges[] = {"within", "probed"};
    for (const Shape &shape : kShapes)
        for (const char *range : ranges)
            for (const int scale : {1, 4}) {
                const int base = std::string(range) == "within" ? shape.within : shape.probed;
                // Several repetitions, of which the fastest counts: the
                // machine may be busy with other work, which only ever makes
                // a run slower.
                benchmark::RegisterBenchmark(Name(shape, range, scale).c_str(), BM_OpenTopic,
                                             &shape, base * scale)
                    ->Repetitions(5)
                    ->MinTime(0.2)
                    ->Unit(benchmark::kMillisecond);
            }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Shape &shape : kShapes)
        for (const char *range : ranges)
            PrintRatio(reporter, shape, range);
    benchmark::Shutdown();
    return 0;
}
