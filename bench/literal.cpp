// Speed of the literal conversion and the line-mark translation on large
// messages. The ratio time(4 MiB) / time(1 MiB) shows whether the work grows
// linearly (about 4) or worse; throughput is in MiB of characters per second.
#include "generator/literal.h"
#include "model/linemarks.h"

#include "recording_reporter.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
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

void PrintRatio(const RecordingReporter &r, const char *label, const std::string &one,
                const std::string &four) {
    const auto a = r.seconds.find(one), b = r.seconds.find(four);
    if (a == r.seconds.end() || b == r.seconds.end() || a->second <= 0)
        return;
    const double ratio = b->second / a->second;
    std::printf("%-34s ratio 4 MiB / 1 MiB = %.2f (%s)   %.1f MiB/s at 4 MiB\n", label, ratio,
                ratio < 5 ? "linear" : "TOO SLOW", 4.0 / b->second);
}

} // namespace

int main(int argc, char **argv) {
#if defined(__GLIBC__)
    // glibc serves blocks above 32 MiB (the 4 MiB case's output) with fresh
    // mmap pages on every call, zeroed by the kernel, while the 1 MiB case's
    // output is reused from the heap. Serving both from the heap compares the
    // conversion itself rather than the allocator's two paths.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "ConvertMessageLiteral", "BM_ConvertMessageLiteral/1",
               "BM_ConvertMessageLiteral/4");
    PrintRatio(reporter, "TranslateLineMarks toward breaks", "BM_TranslateLineMarks/1/1",
               "BM_TranslateLineMarks/4/1");
    PrintRatio(reporter, "TranslateLineMarks toward marks", "BM_TranslateLineMarks/1/0",
               "BM_TranslateLineMarks/4/0");
    benchmark::Shutdown();
    return 0;
}
