// The engine's parameters and picture names, as the parameter file "sys\dudidar.hsn" sets them,
// and lookups in the key file "sys\sorbel.hsn".
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr const char* kParameterFile = "sys\\dudidar.hsn";
inline constexpr const char* kKeyFile = "sys\\sorbel.hsn";

// File names are kept in slots of this many bytes (with the terminating NUL).
inline constexpr size_t kFileNameSlot = 256;

class EngineSettings {
  public:
    EngineSettings();

    // Reads "sys\dudidar.hsn" (relative to the current directory). False when it cannot be
    // opened; the values read so far stay.
    [[nodiscard]] bool LoadParameterFile();
    // The same from bytes in the stored form, for tests and tools.
    void LoadParameterBytes(std::span<const uint8_t> storedFile);

    // Integer parameter of section "prm" (for an indexed key, element `index`); the key's
    // default, or 0, when the file did not set it.
    [[nodiscard]] int32_t Int(std::string_view name, int index = 0) const;
    void SetInt(std::string_view name, int32_t value);

    // File name of section "fil" or "bgf" (prefixed by `path_sorbel` as the key requires), or a
    // string of section "str"; empty when not set.
    [[nodiscard]] const std::string& File(std::string_view name, int index = 0) const;
    [[nodiscard]] const std::string& Text(std::string_view name) const;

  private:
    void Apply(std::string_view section, std::string_view name, const std::string& text,
               int32_t number);

    std::map<std::string, std::vector<int32_t>, std::less<>> ints_;
    std::map<std::string, std::vector<std::string>, std::less<>> files_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::string pathPrefix_;  // value of path_sorbel read so far
};

// Star and trail picture row names: base + two-digit (2 × row + 1) + ".dat".
[[nodiscard]] std::string StarPictureName(std::string_view base, int row);

struct KeyFileValue {
    std::string text;
    int32_t number = 0;
};

// The first line of "sys\sorbel.hsn" whose whole key equals `key`; empty and 0 when the file
// cannot be opened or has no such line. The file is read anew for every lookup.
[[nodiscard]] KeyFileValue LookupSettingKey(std::string_view key);
[[nodiscard]] std::string LookupSettingString(std::string_view key);
[[nodiscard]] int32_t LookupSettingInt(std::string_view key);
// The same over bytes in the stored form.
[[nodiscard]] KeyFileValue LookupSettingKeyIn(std::span<const uint8_t> storedFile,
                                              std::string_view key);

}  // namespace settings
