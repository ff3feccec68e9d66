/*
 * Turns default star text into stars in one pass: the text is cut into trimmed lines, and a cursor
 * walks them block by block, the star kind deciding how many lines a block takes. Lines and fields
 * are views into the caller's bytes, so those must stay alive during the parse. A bad number ends
 * it with an error, while an unknown kind or an unfinished block ends it quietly; the stars
 * finished before are returned either way.
 */
#include "model/assets/DefStarText.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "model/stars/KayakuColor.hpp"
#include "model/stars/StarType.hpp"
#include "platform/core/Text.hpp"

namespace model {

using enum TStarType;

namespace {

// Blanks and control characters at both ends go.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<uint8_t>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<uint8_t>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

std::optional<int32_t> ToInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a" is refused, and so are an empty field and a
    // value outside int32_t.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The text's lines, trimmed; a line break is CR LF, LF or CR.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // i runs one past the end so that a last line without a break is closed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(Trim(text.substr(start, i - start)));
        // CR LF counts as one break; without this skip each one would add an empty line and shift
        // the blocks.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final line break gives no line of its own.
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) lines.pop_back();
    return lines;
}

std::optional<TKayakuWork> ParseLayer(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        // Splitting the undecoded bytes works because the second byte of a Shift-JIS character is
        // 0x40 or above, never a comma (0x2C).
        if (i < line.size() && line[i] != ',') continue;
        fields.push_back(Trim(line.substr(start, i - start)));
        start = i + 1;
    }
    // Fields after the fifth are ignored; a line with fewer is refused like one with a bad number.
    if (fields.size() < 5) return std::nullopt;
    const auto kind = ToInt(fields[0]);
    const auto brightness = ToInt(fields[2]);
    const auto blink = ToInt(fields[3]);
    const auto burn = ToInt(fields[4]);
    if (!kind || !brightness || !blink || !burn) return std::nullopt;
    const int32_t colour = KayakuColorIndex(platform::text::ToUtf8(fields[1]));
    TKayakuWork layer = TKayakuWork::Create(*kind, colour);
    layer.SetBrightness(*brightness);
    layer.SetBlink(*blink);
    layer.SetBurn(*burn);
    return layer;
}

}  // namespace

// The parser moves its cursor by this number, so a wrong value here would misread the blocks that
// follow.
int32_t DefStarLayerLines(int32_t kind) {
    switch (StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
        case STAR_SAKIWARI:
            return 5;
        case STAR_KOWARI:
            return 2;
        case STAR_BUNPO:
            return 3;
        case STAR_UCHIBOSHI:
        case STAR_HACHI:
        case STAR_RYU:
        case STAR_YORAKU:
        case STAR_LANCE:
            return 1;
        default:
            return 0;
    }
}

DefStarTextContents ParseDefStarText(std::span<const uint8_t> cp932Text) {
    DefStarTextContents result;
    const std::string_view text(reinterpret_cast<const char*>(cp932Text.data()), cp932Text.size());
    const std::vector<std::string_view> lines = Lines(text);
    size_t at = 0;
    int32_t nextId = kFirstDefaultStarId;
    // Takes a line index from 0 and reports it from 1. It moves the result out, so the caller has
    // to return at once.
    auto fail = [&](size_t line) {
        result.error = "line " + std::to_string(line + 1) + " is not a number";
        return std::move(result);
    };
    while (at + 1 < lines.size()) {
        // Blank lines after the last block end the text.
        bool onlyBlanks = true;
        for (size_t i = at; i < lines.size() && onlyBlanks; ++i) onlyBlanks = lines[i].empty();
        if (onlyBlanks) break;
        const std::string name = platform::text::ToUtf8(lines[at]);
        const auto kind = ToInt(lines[at + 1]);
        if (!kind) return fail(at + 1);
        const TStarType type = StarTypeOf(*kind);
        if (type == STAR_NONE || type == STAR_ERROR) break;
        size_t next = at + 2;
        int32_t size = 8;
        // A 滝ランス block has no size line.
        if (type != STAR_TAKI) {
            if (next >= lines.size()) break;
            const auto value = ToInt(lines[next]);
            if (!value) return fail(next);
            size = *value;
            ++next;
        }
        const auto layerLines = static_cast<size_t>(DefStarLayerLines(*kind));
        // Checked before the star is made, so the layer loop can index the lines freely.
        if (next + layerLines > lines.size()) break;
        auto star = std::make_unique<TStar>(++nextId, type, name);
        star->SetSize(size);
        for (size_t i = 0; i < layerLines; ++i) {
            const auto layer = ParseLayer(lines[next + i]);
            // The half-built star is dropped here, since it joins the result only after its last
            // layer.
            if (!layer) return fail(next + i);
            star->layers.push_back(*layer);
        }
        result.stars.push_back(std::move(star));
        at = next + layerLines;
    }
    return result;
}

}  // namespace model
