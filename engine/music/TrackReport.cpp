/*
 * Has the records helper word the message from the song and the file's path, then shows it as a
 * warning box with an OK button; the box's answer is ignored.
 */
#include "engine/music/TrackReport.hpp"

#include <string>

#include "engine/base/EngineMessages.hpp"
#include "model/records/TrackTitles.hpp"
#include "platform/core/Dialog.hpp"

namespace engine {

void ReportUnplayableTrack(std::string_view song, const std::filesystem::path& file) {
    const std::string text =
        records::UnplayableTrackText(song, file.string(), records::kShowGoesOnWithoutMusic);
    platform::dialog::MessageBox(text, messages::kErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
}

}  // namespace engine
