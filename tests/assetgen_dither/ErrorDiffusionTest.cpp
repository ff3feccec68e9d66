// Error diffusion over a two-entry palette (1 black, 2 white): the carried error makes a flat grey
// into a mix whose mean is that grey, a palette colour within the exact distance stays flat, and
// pixels covered less than half become the colour key.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/assetgen/ErrorDiffusion.hpp"

namespace assetgen::hub {
namespace {

constexpr uint8_t kBlack = 1;
constexpr uint8_t kWhite = 2;
constexpr int kSide = 64;

platform::display::Palette BlackAndWhite() {
    platform::display::Palette p{};
    p[kWhite] = {255, 255, 255};
    return p;
}

uint8_t NearestOfTwo(int r, int g, int b) { return r + g + b >= 3 * 128 ? kWhite : kBlack; }

std::vector<uint8_t> Flat(float level, Diffusion settings, const std::vector<float>& cover = {}) {
    const std::vector<Colour> colour(static_cast<size_t>(kSide) * kSide, {level, level, level});
    return Diffuse(DiffusionSource{kSide, kSide, colour, cover}, BlackAndWhite(), NearestOfTwo,
                   settings);
}

double WhiteShare(const std::vector<uint8_t>& pixels) {
    return static_cast<double>(std::count(pixels.begin(), pixels.end(), kWhite)) /
           static_cast<double>(pixels.size());
}

TEST(ErrorDiffusion, CarriedErrorKeepsAFlatGreysMeanAndNoCarryRoundsEachPixel) {
    for (float level : {64.0f, 128.0f, 191.0f}) {
        const std::vector<uint8_t> dithered = Flat(level, {.carry = 1.0f, .exactDistance = -1});
        EXPECT_NEAR(WhiteShare(dithered), level / 255.0, 0.02) << "grey " << level;
        EXPECT_TRUE(std::all_of(dithered.begin(), dithered.end(),
                                [](uint8_t v) { return v == kBlack || v == kWhite; }));
    }
    // Half the error passed on still mixes some white into a darker grey.
    EXPECT_GT(WhiteShare(Flat(96.0f, {.carry = 0.5f, .exactDistance = -1})), 0.05);
    const std::vector<uint8_t> rounded = Flat(128.0f, {.carry = 0.0f, .exactDistance = -1});
    EXPECT_TRUE(std::all_of(rounded.begin(), rounded.end(), [](uint8_t v) { return v == kWhite; }));
}

TEST(ErrorDiffusion, ColoursWithinTheExactDistanceStayFlat) {
    // A near-black grey gathers its error into the odd white pixel, unless it counts as black.
    EXPECT_GT(WhiteShare(Flat(4.0f, {.carry = 1.0f, .exactDistance = -1})), 0.0);
    EXPECT_EQ(WhiteShare(Flat(4.0f, {.carry = 1.0f, .exactDistance = 3 * 5 * 5})), 0.0);
    EXPECT_GT(WhiteShare(Flat(6.0f, {.carry = 1.0f, .exactDistance = 3 * 5 * 5})), 0.0);
}

TEST(ErrorDiffusion, PixelsCoveredLessThanHalfBecomeTheColourKey) {
    std::vector<float> cover(static_cast<size_t>(kSide) * kSide);
    for (size_t i = 0; i < cover.size(); ++i) cover[i] = i % 3 == 0 ? 0.49f : i % 3 == 1 ? 0.5f : 1;
    for (float carry : {0.0f, 0.7f}) {
        const std::vector<uint8_t> out = Flat(200.0f, {.carry = carry, .exactDistance = -1}, cover);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i] == 0, i % 3 == 0) << "pixel " << i << " carry " << carry;
        }
    }
}

}  // namespace
}  // namespace assetgen::hub
