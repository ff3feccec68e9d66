// The rhythm game's timing tables "data\mtt0.txt" to "data\mtt4.txt", one for each track of the
// short track list, written from the tracks' own plan so that the windows fall on the music: one
// window on the first two beats of every bar from the second bar (where the arpeggio comes in) to
// the last before the closing chord, a little wider than the two beats. Windows that open a
// four-bar phrase want 4 points, the others 3; the player has a shell for each window and five
// more; each window's bonus is a shell of the key-string language that bursts with the beat.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Fs.hpp"
#include "showscreens/keywidgets/TrackLists.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace {

// The short track list of the rhythm screens' track chooser, by position.
constexpr const auto& kRhythmTracks = showscreens::TrackList0;
constexpr int kTopScore = 100;
constexpr int kSpareShells = 5;
constexpr int kSlackMs = 150;

// A bonus shell: size, kind 0, a random place, three body layers and a tail of the first 16 key
// stars; no weight, so the bonus adds no hits. The place is "P", a letter other than R or L and
// its digit ("PX0"): without the digit the reader would take the first star for it.
std::string BonusShell(int n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "S";
    s += std::to_string(4 + n % 5);
    s += "K0PX0";
    s += kHex[(n * 5) % 16];
    s += kHex[(n * 5 + 3) % 16];
    s += kHex[(n * 5 + 9) % 16];
    s += '@';
    s += kHex[(n * 7 + 1) % 16];
    return s;
}

std::string TimingFile(int position) {
    const assetgen::disc::TrackPlan plan =
        assetgen::disc::PlanOfTrack(kRhythmTracks[static_cast<size_t>(position)]);
    std::vector<std::string> windows;
    for (int b = 1; b < plan.bars; ++b) {
        const double at = plan.BarStart(b);
        const int start = static_cast<int>(std::lround(at * 1000)) - kSlackMs;
        const int end =
            static_cast<int>(std::lround((at + 2 * plan.beatSeconds) * 1000)) + kSlackMs;
        const int points = b % 4 == 0 ? 4 : 3;
        std::string window = std::to_string(start);
        for (const std::string& field :
             {std::to_string(end), std::to_string(points), BonusShell(position * 31 + b)}) {
            window += ' ';
            window += field;
        }
        windows.push_back(std::move(window));
    }
    const auto count = static_cast<int>(windows.size());
    std::string text = std::to_string(kTopScore) + "\r\n" + std::to_string(count + kSpareShells) +
                       "\r\n" + std::to_string(count) + "\r\n";
    for (const std::string& w : windows) text += w + "\r\n";
    return text;
}

}  // namespace

ASSETGEN_GENERATOR(rhythm_tracks) {
    const std::filesystem::path data = programFolder / "data";
    std::error_code error;
    std::filesystem::create_directories(data, error);
    bool ok = true;
    for (size_t p = 0; p < kRhythmTracks.size(); ++p) {
        const std::string text = TimingFile(static_cast<int>(p));
        const std::filesystem::path file = data / ("mtt" + std::to_string(p) + ".txt");
        if (!platform::fs::WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end()))) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
            ok = false;
        }
    }
    return ok;
}
