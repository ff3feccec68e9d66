/*
 * Finds the font file for a face name and the palette entry closest to a colour. FontFileForFace
 * brings the name into one spelling with Normalise and compares it with the entries of kFaces. It
 * tries the name as it stands first and then again after conversion from CP932. Whether the file
 * exists is left to the caller.
 */
#include <array>
#include <string>

#include "platform/core/Text.hpp"
#include "platform/media/Font.hpp"

namespace platform::gdi {
namespace {

// Face names without blanks, full-width letters made ASCII, ASCII letters upper case, and the
// IPA font file (Debian's fonts-ipafont-gothic and fonts-ipafont-mincho) of the same kind.
struct FaceFile {
    // Must be spelled as Normalise would return it, without blanks and with ASCII letters in upper
    // case; otherwise no request can match the entry.
    std::string_view name;
    std::string_view file;
};
constexpr std::string_view kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr std::string_view kPGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
constexpr std::string_view kMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
constexpr std::string_view kPMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";
constexpr std::array<FaceFile, 8> kFaces{{
    {"MSゴシック", kGothic},
    {"MSPゴシック", kPGothic},
    {"MS明朝", kMincho},
    {"MSP明朝", kPMincho},
    {"MSGOTHIC", kGothic},
    {"MSPGOTHIC", kPGothic},
    {"MSMINCHO", kMincho},
    {"MSPMINCHO", kPMincho},
}};

// Drops ASCII and ideographic blanks, turns full-width forms U+FF01..U+FF5E into ASCII and
// upper-cases ASCII letters. Bytes that are not such forms pass through unchanged.
std::string Normalise(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<uint8_t>(utf8[i]);
        if (c == ' ') continue;
        if (c == 0xE3 && i + 2 < utf8.size() && static_cast<uint8_t>(utf8[i + 1]) == 0x80 &&
            static_cast<uint8_t>(utf8[i + 2]) == 0x80) {  // U+3000
            // Two steps here and one from the loop pass over the three bytes of the blank.
            i += 2;
            continue;
        }
        if (c == 0xEF && i + 2 < utf8.size()) {
            const auto b1 = static_cast<uint8_t>(utf8[i + 1]);
            const auto b2 = static_cast<uint8_t>(utf8[i + 2]);
            // Joins the payload bits of a three-byte UTF-8 sequence. The full-width M is EF BC AD,
            // which gives F000 | F00 | 2D = FF2D; less FEE0 that is 4D, the ASCII M. The value
            // counts only if both following bytes prove to be continuation bytes.
            const uint32_t cp = ((c & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && cp >= 0xFF01 && cp <= 0xFF5E) {
                char ascii = static_cast<char>(cp - 0xFEE0);
                if (ascii >= 'a' && ascii <= 'z') ascii = static_cast<char>(ascii - 'a' + 'A');
                out.push_back(ascii);
                i += 2;
                continue;
            }
        }
        // Bytes of multi-byte characters are 0x80 or above, so the upper-casing cannot touch them,
        // and kana and kanji stay whole.
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                                           : static_cast<char>(c));
    }
    return out;
}

std::optional<std::filesystem::path> Lookup(std::string_view face) {
    const std::string key = Normalise(face);
    for (const FaceFile& f : kFaces)
        if (f.name == key) return std::filesystem::path(f.file);
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FontFileForFace(std::string_view face) {
    // Names in plain ASCII or UTF-8 are settled here without a conversion.
    if (auto file = Lookup(face)) return file;
    return Lookup(text::ToUtf8(face));  // the name may be in CP932
}

uint8_t NearestPaletteIndex(const display::Palette& palette, display::Rgb colour) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < 256; ++i) {
        const display::Rgb& p = palette[static_cast<size_t>(i)];
        const int dr = p.r - colour.r;
        const int dg = p.g - colour.g;
        const int db = p.b - colour.b;
        // The largest distance is 3 * 255 * 255 = 195075, so the sum fits an int and the first
        // entry always replaces the starting value.
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the earlier entry on a tie.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace platform::gdi
