// The state of the sequence: one set for the process, built when the library is loaded and
// destroyed when it is unloaded. Every resource is released when the window closes, so a return
// from OpeningDemo leaves nothing open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "opening/OpeningRandom.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Display.hpp"
#include "platform/media/Messages.hpp"

namespace opening {

struct OpeningState {
    platform::input::Hwnd window = platform::input::Hwnd::None;
    // The window's picture: what it shows, through the sequence's palette.
    std::unique_ptr<platform::display::Display> screen;
    // The bitmap the steps copy from; none before the first picture or when one failed to load.
    std::optional<platform::gdi::Bitmap8> picture;
    // The palette the window had before the sequence chose its own; put back on close.
    std::optional<platform::display::Palette> previousPalette;
    int32_t step = 0;     // 0-5
    int32_t subStep = 0;  // blinds drawn so far in step 3
    OrderTable order;
};

[[nodiscard]] OpeningState& State();
// Not reset between calls: only loading the library starts it again from seed 0.
[[nodiscard]] OpeningRandom& Random();

}  // namespace opening
