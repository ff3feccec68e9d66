/*
 * Turns a shifted settings file into values that callers fetch by name. A load runs one way: the
 * bytes are split into pieces, each piece is unshifted in place and parsed, and Apply sorts the
 * result by its three-letter section into integers, file names or strings. The path prefix is
 * carried from line to line, so the order of lines matters. The key-file lookups use the same
 * decoding steps but keep nothing between calls.
 */
#include "engine/settings/EngineSettings.hpp"

#include <cctype>
#include <cstdio>

#include "engine/settings/SettingKeys.hpp"
#include "engine/settings/SettingLine.hpp"
#include "engine/settings/SettingsCodec.hpp"
#include "platform/core/Fs.hpp"

namespace settings {

namespace {

// Section name, separator, then the key name.
constexpr size_t kSectionPrefix = 4;

// File and Text return references, so the not-found result needs an object that outlives the call.
const std::string kEmpty;

// The index after a family name, read as a "%x" or "%d" scan would; no digits read as 0.
int ScanIndex(std::string_view digits, IndexRadix radix) {
    int value = 0;
    for (char c : digits) {
        int d;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            d = c - '0';
        } else if (radix == IndexRadix::Hex && std::isxdigit(static_cast<unsigned char>(c))) {
            d = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        } else {
            break;
        }
        // Hex "1f" gives 1, then 1 × 16 + 15 = 31; decimal stops at the "f" and gives 1.
        value = value * (radix == IndexRadix::Hex ? 16 : 10) + d;
        // With value at most 0xFFFF before each step, the multiplication cannot overflow an int,
        // however long the digits run.
        if (value > 0xFFFF) break;  // far beyond every family; ignored below
    }
    return value;
}

struct KeyMatch {
    std::string_view family;  // the whole name for a plain key
    int index = 0;
    int slots = 1;
};

// Plain names match whole; a family matches by prefix in table order.
KeyMatch MatchKey(std::string_view name, std::span<const IndexedKey> families) {
    // The first match ends the search. "hoshi3" gives family "hoshi", index 3 of 6; "speed"
    // matches no family and becomes a single slot.
    for (const IndexedKey& family : families) {
        if (name.starts_with(family.name))
            return {family.name, ScanIndex(name.substr(family.name.size()), family.radix),
                    family.slots};
    }
    return {name, 0, 1};
}

std::string ClipToSlot(std::string value) {
    if (value.size() >= kFileNameSlot) value.resize(kFileNameSlot - 1);
    return value;
}

}  // namespace

EngineSettings::EngineSettings() {
    for (const IntDefault& d : IntDefaults()) SetInt(d.name, d.value);
}

void EngineSettings::SetInt(std::string_view name, int32_t value) {
    const KeyMatch key = MatchKey(name, IndexedIntKeys());
    auto& slots = ints_[std::string(key.family)];
    slots.resize(static_cast<size_t>(key.slots));
    if (key.index < key.slots) slots[static_cast<size_t>(key.index)] = value;
}

// Takes the bare family name and the index apart: element 3 is Int("life_kiku", 3), since
// "life_kiku3" is not a stored name.
int32_t EngineSettings::Int(std::string_view name, int index) const {
    const auto it = ints_.find(name);
    if (it == ints_.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return 0;
    return it->second[static_cast<size_t>(index)];
}

const std::string& EngineSettings::File(std::string_view name, int index) const {
    const auto it = files_.find(name);
    if (it == files_.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return kEmpty;
    return it->second[static_cast<size_t>(index)];
}

const std::string& EngineSettings::Text(std::string_view name) const {
    const auto it = texts_.find(name);
    return it == texts_.end() ? kEmpty : it->second;
}

void EngineSettings::Apply(std::string_view section, std::string_view name, const std::string& text,
                           int32_t number) {
    if (section == "prm") {
        SetInt(name, number);
    } else if (section == "fil" || section == "bgf") {
        const KeyMatch key = MatchKey(name, IndexedFileKeys());
        if (key.index >= key.slots) return;
        // The prefix is joined without a separator, so path_sorbel has to bring its own. Names on
        // lines before it get the prefix held until then, empty at first.
        std::string value =
            (section == "fil" && IsUnprefixedFileKey(name)) ? text : pathPrefix_ + text;
        value = ClipToSlot(std::move(value));
        if (name == "path_sorbel") pathPrefix_ = value;
        auto& slots = files_[std::string(key.family)];
        if (slots.size() < static_cast<size_t>(key.slots))
            slots.resize(static_cast<size_t>(key.slots));
        slots[static_cast<size_t>(key.index)] = std::move(value);
    } else if (section == "str") {
        texts_[std::string(name)] = text;
    }
}

void EngineSettings::LoadParameterBytes(std::span<const uint8_t> storedFile) {
    for (std::string& piece : ReadLinePieces(storedFile)) {
        UnshiftLine(piece);
        const auto line = ParseSettingLine(piece, kSectionPrefix);
        // A key no longer than the prefix has no name to store. For "prm speed=1500" the key is
        // "prm speed": section "prm", the blank skipped, name "speed", number 1500.
        if (!line || line->key.size() <= kSectionPrefix) continue;
        const std::string_view key = line->key;
        Apply(key.substr(0, 3), key.substr(kSectionPrefix), line->text, line->number);
    }
}

bool EngineSettings::LoadParameterFile() {
    const auto bytes = platform::fs::ReadFile(platform::fs::Resolve(kParameterFile));
    if (!bytes) return false;
    LoadParameterBytes(*bytes);
    return true;
}

std::string StarPictureName(std::string_view base, int row) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", 2 * row + 1);
    return std::string(base) + number + ".dat";
}

KeyFileValue LookupSettingKeyIn(std::span<const uint8_t> storedFile, std::string_view key) {
    for (std::string& piece : ReadLinePieces(storedFile)) {
        UnshiftLine(piece);
        const auto line = ParseSettingLine(piece);
        // The first match returns at once, so a repeated key keeps its first value here; in the
        // parameter file the last one wins.
        if (line && line->key == key) return {line->text, line->number};
    }
    return {};
}

KeyFileValue LookupSettingKey(std::string_view key) {
    const auto bytes = platform::fs::ReadFile(platform::fs::Resolve(kKeyFile));
    if (!bytes) return {};
    return LookupSettingKeyIn(*bytes, key);
}

// A numeric value gives an empty string here, and a string value gives 0 in the function below.
std::string LookupSettingString(std::string_view key) { return LookupSettingKey(key).text; }
int32_t LookupSettingInt(std::string_view key) { return LookupSettingKey(key).number; }

}  // namespace settings
