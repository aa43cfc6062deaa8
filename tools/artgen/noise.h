#pragma once
// Seeded value noise for the textures. With a period the noise repeats exactly after that many
// pixels, so a texture tile joins its neighbours without a seam.
#include <cstdint>

namespace art {

class Noise {
public:
    explicit Noise(std::uint32_t seed, int periodX = 0, int periodY = 0);
    // Smooth noise in 0..1 with features about `cell` pixels apart.
    double smooth(double x, double y, double cell) const;
    // Several octaves of smooth noise, finest last, in 0..1.
    double fbm(double x, double y, double cell, int octaves, double gain = 0.5) const;
    // Independent noise per pixel, in 0..1.
    double grain(int x, int y) const;

private:
    double lattice(int i, int j, int salt) const;
    std::uint32_t seed_;
    int periodX_, periodY_;
};

}  // namespace art
