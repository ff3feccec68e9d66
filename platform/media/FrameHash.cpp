/*
 * Folds a frame's pixels and then its palette into one 64-bit value, so frames with equal pixels
 * but different colours also hash apart.
 */
#include "platform/media/FrameHash.hpp"

namespace platform::display {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The product wraps modulo 2^64, as FNV-1a intends.
uint64_t Mix(uint64_t hash, uint8_t byte) { return (hash ^ byte) * kFnvPrime; }

}  // namespace

uint64_t FrameHash(const SurfaceView& pixels, const Palette& palette) {
    uint64_t hash = kFnvOffset;
    for (int32_t y = 0; y < pixels.height(); ++y) {
        const uint8_t* row = pixels.row(y);
        for (int32_t x = 0; x < pixels.width(); ++x) hash = Mix(hash, row[x]);
    }
    for (const Rgb& c : palette) {
        hash = Mix(Mix(Mix(hash, c.r), c.g), c.b);
    }
    return hash;
}

}  // namespace platform::display
