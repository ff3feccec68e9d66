/*
 * Reads a track's timing windows and turns the hits counted in them into a score. A load fills the
 * windows and one hit counter per window, matched by index. To score a play, call ResetHits, then
 * AddHits for each launch, then ComputeScore, which reads the counters. Bonus strings are handed
 * out separately and do not affect the score.
 */
#include "showscreens/rhythm/MusicTimingTable.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "showscreens/keyshells/PresetFiles.hpp"
#include "showscreens/keyshells/TextFields.hpp"

namespace showscreens {

std::string MusicTimingTable::FileName(int32_t position) {
    return "data\\mtt" + std::to_string(position) + ".txt";
}

void MusicTimingTable::Clear() {
    windows_.clear();
    hits_.clear();
    shellCount_ = 0;
    score_ = 0;
    totalPoints_ = 0;
    topScore_ = 0;
    fromFile_ = false;
}

void MusicTimingTable::Load(int32_t position) {
    const std::string name = FileName(position);
    const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(name.c_str());
    if (!bytes) {
        LoadMissing();
        return;
    }
    LoadFrom(*bytes);
}

void MusicTimingTable::LoadMissing() {
    Clear();
    // With end 0 this window is never found for a time of 0 or later, so no launch can hit it.
    windows_.push_back({});
    hits_.push_back(0);
    shellCount_ = kUntimedShellCount;
}

void MusicTimingTable::LoadFrom(std::span<const uint8_t> bytes) {
    Clear();
    TextFields fields(bytes);
    int32_t top = 0, shells = 0, count = 0;
    if (!fields.NextInt(top) || !fields.NextInt(shells) || !fields.NextInt(count)) {
        LoadMissing();
        return;
    }
    topScore_ = std::max(top, 0);
    shellCount_ = std::max(shells, 0);
    count = std::clamp(count, 0, kMaxTimingWindows);
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        TimingWindow w;
        if (!fields.NextInt(w.start) || !fields.NextInt(w.end) || !fields.NextInt(w.points) ||
            !fields.NextToken(w.keys, kTimingKeyStringLength)) {
            // A window is stored only after all four fields were read, so a partly read one is
            // dropped.
            break;
        }
        w.points = std::max(w.points, 0);
        total += w.points;
        windows_.push_back(std::move(w));
    }
    // Sized from the windows really read, which may be fewer than count; the other methods index
    // both vectors alike.
    hits_.assign(windows_.size(), 0);
    totalPoints_ =
        static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    fromFile_ = true;
}

MusicTimingTable::Found MusicTimingTable::FindWindow(int32_t time) const {
    for (size_t i = 0; i < windows_.size(); ++i) {
        // The end is exclusive and the start inclusive: with windows 1000-2000 and 3000-4000, time
        // 2000 gives index 1, not found, and 3000 gives index 1, found.
        if (windows_[i].end > time) return {windows_[i].start <= time, static_cast<int32_t>(i)};
    }
    return {};
}

void MusicTimingTable::AddHits(int32_t time, int32_t n) {
    const Found f = FindWindow(time);
    if (!f.found) return;
    int32_t& hits = hits_[static_cast<size_t>(f.index)];
    hits = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{hits} + n, 0, std::numeric_limits<int32_t>::max()));
}

std::string MusicTimingTable::TakeKeyString(int32_t index) {
    if (index < 0 || index >= WindowCount()) return {};
    TimingWindow& w = windows_[static_cast<size_t>(index)];
    // ResetHits leaves this mark alone, so only a new load makes the string available again.
    if (w.used != 0) return {};
    w.used = 1;
    return w.keys;
}

void MusicTimingTable::ResetHits() {
    score_ = 0;
    std::fill(hits_.begin(), hits_.end(), 0);
}

int32_t MusicTimingTable::WindowPoints(int32_t index) const {
    if (index < 0 || index >= WindowCount()) return 0;
    return windows_[static_cast<size_t>(index)].points;
}

int32_t MusicTimingTable::ComputeScore() {
    int64_t credits = 0;
    for (size_t i = 0; i < windows_.size(); ++i) {
        const int64_t points = windows_[i].points;
        const int64_t hits = hits_[i];
        // With 10 points, 7 hits credit 7, 10 credit 10, 13 credit 7, and 20 or more credit 0.
        credits += hits < points ? hits : std::max<int64_t>(2 * points - hits, 0);
    }
    // A table without points (a missing file, or every window at 0) scores nothing.
    if (totalPoints_ <= 0) {
        score_ = 0;
        return score_;
    }
    const int64_t score = credits * topScore_ / totalPoints_;
    score_ = static_cast<int32_t>(std::min<int64_t>(score, std::numeric_limits<int32_t>::max()));
    return score_;
}

}  // namespace showscreens
