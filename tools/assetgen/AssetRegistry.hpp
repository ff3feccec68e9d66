// Generators register themselves here; main runs them all in name order.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace assetgen {

// A generator writes its files under the program folder and returns false (after printing why)
// when it cannot.
using Generator = std::function<bool(const std::filesystem::path& programFolder)>;

void Register(std::string name, Generator generator);
[[nodiscard]] int RunAll(const std::filesystem::path& programFolder);

// Defines a generator at file scope: ASSETGEN_GENERATOR(star_sprites) { ... return true; }
#define ASSETGEN_GENERATOR(name)                                             \
    static bool assetgen_##name(const std::filesystem::path& programFolder); \
    static const bool assetgen_registered_##name = [] {                      \
        ::assetgen::Register(#name, assetgen_##name);                        \
        return true;                                                         \
    }();                                                                     \
    static bool assetgen_##name([[maybe_unused]] const std::filesystem::path& programFolder)

}  // namespace assetgen
