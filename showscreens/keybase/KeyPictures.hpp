// Pictures of the key-launch games: found by their key in the picture-name settings
// ("sys\sorbel.hsn"), taken from the CD directory when the load mode asks so for key-game
// pictures, loaded keyed on index 0; a picture that does not load ends the run with the file
// message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"

namespace showscreens {

struct KeyPicture {
    engine::SurfacePtr surface;
    platform::display::Rect rect{};  // (0, 0, width, height)

    explicit operator bool() const { return surface != nullptr; }
    void Release() {
        surface.reset();
        rect = {};
    }
};

// The file of a picture key, with the CD directory put in front when the load mode asks so.
[[nodiscard]] std::string KeyPicturePath(std::string_view key);
// key + n, as "%s%d" builds it.
[[nodiscard]] std::string IndexedKey(std::string_view key, int32_t n);

// Loads the picture of `key` (empty and reported when it does not load).
[[nodiscard]] KeyPicture LoadKeyPicture(std::string_view key);
// Reads the colour table of the picture of `key` into the engine's palette entries and sets all
// 256 entries of the display palette from them.
void SetPaletteFromKeyPicture(std::string_view key);

// Fills the back buffer with index 0 and presents it (before a screen loads its pictures).
void BlankScreen();

}  // namespace showscreens
