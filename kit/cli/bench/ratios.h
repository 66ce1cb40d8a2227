// For the command lines' benchmarks: runs the registered benchmarks with the console's report and
// then prints each benchmark's time over that of its baseline, measured in the same run:
// "batch CSV / bare cores: 1.23x". A benchmark names its baseline with AddRatio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kit::cli::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0)
        times_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints measured / baseline for each pair whose both benchmarks ran.
  void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    for (const auto& [measured, baseline] : pairs) {
      const auto m = times_.find(measured), b = times_.find(baseline);
      if (m == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("%s / %s: %.2fx\n", measured.c_str(), baseline.c_str(), m->second / b->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// A stream buffer that takes every byte and keeps none: where a benchmarked batch writes.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Runs the benchmarks of the command line and the ratios asked for; the main of a benchmark.
inline int RunWithRatios(int argc, char** argv,
                         const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kit::cli::bench
