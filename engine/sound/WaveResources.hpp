// Where the engine finds its "WAVE" resources by name: a resource-only sound library of the
// program folder (a folder of the library's name holding NAME.wav per resource), or the engine
// library's own two clicks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class WaveResourceModule {
  public:
    virtual ~WaveResourceModule() = default;
    // The whole RIFF WAVE image of the resource, or nullopt when the module has none of that name.
    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> FindWave(
        std::string_view name) const = 0;
};

// A resource-only library: "tidebank1.dll" is the folder "tidebank1" of the program folder, its
// resource "FUE" the file "FUE.wav" in it (both names matched case-insensitively).
class ResourceFolder final : public WaveResourceModule {
  public:
    // Empty (not loaded) when the folder does not exist or the name is no bare file name.
    [[nodiscard]] static std::optional<ResourceFolder> Load(std::string_view windowsName);
    [[nodiscard]] static std::optional<ResourceFolder> Load(std::string_view windowsName,
                                                            const std::filesystem::path& base);

    [[nodiscard]] std::optional<std::vector<uint8_t>> FindWave(
        std::string_view name) const override;

  private:
    explicit ResourceFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
};

}  // namespace engine
