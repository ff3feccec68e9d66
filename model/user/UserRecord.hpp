// The user's record: settings and progress, kept whole by the asset and stored in
// "UserData.dat" as 132 little-endian bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/common/ModelFileWriter.hpp"
#include "model/common/OwnerHeader.hpp"

namespace model {

struct UserRecord {
    static constexpr size_t kFileSize = 132;
    static constexpr size_t kNameBytes = 20;  // Shift-JIS bytes of the name

    OwnerHeader owner;
    std::string userName;          // UTF-8
    double creationTimeOfDay = 0;  // fraction of a day
    int32_t playTime = 0;          // seconds
    int32_t money = 100000;
    int32_t debt = 0;
    std::array<int32_t, 4> contestResults{};  // -1 = contest done
    // Bytes 76-80 of the file; states[3] and states[4] of 2 to 6 mean event 1 or 2 runs.
    std::array<uint8_t, 5> states{};
    // Date-times in memory; the file holds the time elapsed since a running event.
    double eventTime1 = 0;
    double eventTime2 = 0;
    double debtTime = 0;  // runs while debt > 0
    uint8_t cdMusic = 1;
    uint8_t soundEffects = 1;
    uint8_t mentorAnimation = 1;
    std::array<uint8_t, 3> optionFlags{1, 1, 1};
    int32_t fireworksQuality = 0;  // 0 high, 1 medium, 2 low
    int32_t soundQuality = 1;      // 0 high, 1 medium, 2 low
    uint8_t unused124 = 0;
    uint8_t starInfoPaletteShown = 1;
    uint8_t shellInfoPaletteShown = 1;
    uint8_t pictureWindowShown = 1;
    uint8_t programInfoPaletteShown = 1;
    uint8_t allContestsDone = 0;

    [[nodiscard]] bool Event1Runs() const { return states[3] >= 2 && states[3] <= 6; }
    [[nodiscard]] bool Event2Runs() const { return states[4] >= 2 && states[4] <= 6; }

    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

// The defaults of a new record for `userName`, created at `now` (a date-time).
[[nodiscard]] UserRecord DefaultUserRecord(const std::string& userName, double now);

// The 132 bytes of the file; running event times are written as the time elapsed until `now`.
[[nodiscard]] std::vector<uint8_t> EncodeUserRecord(const UserRecord& record, double now);

// The record from the file's bytes, or nullopt for a short or damaged file (error says why).
// Qualities outside 0-2 become 1; running event times become date-times again relative to `now`.
[[nodiscard]] std::optional<UserRecord> DecodeUserRecord(std::span<const uint8_t> bytes, double now,
                                                         std::string* error = nullptr);

// Defaults for UserName, then SaveUserRecord.
void NewUserRecord(UserRecord& record, double now);

// Writes the record to UserDataPath without changing it in memory.
WriteResult SaveUserRecord(const UserRecord& record);
WriteResult SaveUserRecord(const UserRecord& record, double now);

// Reads UserDataPath. A missing file gives a new record (written) and false. A damaged file is
// reported, kept aside as "UserData.dat.bak" and replaced by a new record; false.
[[nodiscard]] bool LoadUserRecord(UserRecord& record, double now);

}  // namespace model
