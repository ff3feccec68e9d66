// The two exports of the packed-picture library "Crateon.dll" that the engine's picture loading
// calls. The engine resolves them from the library it loads when its window is created; with
// either missing every picture fails to load.
#pragma once

#include <cstdint>

namespace platform::library {
class Library;
}

namespace engine {

struct CrateonApi {
    // The file image of a Shift-JIS path (count 0: the whole image, else its first count bytes;
    // null when the file cannot be read or is shorter), in a block released with std::free.
    void* (*unityFileLoader)(const char* pathCp932, int32_t count) = nullptr;
    // Expands a BI_RLE8 picture into zero-filled outputs of 14, 40 and stride × height bytes.
    void (*unrle)(void* fileHeaderOut, void* infoHeaderOut, void* pixelsOut,
                  const void* sourceImage, const void* sourceInfoHeader,
                  const void* sourcePackedPixels) = nullptr;

    [[nodiscard]] bool ready() const { return unityFileLoader != nullptr && unrle != nullptr; }
};

// Both exports of a loaded library, or an empty seam when the library is not loaded or lacks one.
[[nodiscard]] CrateonApi ResolveCrateon(const platform::library::Library& library);

}  // namespace engine
