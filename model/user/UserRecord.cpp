/*
 * Turns the user's record into a fixed binary layout and back, and loads or saves it at
 * UserDataPath. Encoding and decoding must visit the same fields and gaps in the same order, since
 * the file carries no field tags. LoadUserRecord falls back to NewUserRecord, which fills in
 * defaults and saves them at once. The caller's `now` is needed in both directions because a
 * running event or debt is stored as elapsed time, not as a date.
 */
#include "model/user/UserRecord.hpp"

#include <cmath>
#include <system_error>

#include "model/common/DamagedFile.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace binio = platform::binio;

UserRecord DefaultUserRecord(const std::string& userName, double now) {
    UserRecord record;
    WriteOwnerHeader(record.owner, userName, {}, 0);
    record.userName = userName;
    record.creationTimeOfDay = now - std::floor(now);
    return record;
}

std::vector<uint8_t> EncodeUserRecord(const UserRecord& r, double now) {
    binio::Writer out;
    WriteOwnerHeaderTo(out, r.owner);
    out.PStr(r.userName, UserRecord::kNameBytes);
    // The gap brings the 21-byte name field to 24, so the next double starts at byte 40 of the
    // file.
    out.Zeros(3);
    out.F64(r.creationTimeOfDay);
    out.I32(r.playTime);
    out.I32(r.money);
    out.I32(r.debt);
    for (const int32_t result : r.contestResults) out.I32(result);
    for (const uint8_t state : r.states) out.U8(state);
    out.Zeros(3);
    // Saving at 45000.75 an event begun at 45000.25 stores 0.5; loading at 45010.0 gives 45009.5,
    // so the time between save and load does not count. A stopped event's value goes out
    // unchanged.
    out.F64(r.Event1Runs() ? now - r.eventTime1 : r.eventTime1);
    out.F64(r.Event2Runs() ? now - r.eventTime2 : r.eventTime2);
    out.F64(r.debt > 0 ? now - r.debtTime : r.debtTime);
    out.U8(r.cdMusic);
    out.U8(r.soundEffects);
    out.U8(r.mentorAnimation);
    for (const uint8_t flag : r.optionFlags) out.U8(flag);
    out.Zeros(2);
    out.I32(r.fireworksQuality);
    out.I32(r.soundQuality);
    out.U8(r.unused124);
    out.U8(r.starInfoPaletteShown);
    out.U8(r.shellInfoPaletteShown);
    out.U8(r.pictureWindowShown);
    out.U8(r.programInfoPaletteShown);
    out.U8(r.allContestsDone);
    out.Zeros(2);
    return out.take();
}

std::optional<UserRecord> DecodeUserRecord(std::span<const uint8_t> bytes, double now,
                                           std::string* error) {
    binio::Reader in(bytes);
    UserRecord r;
    // A 131-byte file fails here before a field is read; bytes past 132 are ignored. A name length
    // above 20 can still fail later.
    if (in.Need(UserRecord::kFileSize, "user record")) {
        (void)ReadOwnerHeaderFrom(in, r.owner);
        r.userName = in.PStr(UserRecord::kNameBytes, "user name");
        (void)in.Skip(3);
        r.creationTimeOfDay = in.F64();
        r.playTime = in.I32();
        r.money = in.I32();
        r.debt = in.I32();
        for (int32_t& result : r.contestResults) result = in.I32();
        for (uint8_t& state : r.states) state = in.U8();
        (void)in.Skip(3);
        r.eventTime1 = in.F64();
        r.eventTime2 = in.F64();
        r.debtTime = in.F64();
        r.cdMusic = in.U8();
        r.soundEffects = in.U8();
        r.mentorAnimation = in.U8();
        for (uint8_t& flag : r.optionFlags) flag = in.U8();
        (void)in.Skip(2);
        r.fireworksQuality = in.I32();
        r.soundQuality = in.I32();
        r.unused124 = in.U8();
        r.starInfoPaletteShown = in.U8();
        r.shellInfoPaletteShown = in.U8();
        r.pictureWindowShown = in.U8();
        r.programInfoPaletteShown = in.U8();
        r.allContestsDone = in.U8();
        (void)in.Skip(2);
    }
    // Failure sticks in the reader, so one test covers the reads above.
    if (!in.ok()) {
        if (error) *error = in.error();
        return std::nullopt;
    }
    // A bad quality alone does not reject the record: 3 or -1 becomes 1.
    if (r.fireworksQuality < 0 || r.fireworksQuality > 2) r.fireworksQuality = 1;
    if (r.soundQuality < 0 || r.soundQuality > 2) r.soundQuality = 1;
    // These tests rest on the states and debt decoded above and must match those in
    // EncodeUserRecord, or a time would stay a duration.
    if (r.Event1Runs()) r.eventTime1 = now - r.eventTime1;
    if (r.Event2Runs()) r.eventTime2 = now - r.eventTime2;
    if (r.debt > 0) r.debtTime = now - r.debtTime;
    return r;
}

void NewUserRecord(UserRecord& record, double now) {
    record = DefaultUserRecord(UserName, now);
    (void)SaveUserRecord(record, now);
}

WriteResult SaveUserRecord(const UserRecord& record) {
    return SaveUserRecord(record, binio::NowDateTime());
}

WriteResult SaveUserRecord(const UserRecord& record, double now) {
    if (UserDataPath.empty()) return WriteResult::Failed;
    const std::vector<uint8_t> bytes = EncodeUserRecord(record, now);
    const WriteResult result = WriteModelFile(UserDataPath, bytes);
    if (result == WriteResult::Failed) ShowCannotSave(UserDataPath);
    return result;
}

bool LoadUserRecord(UserRecord& record, double now) {
    std::error_code ec;
    if (UserDataPath.empty() || !std::filesystem::is_regular_file(UserDataPath, ec)) {
        NewUserRecord(record, now);
        return false;
    }
    const auto bytes = platform::fs::ReadFile(UserDataPath);
    std::optional<UserRecord> loaded;
    // An unreadable file leaves `loaded` empty and is handled like a damaged one.
    if (bytes) loaded = DecodeUserRecord(*bytes, now);
    if (!loaded) {
        // Keep the damaged file for the player and start again from the defaults.
        ReportDamagedFile(UserDataPath, "初期設定で始めます。", KeepDamaged::Move);
        // Comes after the report, since it writes to the same path the damaged file held.
        NewUserRecord(record, now);
        return false;
    }
    // Assigned only after a full decode, so `record` never holds half a file.
    record = *loaded;
    (void)CheckOwnerHeader(record.owner, UserName, {}, 0);
    return true;
}

}  // namespace model
