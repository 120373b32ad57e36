#pragma once
// A console reporter that also keeps every repetition's time, so that a benchmark program can
// print, after the usual table, figures that compare benchmarks measured in the same run: one
// benchmark's time against another's (reading against copying the same bytes, 4,000 missions
// against 1,000), as the median of the ratios taken repetition by repetition, with their
// smallest and largest. Pairing repetitions keeps a ratio meaningful while the machine's speed
// drifts, all the more with --benchmark_enable_random_interleaving, which RunWithSummary turns
// on by default.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class BenchSummary : public benchmark::ConsoleReporter {
public:
    struct Spread {
        double median = 0;
        double min = 0;
        double max = 0;
        size_t count = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    // CPU seconds per iteration of each repetition of `name` ("BM_Write/4000").
    std::vector<double> Seconds(const std::string& name) const;
    Spread Time(const std::string& name) const;
    // a / b, repetition by repetition (the i-th of each); empty when either is missing.
    Spread Ratio(const std::string& a, const std::string& b) const;

    // Runs the benchmarks given on the command line with five interleaved repetitions unless
    // the command line says otherwise, then calls `summary`. Returns the exit status.
    static int RunWithSummary(int argc, char** argv, void (*summary)(const BenchSummary&));

    // "12.3 ms [11.9 - 13.0]" style text of a spread of seconds, or of a plain ratio.
    static std::string FormatSeconds(const Spread& s);
    static std::string FormatRatio(const Spread& s);

private:
    std::map<std::string, std::vector<double>> seconds_;
};
