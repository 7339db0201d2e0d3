#pragma once
// For the benchmarks that print ratios: keeps Google Benchmark's console
// output and remembers each benchmark's fastest time per iteration over its
// repetitions (CPU time, or wall time where a run waits for the display), under its name without
// the "/min_time:" and "/repeats:" suffixes.
#include <benchmark/benchmark.h>

#include <algorithm>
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
