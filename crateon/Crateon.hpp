// The two exports of the Crateon library, bound by name: the file image loader and the expander
// of run-length packed (BI_RLE8) pictures. Neither ever throws; failures are null or untouched
// outputs.
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define CRATEON_EXPORT __attribute__((visibility("default")))
#else
#define CRATEON_EXPORT
#endif

#ifdef __cplusplus
#define CRATEON_NOEXCEPT noexcept
extern "C" {
#else
#define CRATEON_NOEXCEPT
#endif

// Reads the file at `pathCp932` (NUL-terminated Shift-JIS, Windows style, absolute or relative to
// the current directory; components match case-insensitively). count 0: the whole file image;
// count > 0: its first count bytes, a shorter file giving all its bytes followed by zeros up to
// count. Returns a block from std::malloc that the caller frees with std::free; one zero byte
// follows the image inside the block, so text images are NUL-terminated. Null for a null path, a
// negative count, a file that cannot be read, or a bitmap image whose file header claims more
// bytes than the file has (whole images, and counts beyond the file) or an image starting with
// "BM" too short to show its headers (whole images).
CRATEON_EXPORT void* UnityFileLoader(const char* pathCp932, int32_t count) CRATEON_NOEXCEPT;

// Expands a BI_RLE8 picture into the caller's zero-filled outputs: a 14-byte file header, a
// 40-byte info header and ((width + 3) & ~3) × height pixel bytes (bottom row first, as a plain
// bitmap file stores them). The output headers describe the same picture unpacked to 8 bits per
// pixel. `sourceImage` must be a whole bitmap file image of the length its file header states
// (as UnityFileLoader returns it with count 0), `sourceInfoHeader` must point at byte 14 of it
// and `sourcePackedPixels` inside it; the pixels are read from the file header's pixel offset.
// Any inconsistent or malformed picture leaves all three outputs untouched (zero).
CRATEON_EXPORT void Unrle(void* fileHeaderOut, void* infoHeaderOut, void* pixelsOut,
                          const void* sourceImage, const void* sourceInfoHeader,
                          const void* sourcePackedPixels) CRATEON_NOEXCEPT;

#ifdef __cplusplus
}
#endif
