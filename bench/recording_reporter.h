#pragma once
// For the benchmarks that print ratios: keeps Google Benchmark's console
// output and remembers each benchmark's fastest time per iteration over its
// repetitions (CPU time, or wall time where a run waits for the display), under its name without
// the "/min_time:" and "/repeats:" suffixes.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;

    explicit RecordingReporter(bool wallTime = false) : wallTime_(wallTime) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, std::min(name.find("/min_time:"), name.find("/repeats:")));
            const double t =
                (wallTime_ ? run.real_accumulated_time : run.cpu_accumulated_time) / run.iterations;
            auto [it, fresh] = seconds.emplace(name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    bool wallTime_;
};

// For benchmarks that compare two sizes of one input: glibc serves blocks
// above its mmap threshold with fresh, kernel-zeroed pages on every call,
// while smaller ones are reused from the heap. Serving every size from the
// heap compares the work itself rather than the allocator's two paths.
inline void ServeEveryBlockFromHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

// Prints the time of the larger case over the smaller's, which a linear cost
// keeps below 5 for four times the input, and the throughput of the larger.
inline void PrintLinearRatio(const RecordingReporter &r, const char *label,
                             const std::string &small, const std::string &large, double smallMiB,
                             double largeMiB) {
    const auto a = r.seconds.find(small), b = r.seconds.find(large);
    if (a == r.seconds.end() || b == r.seconds.end() || a->second <= 0)
        return;
    const double ratio = b->second / a->second;
    std::printf("%-34s ratio %g MiB / %g MiB = %.2f (%s)   %.1f MiB/s at %g MiB\n", label, largeMiB,
                smallMiB, ratio, ratio < 5 ? "linear" : "TOO SLOW", largeMiB / b->second, largeMiB);
}
