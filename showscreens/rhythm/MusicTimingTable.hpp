// The timing table of a rhythm-game track: the windows of play time (ms from the start of the
// music) in which launches count, each with its target number of points and a bonus key string
// fired once by the first launch inside it; the shells the player may launch; and the score the
// launches earn against the targets.
//
// "data\mtt" + the track position + ".txt" holds whitespace-separated fields: the top score, the
// shell count, the window count N, then N windows of four fields: start, end, points and the
// bonus key string.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace showscreens {

inline constexpr int32_t kMaxTimingWindows = 256;
inline constexpr size_t kTimingKeyStringLength = 255;  // bytes, without the end
// The shells of a track whose timing file is missing or unreadable (it scores 0).
inline constexpr int32_t kUntimedShellCount = 30;

struct TimingWindow {
    int32_t start = 0;   // ms
    int32_t end = 0;     // ms
    int32_t points = 0;  // the target, 0 or more
    std::string keys;    // the bonus key string
    int32_t used = 0;    // 1 once its key string was taken
};

class MusicTimingTable {
  public:
    // "data\mtt<position>.txt".
    [[nodiscard]] static std::string FileName(int32_t position);

    // Reads the timing file of track position `position` through the program's paths.
    void Load(int32_t position);
    // Reads a timing file's bytes. A field that is not a number ends the reading: a header that
    // does not read whole counts as a missing file; windows read whole before a bad field are
    // kept. N is held to 0-256, key strings are cut to 255 bytes, points below 0 count as 0.
    void LoadFrom(std::span<const uint8_t> bytes);
    // A missing file: one empty window (0, 0, 0, ""), top score 0 and kUntimedShellCount shells.
    void LoadMissing();

    struct Found {
        bool found = false;
        int32_t index = -1;  // the first window ending after the time (-1: none)
    };
    // The first window whose end lies after `time`; found when its start is not after `time`.
    [[nodiscard]] Found FindWindow(int32_t time) const;
    // The window found for `time` gets n more hits.
    void AddHits(int32_t time, int32_t n);
    // The window's bonus key string, once; empty afterwards and outside the table.
    [[nodiscard]] std::string TakeKeyString(int32_t index);
    // Score and every window's hits 0.
    void ResetHits();
    [[nodiscard]] int32_t WindowPoints(int32_t index) const;
    // Per window: hits below its points count as they are, more count 2 × points − hits (not
    // below 0). The score is the credits' sum × top score / total points; 0 when the table
    // holds no points.
    int32_t ComputeScore();

    [[nodiscard]] int32_t WindowCount() const { return static_cast<int32_t>(windows_.size()); }
    [[nodiscard]] const TimingWindow& Window(int32_t i) const {
        return windows_.at(static_cast<size_t>(i));
    }
    [[nodiscard]] int32_t Hits(int32_t i) const { return hits_.at(static_cast<size_t>(i)); }
    [[nodiscard]] int32_t ShellCount() const { return shellCount_; }
    [[nodiscard]] int32_t TotalPoints() const { return totalPoints_; }
    [[nodiscard]] int32_t Score() const { return score_; }
    // False when the last load found no usable file.
    [[nodiscard]] bool FromFile() const { return fromFile_; }

  private:
    void Clear();

    std::vector<TimingWindow> windows_;
    std::vector<int32_t> hits_;
    int32_t shellCount_ = 0;
    int32_t score_ = 0;
    int32_t totalPoints_ = 0;
    int32_t topScore_ = 0;
    bool fromFile_ = false;
};

}  // namespace showscreens
