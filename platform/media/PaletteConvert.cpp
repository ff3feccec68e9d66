/*
 * Turns palette indices into 32-bit colours in two steps: MakeArgbTable packs the palette once,
 * then ConvertToArgb only looks pixels up. After a palette change the table must be built again
 * before the next conversion.
 */
#include "platform/media/PaletteConvert.hpp"

namespace platform::display {

ArgbTable MakeArgbTable(const Palette& palette) {
    ArgbTable table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const Rgb& c = palette[i];
        // Each channel is widened before its shift: r=1, g=2, b=3 gives 0xFF010203.
        table[i] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
    }
    return table;
}

void ConvertToArgb(const SurfaceView& src, const ArgbTable& table, uint32_t* dst,
                   int32_t dstPitchBytes) {
    const int32_t width = src.width();
    auto* out = reinterpret_cast<uint8_t*>(dst);
    for (int32_t y = 0; y < src.height(); ++y) {
        const uint8_t* in = src.row(y);
        auto* line = reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(y) * dstPitchBytes);
        int32_t x = 0;
        // Four at a time: independent loads let the table lookups overlap.
        for (; x + 4 <= width; x += 4) {
            const uint32_t a = table[in[x]], b = table[in[x + 1]];
            const uint32_t c = table[in[x + 2]], d = table[in[x + 3]];
            line[x] = a;
            line[x + 1] = b;
            line[x + 2] = c;
            line[x + 3] = d;
        }
        // Takes the last width % 4 pixels: at width 10, pixels 8 and 9.
        for (; x < width; ++x) line[x] = table[in[x]];
    }
}

}  // namespace platform::display
