// Binding exports by ordinal: a library that offers ordinals exports a table that maps each
// ordinal to the name of an exported function. Header-only, so any shared library can define its
// table without linking the platform.
//
//   extern "C" void OpeningDemo();
//   LUMIVAR_ORDINAL_TABLE({1, "OpeningDemo"})
//
// platform::library::Library::Ordinal looks the table up by the names below.
#pragma once

#include <cstdint>

namespace platform::library {

struct OrdinalEntry {
    int32_t ordinal;
    const char* name;  // the exported symbol the ordinal stands for
};

inline constexpr const char* kOrdinalTableSymbol = "lumivar_ordinals";
inline constexpr const char* kOrdinalCountSymbol = "lumivar_ordinal_count";

}  // namespace platform::library

// Use once, at namespace scope, in one source file of the library.
#define LUMIVAR_ORDINAL_TABLE(...)                                                            \
    extern "C" __attribute__((visibility("protected")))                                       \
    const ::platform::library::OrdinalEntry lumivar_ordinals[] = {__VA_ARGS__};               \
    extern "C" __attribute__((visibility("protected"))) const int32_t lumivar_ordinal_count = \
        static_cast<int32_t>(sizeof(lumivar_ordinals) / sizeof(lumivar_ordinals[0]));
