// The one box that names a music track the player chose but the disc cannot play.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The song (UTF-8) and the file it would be played from.
void ReportUnplayableTrack(std::string_view song, const std::filesystem::path& file);

}  // namespace engine
