// Speed of the literal conversion and the line-mark translation on large
// messages. The ratio time(4 MiB) / time(1 MiB) shows whether the work grows
// linearly (about 4) or worse; throughput is in MiB of characters per second.
#include "generator/literal.h"
#include "model/linemarks.h"

#include "recording_reporter.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

// A message of `size` characters mixing plain words, quotes, CR LF breaks,
// lone line feeds, line marks and a control character now and then.
QString MixedMessage(qsizetype size) {
    static const char *const parts[] = {
        "Sample ", "Message", "\r\n", "\"quoted\"", " ",  "||",     "\\\\",     "text, ",
        "\n",      "  ",      "\"",   "\x07",       "é€", "\r\n\n", "Chr$(34)",
    };
    QString s;
    s.reserve(size + 16);
    unsigned k = 0;
    while (s.size() < size) {
        s += QString::fromUtf8(parts[k % std::size(parts)]);
        k = k * 1103515245u + 12345u; // a cheap fixed sequence, the same every run
        k >>= 3;
    }
    s.truncate(size);
    return s;
}

void BM_ConvertMessageLiteral(benchmark::State &state) {
    const QString message = MixedMessage(state.range(0) * kMiB);
    for (auto _ : state) {
        QString out = ConvertMessageLiteral(message, "QRV_Msg", "\r\n", "\"", "\t");
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * message.size());
}

void BM_TranslateLineMarks(benchmark::State &state) {
    const QString message = MixedMessage(state.range(0) * kMiB);
    const bool towardBreaks = state.range(1) != 0;
    for (auto _ : state) {
        QString out = TranslateLineMarks(message, towardBreaks);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * message.size());
}

// Several repetitions, of which the fastest counts: the machine may be busy
// with other work, which only ever makes a run slower.
BENCHMARK(BM_ConvertMessageLiteral)->Arg(1)->Arg(4)->Repetitions(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateLineMarks)
    ->Repetitions(7)
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    ServeEveryBlockFromHeap();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintLinearRatio(reporter, "ConvertMessageLiteral", "BM_ConvertMessageLiteral/1",
                     "BM_ConvertMessageLiteral/4", 1, 4);
    PrintLinearRatio(reporter, "TranslateLineMarks toward breaks", "BM_TranslateLineMarks/1/1",
                     "BM_TranslateLineMarks/4/1", 1, 4);
    PrintLinearRatio(reporter, "TranslateLineMarks toward marks", "BM_TranslateLineMarks/1/0",
                     "BM_TranslateLineMarks/4/0", 1, 4);
    benchmark::Shutdown();
    return 0;
}
