/*
 * Hashes whole-number grid points together with the seed into repeatable values, and builds the
 * noise from them. grain reads one value per pixel, smooth blends the four values around a point,
 * and fbm adds up smooth at halving cell sizes. Nothing changes after construction, so the order
 * of calls does not matter.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double fade(double t) { return t * t * (3 - 2 * t); }

// The second % brings negative indices into range: -1 with n = 8 gives 7. Without a period, n is 0
// and i stays as it is.
int wrap(int i, int n) { return n > 0 ? ((i % n) + n) % n : i; }

}  // namespace

Noise::Noise(std::uint32_t seed, int periodX, int periodY) : seed_(seed), periodX_(periodX), periodY_(periodY) {}

double Noise::lattice(int i, int j, int salt) const {
    const std::uint32_t h = hash(static_cast<std::uint32_t>(i) * 73856093U ^ static_cast<std::uint32_t>(j) * 19349663U ^
                                 hash(seed_ + static_cast<std::uint32_t>(salt) * 83492791U));
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double Noise::smooth(double x, double y, double cell) const {
    // With a period, the lattice gets a whole number of cells per period.
    int nx = 0, ny = 0;
    double fx = x / cell, fy = y / cell;
    if (periodX_ > 0) {
        // Cells are stretched to fit: period 100 with cell 30 gives 3 cells of 33.3 pixels.
        nx = std::max(1, static_cast<int>(std::lround(periodX_ / cell)));
        fx = x * nx / periodX_;
    }
    if (periodY_ > 0) {
        ny = std::max(1, static_cast<int>(std::lround(periodY_ / cell)));
        fy = y * ny / periodY_;
    }
    const int salt = static_cast<int>(cell * 16);
    const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
    const double tx = fade(fx - i), ty = fade(fy - j);
    const double a = lattice(wrap(i, nx), wrap(j, ny), salt), b = lattice(wrap(i + 1, nx), wrap(j, ny), salt);
    const double c = lattice(wrap(i, nx), wrap(j + 1, ny), salt), d = lattice(wrap(i + 1, nx), wrap(j + 1, ny), salt);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Noise::fbm(double x, double y, double cell, int octaves, double gain) const {
    double sum = 0, weight = 1, total = 0;
    // Octaves under one pixel are skipped. At least one must run, since total is the divisor; cell
    // 4 gives at most three, weighing 1.75 together at gain 0.5.
    for (int o = 0; o < octaves && cell >= 1; ++o) {
        sum += smooth(x, y, cell) * weight;
        total += weight;
        weight *= gain;
        cell /= 2;
    }
    return sum / total;
}

double Noise::grain(int x, int y) const { return lattice(wrap(x, periodX_), wrap(y, periodY_), 9999); }

}  // namespace art
