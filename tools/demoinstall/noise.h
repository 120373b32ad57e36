#pragma once
// Seeded two-dimensional gradient noise and its fractal sums, the raw material of the
// demo terrains. Pure functions of the seed and the coordinates.
#include <array>
#include <cstdint>

class Noise {
public:
    explicit Noise(std::uint64_t seed);

    // Gradient noise, roughly in [-1, 1], smooth, zero at lattice points.
    double Gradient(double x, double y) const;
    // Sum of `octaves` layers, each twice the frequency and half the amplitude of the last;
    // roughly in [-1, 1].
    double Fbm(double x, double y, int octaves) const;
    // Ridged sum: sharp crests where the noise crosses zero; in [0, 1].
    double Ridged(double x, double y, int octaves) const;

private:
    int Hash(int x, int y) const;
    std::array<std::uint8_t, 512> perm_{};
};
