#pragma once
// A small deterministic random generator (SplitMix64). The standard distributions are not
// used because their results differ between library implementations, and the demo
// installation must come out byte for byte the same everywhere.
#include <cstdint>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform integer in [lo, hi].
    int Int(int lo, int hi);

private:
    std::uint64_t state_;
};
