// The colour aid's stone faces, as the game loads them: under a simulation of each colour-vision
// deficiency at full severity (the matrices of Machado, Oliveira and Fernandes 2009, applied to
// linear sRGB), every two faces lie at least 20 apart in CIEDE2000 and 1.5 : 1 apart in relative
// luminance; the same holds for normal vision. The game's own colours do not hold it, which is why
// the aid is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "ui/picture.h"

namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

struct Simulation {
    const char* name;
    Matrix m;
};

constexpr Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Simulation simulations[] = {
    {"normal", identity},
    {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec simulate(ui::Color c, const Matrix& m) {
    const Vec l{linear(c.r), linear(c.g), linear(c.b)};
    Vec out{};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return out;
}

double luminance(const Vec& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }

double contrast(double y1, double y2) { return (std::max(y1, y2) + 0.05) / (std::min(y1, y2) + 0.05); }

// CIELAB under D65.
Vec lab(const Vec& l) {
    const double X = 0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2];
    const double Y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
    const double Z = 0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

// Sharma, Wu and Dalal's formulation of CIEDE2000.
double deltaE2000(const Vec& x, const Vec& y) {
    const double C1 = std::hypot(x[1], x[2]), C2 = std::hypot(y[1], y[2]);
    const double Cm7 = std::pow((C1 + C2) / 2, 7);
    const double G = 0.5 * (1 - std::sqrt(Cm7 / (Cm7 + std::pow(25.0, 7))));
    const double a1 = (1 + G) * x[1], a2 = (1 + G) * y[1];
    const double c1 = std::hypot(a1, x[2]), c2 = std::hypot(a2, y[2]);
    const double h1 = hue(x[2], a1), h2 = hue(y[2], a2);
    double dh = 0;
    if (c1 * c2 != 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
    const double dL = y[0] - x[0], dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double L = (x[0] + y[0]) / 2, C = (c1 + c2) / 2;
    double H = h1 + h2;
    if (c1 * c2 != 0)
        H = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    const double T = 1 - 0.17 * std::cos(radians(H - 30)) + 0.24 * std::cos(radians(2 * H)) +
                     0.32 * std::cos(radians(3 * H + 6)) - 0.20 * std::cos(radians(4 * H - 63));
    const double C7 = std::pow(C, 7);
    const double RT =
        -2 * std::sqrt(C7 / (C7 + std::pow(25.0, 7))) * std::sin(radians(60 * std::exp(-std::pow((H - 275) / 25, 2))));
    const double SL = 1 + 0.015 * (L - 50) * (L - 50) / std::sqrt(20 + (L - 50) * (L - 50));
    const double SC = 1 + 0.045 * C, SH = 1 + 0.015 * C * T;
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

// The face colour of a stone tile: its middle, which the pictures test finds one colour throughout.
std::array<ui::Color, 6> faces(const std::string& prefix) {
    std::array<ui::Color, 6> out{};
    for (int code = 4; code <= 9; ++code)
        out[static_cast<std::size_t>(code - 4)] =
            ui::Picture::fromResource(prefix + std::to_string(code)).pixel(25, 25);
    return out;
}

struct Least {
    double deltaE = 1e9, contrast = 1e9;
};

Least least(const std::array<ui::Color, 6>& palette, const Matrix& m) {
    Least l;
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 6; ++j) {
            const Vec a = simulate(palette[i], m), b = simulate(palette[j], m);
            l.deltaE = std::min(l.deltaE, deltaE2000(lab(a), lab(b)));
            l.contrast = std::min(l.contrast, contrast(luminance(a), luminance(b)));
        }
    return l;
}

TEST(ColourAid, TheFormulaGivesSharmasReferenceDifferences) {
    // Pairs 1, 7 and 17 of the published test data.
    EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

TEST(ColourAid, EveryTwoFacesStayApartUnderEveryDeficiency) {
    const auto aid = faces("FH");
    for (const Simulation& s : simulations) {
        SCOPED_TRACE(s.name);
        const Least l = least(aid, s.m);
        EXPECT_GE(l.deltaE, 20.0);
        EXPECT_GE(l.contrast, 1.5);
    }
}

TEST(ColourAid, TheGamesOwnColoursRunTogetherForTheRedBlind) {
    // What the aid is for: red and brown 9 apart, and every pair but little apart in lightness.
    const Least l = least(faces(""), simulations[1].m);
    EXPECT_LT(l.deltaE, 10.0);
    EXPECT_LT(l.contrast, 1.5);
}

}  // namespace
