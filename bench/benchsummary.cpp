/*
 * Collects the CPU time of every repetition of every benchmark while still printing the usual
 * console report, then lets a caller summarise them. ReportRuns stores each non-failed iteration
 * run in seconds under "function/args"; Time turns one name's values into median, min and max, and
 * Ratio does the same for per-repetition quotients of two names. RunWithSummary adds default
 * repetition and interleaving flags, runs everything through this reporter, and calls the summary
 * function only once all runs have been reported.
 */
#include "benchsummary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Units other than the three sub-second ones fall through unchanged.
double ToSeconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value * 1e-9;
    case benchmark::kMicrosecond:
        return value * 1e-6;
    case benchmark::kMillisecond:
        return value * 1e-3;
    default:
        return value;
    }
}

// The vector is taken by value so sorting leaves the stored times in their order; an even count
// averages the middle two, so 4, 1, 3, 2 gives 2.5.
BenchSummary::Spread SpreadOf(std::vector<double> values) {
    BenchSummary::Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    s.count = n;
    return s;
}

// A prefix match, so "--benchmark_repetitions=3" counts as the flag being present.
bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    }
    return false;
}

} // namespace

void BenchSummary::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregate rows and runs that hit an error are left out; a benchmark without arguments is
        // keyed like "BM_TreeRebuild/".
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            seconds_[run.run_name.function_name + "/" + run.run_name.args].push_back(
                ToSeconds(run.GetAdjustedCPUTime(), run.time_unit));
    }
    ConsoleReporter::ReportRuns(runs);
}

std::vector<double> BenchSummary::Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? std::vector<double>() : found->second;
}

BenchSummary::Spread BenchSummary::Time(const std::string& name) const {
    return SpreadOf(Seconds(name));
}

// Repetitions are paired by index up to the shorter list, and any pair whose second time is not
// positive is skipped.
BenchSummary::Spread BenchSummary::Ratio(const std::string& a, const std::string& b) const {
    const std::vector<double> ta = Seconds(a);
    const std::vector<double> tb = Seconds(b);
    std::vector<double> ratios;
    for (size_t i = 0; i < ta.size() && i < tb.size(); ++i) {
        if (tb[i] > 0)
            ratios.push_back(ta[i] / tb[i]);
    }
    return SpreadOf(ratios);
}

// Nothing measured: the benchmark was filtered out, or only aggregates were reported.
constexpr const char* kNotMeasured = "not measured";

std::string BenchSummary::FormatSeconds(const Spread& s) {
    if (s.count == 0)
        return kNotMeasured;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.3f ms [%.3f - %.3f]", s.median * 1e3, s.min * 1e3,
                  s.max * 1e3);
    return buf;
}

std::string BenchSummary::FormatRatio(const Spread& s) {
    if (s.count == 0)
        return kNotMeasured;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f [%.2f - %.2f]", s.median, s.min, s.max);
    return buf;
}

int BenchSummary::RunWithSummary(int argc, char** argv, void (*summary)(const BenchSummary&)) {
    // The defaults go in right after the program name; their strings must outlive Initialize,
    // which reads the pointers. Flags that Initialize does not consume make the run end with
    // status 1.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        args.insert(args.begin() + 1, repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    BenchSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Flushing first keeps the console report ahead of whatever the summary prints.
    std::fflush(stdout);
    summary(reporter);
    return 0;
}
