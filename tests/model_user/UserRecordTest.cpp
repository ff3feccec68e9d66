/*
 * Checks the 132-byte user record: its byte layout, its repair on loading, and its handling of
 * missing, read-only and damaged files. Each test begins with MakeUser, since the record goes to
 * the current user's UserDataPath. The record functions take the present time as a number of days,
 * so a test can let an hour pass without waiting. When no usable record is found, LoadUserRecord
 * returns false but still leaves defaults both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "model/user/UserRecord.hpp"
#include "platform/core/Fs.hpp"
#include "tests/support/ModelTestFolder.hpp"

namespace fs = std::filesystem;

namespace {

// The fraction is exact in binary, so cutting off the whole days leaves exactly 0.75 and the time
// can be compared byte by byte.
constexpr double kNow = 45000.75;  // a date-time at 18:00

// Writes the bits lowest byte first by shifting, so the expected bytes do not depend on the byte
// order of the machine.
void PutF64(std::vector<uint8_t>& b, size_t at, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Shifts an unsigned copy, so a negative number gives its plain two's complement bytes.
void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// The file must be readable, as the result is dereferenced directly.
std::vector<uint8_t> FileBytes(const fs::path& p) { return *platform::fs::ReadFile(p); }

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    // Truncates first, so a shorter or empty test record leaves nothing of the old one. The
    // temporary stream closes at the end of the statement, before anything reads the file.
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

using UserRecordTest = ModelFolderTest;

TEST_F(UserRecordTest, NewRecordForTaroIsTheGolden132Bytes) {
    MakeUser("太郎");
    model::UserRecord record;
    model::NewUserRecord(record, kNow);

    // Starts at zero, so each field not set below is also checked, as being 0.
    std::vector<uint8_t> expected(132, 0);
    // Owner header: flag 0, no file name so check byte 0.
    expected[16] = 4;  // name length, then 太郎 in Shift-JIS
    expected[17] = 0x91;
    expected[18] = 0xBE;
    expected[19] = 0x98;
    expected[20] = 0x59;
    // Only the time of day is stored: 45000.75 becomes 0.75 and the day number is dropped.
    PutF64(expected, 40, 0.75);                           // creation time of day
    PutI32(expected, 52, 100000);                         // money
    for (size_t i = 108; i <= 113; ++i) expected[i] = 1;  // CD music, sounds, mentor, options
    PutI32(expected, 120, 1);                             // sound quality medium
    for (size_t i = 125; i <= 128; ++i) expected[i] = 1;  // palettes and picture window shown

    EXPECT_EQ(FileBytes(model::UserDataPath), expected);
    EXPECT_EQ(model::EncodeUserRecord(record, kNow), expected);
    EXPECT_EQ(record.userName, "太郎");
}

TEST_F(UserRecordTest, MissingFileGivesANewRecordAndFalse) {
    MakeUser("太郎");
    model::UserRecord record;
    // A value unlike the default, to show that the failed load overwrites what the caller had.
    record.money = 5;
    EXPECT_FALSE(model::LoadUserRecord(record, kNow));
    EXPECT_EQ(record.money, 100000);
    // The load itself has created the file.
    EXPECT_EQ(fs::file_size(model::UserDataPath), 132u);
}

TEST_F(UserRecordTest, LoadRepairsQualitiesAndMovesRunningEventsByTheElapsedTime) {
    MakeUser("太郎");
    model::UserRecord record = model::DefaultUserRecord("太郎", kNow);
    // Both qualities lie outside 0 to 2. Saving lets them through, and loading replaces each with
    // 1, medium.
    record.fireworksQuality = 7;
    record.soundQuality = -1;
    // State 3 marks an event as running, and a debt that is not zero does the same for the debt
    // time. Only running times are moved on loading.
    record.states[3] = 3;  // event 1 runs
    record.eventTime1 = kNow - 0.5;
    record.states[4] = 1;  // event 2 does not run: stored as it is
    record.eventTime2 = 123.0;
    record.debt = 500;  // the debt time runs
    record.debtTime = kNow - 2.0;
    ASSERT_EQ(model::SaveUserRecord(record, kNow), model::WriteResult::Written);

    // The record was saved at kNow and is loaded 1/24 day later, so running times move by that
    // hour. An event that began half a day before saving is still half a day old after loading,
    // and the time between does not count.
    const double hourLater = kNow + 1.0 / 24.0;
    model::UserRecord loaded;
    ASSERT_TRUE(model::LoadUserRecord(loaded, hourLater));
    EXPECT_EQ(loaded.fireworksQuality, 1);
    EXPECT_EQ(loaded.soundQuality, 1);
    EXPECT_DOUBLE_EQ(loaded.eventTime1, record.eventTime1 + 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(loaded.eventTime2, 123.0);
    EXPECT_DOUBLE_EQ(loaded.debtTime, record.debtTime + 1.0 / 24.0);
    EXPECT_EQ(loaded.money, record.money);
    EXPECT_EQ(loaded.userName, "太郎");
    // The record in memory was not changed by saving.
    EXPECT_DOUBLE_EQ(record.eventTime1, kNow - 0.5);
}

TEST_F(UserRecordTest, ReadOnlyFileIsReportedAndLeftUnchanged) {
    MakeUser("太郎");
    model::UserRecord record;
    model::NewUserRecord(record, kNow);
    const std::vector<uint8_t> before = FileBytes(model::UserDataPath);
    fs::permissions(model::UserDataPath, fs::perms::owner_read | fs::perms::group_read);

    // Changes the record so that a write which got through would alter the bytes on disk.
    record.money = 1;
    EXPECT_EQ(model::SaveUserRecord(record, kNow), model::WriteResult::ReadOnly);
    EXPECT_EQ(FileBytes(model::UserDataPath), before);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, model::UserDataPath.string() + "は読取専用ファイルです。");
    EXPECT_EQ(boxes[0].caption, "書き込みエラー");
    fs::permissions(model::UserDataPath, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(UserRecordTest, DamagedFileIsReportedKeptAsideAndReplacedByDefaults) {
    MakeUser("太郎");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> longName =
        model::EncodeUserRecord(model::DefaultUserRecord("x", kNow), kNow);
    // The rest is a valid record of full length, so only the check of the name length can refuse
    // it.
    longName[16] = 200;  // a name longer than its field
    // Each damaged record is kept beside the earlier ones: ".bak", ".bak2", ".bak3".
    const std::vector<Case> cases = {Case{"short", std::vector<uint8_t>(50, 7)}, Case{"empty", {}},
                                     Case{"name length", longName}};
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        platform::dialog::ClearRecordedForTest();
        WriteBytes(model::UserDataPath, c.bytes);
        model::UserRecord record;
        record.money = 3;
        EXPECT_FALSE(model::LoadUserRecord(record, kNow)) << c.what;
        EXPECT_EQ(record.money, 100000) << c.what;
        EXPECT_EQ(record.userName, "太郎") << c.what;
        EXPECT_EQ(fs::file_size(model::UserDataPath), 132u) << c.what;
        // Each round looks at the earlier copies again. In the third round, n = 2, it compares
        // ".bak", ".bak2" and ".bak3", so a copy that overwrote an older one would be caught.
        for (size_t kept = 0; kept <= n; ++kept) {
            fs::path aside = model::UserDataPath;
            aside += kept == 0 ? std::string(".bak") : ".bak" + std::to_string(kept + 1);
            EXPECT_EQ(FileBytes(aside), cases[kept].bytes) << c.what << " " << aside;
        }
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
    }
}

TEST_F(UserRecordTest, EveryFieldSurvivesARoundTrip) {
    MakeUser("太郎");
    // The values below include ones that differ from the defaults, such as money -20 and sound
    // quality 0, so a field left out of the encoding would come back changed.
    model::UserRecord r = model::DefaultUserRecord("太郎", kNow);
    r.playTime = 3600;
    r.money = -20;
    r.contestResults = {-1, 5, 0, 99};
    r.states = {1, 2, 9, 0, 0};
    r.cdMusic = 0;
    r.optionFlags = {0, 1, 0};
    r.fireworksQuality = 2;
    r.soundQuality = 0;
    r.pictureWindowShown = 0;
    r.allContestsDone = 1;
    const auto bytes = model::EncodeUserRecord(r, kNow);
    ASSERT_EQ(bytes.size(), 132u);
    // Decodes at the same time as it was encoded, so no time has passed that could move a running
    // time and break the comparison.
    const auto back = model::DecodeUserRecord(bytes, kNow);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
}
