// Copying runs of palette entries (the display palette, a picture's colours, a fade's start).
#pragma once

#include <cstddef>
#include <span>

#include "platform/media/Surface.hpp"

namespace engine {

// Copies the first n entries of source to the start of destination. Never reads or writes past
// either span: n is cut to the shorter of the two. The ranges may overlap. Returns the number of
// entries copied.
size_t CopyPaletteEntries(std::span<platform::display::Rgb> destination,
                          std::span<const platform::display::Rgb> source, size_t n);

}  // namespace engine
