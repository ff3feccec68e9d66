#include "engine/music/TrackReport.hpp"

#include <string>

#include "engine/base/EngineMessages.hpp"
#include "platform/core/Dialog.hpp"

namespace engine {

void ReportUnplayableTrack(std::string_view song, const std::filesystem::path& file) {
    std::string text;
    const std::string_view format = messages::kMusicTrackUnplayableFormat;
    const std::string fileText = file.string();
    const std::string_view fields[] = {song, fileText};
    size_t field = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%s") == 0 && field < std::size(fields)) {
            text += fields[field++];
            ++i;
        } else {
            text += format[i];
        }
    }
    platform::dialog::MessageBox(text, messages::kErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
}

}  // namespace engine
