// The indexed keys of the parameter file, in the order they are tried (a longer name that begins
// with a shorter one comes first, so "hoshiback3" is never read as "hoshi" with index "back3").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace settings {

enum class IndexRadix : uint8_t { Hex, Decimal };

struct IndexedKey {
    std::string_view name;
    IndexRadix radix;
    int slots;  // indices at or beyond this are ignored
};

// Section "prm": indexed integer keys (most use only element 0).
[[nodiscard]] std::span<const IndexedKey> IndexedIntKeys();
// Sections "fil" and "bgf": indexed file-name keys.
[[nodiscard]] std::span<const IndexedKey> IndexedFileKeys();
// File keys of section "fil" stored without the path prefix.
[[nodiscard]] bool IsUnprefixedFileKey(std::string_view name);

struct IntDefault {
    std::string_view name;
    int32_t value;
};
// Integer parameters whose value is not 0 before the file sets them.
[[nodiscard]] std::span<const IntDefault> IntDefaults();

}  // namespace settings
