/*
 * Copies a run of colours between palette spans as raw bytes, clipped to the shorter span.
 */
#include "engine/math/PaletteCopy.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace engine {

size_t CopyPaletteEntries(std::span<platform::display::Rgb> destination,
                          std::span<const platform::display::Rgb> source, size_t n) {
    static_assert(std::is_trivially_copyable_v<platform::display::Rgb>);
    const size_t count = std::min({n, destination.size(), source.size()});
    // An empty span may hold a null pointer, which memmove must not get even for zero bytes.
    if (count > 0) {
        std::memmove(destination.data(), source.data(), count * sizeof(platform::display::Rgb));
    }
    return count;
}

}  // namespace engine
