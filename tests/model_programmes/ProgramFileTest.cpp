// The programme file: its exact bytes, loading it back, the older form, set pieces behind the
// shells, and damaged files.
#include <cstring>

#include "model/programmes/ProgramTables.hpp"
#include "platform/core/Dialog.hpp"
#include "tests/model_programmes/ProgramFixture.hpp"

using model::TProgram;
using model::TTamaType;
namespace fs = std::filesystem;

namespace {

// Appends v low byte first, so 250 goes out as FA 00 00 00 and -12 as F4 FF FF FF. The cast to
// unsigned comes before the shift so that a negative value is shifted as its plain bit pattern.
void PutI32(std::vector<uint8_t>& b, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// The bytes come from the shell's own SaveToStream, so a test that compares with them checks where
// the shell stands in the programme file, not the shell's own layout.
std::vector<uint8_t> ShellBytes(const std::string& name, TTamaType type) {
    platform::binio::Writer out;
    ProgramTest::Shell(name, type)->SaveToStream(out);
    return out.take();
}

// "夜空": music 6, CD track 3, reserved 7, one round shell "玉" at x -12, time 250.
std::unique_ptr<TProgram> NightSky() {
    auto programme = std::make_unique<TProgram>();
    programme->name = "夜空";
    programme->musicIndex = 6;
    programme->cdTrack = 3;
    programme->reserved = 7;
    programme->AddEntry(ProgramTest::Launch("玉", TTamaType::Warimono, -12, 250));
    return programme;
}

}  // namespace

// Builds the expected file field by field and compares it whole, then loads it and compares the
// fields. The header after the 16-byte signature is 68 bytes: name field 21, music and padding 3,
// track 4, reserved 4, save time 8, seven counts 28. The shell follows, then its x and time.
TEST_F(ProgramTest, ProgrammeFileHasTheExactBytesAndLoadsBackEqual) {
    auto programme = NightSky();
    const fs::path file = model::FreeProgramFolder / "夜空.prg";
    ASSERT_EQ(programme->SaveToFile(file), model::WriteResult::Written);
    // The save stamps the time into the object as well as the file, which lets the expected bytes
    // below take it from there; a time fixed in the test could not match.
    EXPECT_GT(programme->saveTime, 40000.0);

    std::vector<uint8_t> expected(model::FileSignature.begin(), model::FileSignature.end());
    expected.insert(expected.end(), {4, 0x96, 0xE9, 0x8B, 0xF3});  // "夜空" in Shift-JIS
    // The name field is one length byte and 20 bytes of text, filled up with zeros. The length 4
    // counts Shift-JIS bytes, not characters.
    expected.resize(16 + 21, 0);
    expected.insert(expected.end(), {6, 0, 0});  // music index, padding
    PutI32(expected, 3);
    PutI32(expected, 7);
    uint64_t time = 0;
    // Copying the double into an integer gives its bit pattern, which the loop can then put out
    // low byte first, like the int32 fields.
    std::memcpy(&time, &programme->saveTime, 8);
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<uint8_t>(time >> (8 * i)));
    for (const int32_t count : {1, 0, 0, 0, 0, 0, 0}) PutI32(expected, count);
    ASSERT_EQ(expected.size(), 16u + 68u);
    const auto shell = ShellBytes("玉", TTamaType::Warimono);
    ASSERT_EQ(shell.size(), 164u) << "a shell without stars is its header alone";
    expected.insert(expected.end(), shell.begin(), shell.end());
    PutI32(expected, -12);
    PutI32(expected, 250);
    EXPECT_EQ(Read(file), expected);

    TProgram back;
    ASSERT_TRUE(back.Load(file)) << back.LoadError();
    EXPECT_EQ(model::FileFormatFlag, 1);
    EXPECT_EQ(back.name, "夜空");
    EXPECT_EQ(back.musicIndex, 6);
    EXPECT_EQ(back.cdTrack, 3);
    EXPECT_EQ(back.reserved, 7);
    EXPECT_EQ(back.saveTime, programme->saveTime);
    EXPECT_EQ(back.counts, programme->counts);
    // The title is not among the bytes above; loading makes it from music index 6 and track 3.
    EXPECT_EQ(back.title, "トラック3");
    EXPECT_EQ(back.path, file);
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_EQ(back.entries[0]->shell->name, "玉");
    EXPECT_EQ(back.entries[0]->x, -12);
    EXPECT_EQ(back.entries[0]->time, 250);

    // Written again unchanged, the file is the same but for the save time.
    const double first = back.saveTime;
    ASSERT_EQ(back.SaveToFile(file), model::WriteResult::Written);
    auto again = Read(file);
    std::memcpy(&time, &first, 8);
    // The save time begins 32 bytes into the header, after 21 + 3 + 4 + 4. Putting the first time
    // back there leaves any other difference to show in the comparison.
    for (int i = 0; i < 8; ++i) again[16 + 32 + i] = static_cast<uint8_t>(time >> (8 * i));
    EXPECT_EQ(again, expected);
}

// Writes a file of the older form by hand. Its header is 56 bytes, 12 fewer than the newer one,
// because it holds four counts instead of seven.
TEST_F(ProgramTest, OlderFormReadsShellsOnlyAndMarksTheFormat) {
    std::vector<uint8_t> old(16, 0);
    old[0] = 0x80;  // an owner header, not the signature
    old.insert(old.end(), {2, 'o', 'k'});
    old.resize(16 + 21, 0);
    old.insert(old.end(), {0, 0, 0});
    PutI32(old, 0);
    PutI32(old, 0);
    old.resize(old.size() + 8, 0);
    for (const int32_t count : {0, 1, 0, 0}) PutI32(old, count);
    ASSERT_EQ(old.size(), 16u + 56u);
    const auto shell = ShellBytes("ポカ", TTamaType::Pokamono);
    old.insert(old.end(), shell.begin(), shell.end());
    PutI32(old, 5);
    PutI32(old, 6);
    const fs::path file = program_ / "old.prg";
    Write(file, old);

    TProgram programme;
    ASSERT_TRUE(programme.Load(file)) << programme.LoadError();
    EXPECT_EQ(model::FileFormatFlag, 0);
    EXPECT_EQ(programme.name, "ok");
    // The three counts the older header lacks come out as zero.
    EXPECT_EQ(programme.counts, (std::array<int32_t, 7>{0, 1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(programme.entries.size(), 1u);
    EXPECT_EQ(programme.entries[0]->Type(), 1);
    EXPECT_EQ(programme.entries[0]->time, 6);
    EXPECT_EQ(programme.title, "") << "free mode, no CD track";

    ASSERT_EQ(programme.SaveToFile(program_ / "new.prg"), model::WriteResult::Written);
    EXPECT_EQ(model::FileFormatFlag, 1);
    // Checking a file leaves the format of the last one read as it was.
    std::string why;
    // The file checked is the older one, so a check that let its format through would turn the
    // flag to 0.
    EXPECT_TRUE(model::IsWholeProgramFile(file, why)) << why;
    EXPECT_EQ(model::FileFormatFlag, 1);
}

// The cases change or shorten one good file, and both Load and IsWholeProgramFile must turn them
// down with a reason. The good file is 256 bytes: signature 16, header 68, shell 164, x and time
// 8. The offsets below count from 16, where the header begins.
TEST_F(ProgramTest, DamagedFilesFailAndLeaveTheProgrammeUnchanged) {
    const fs::path goodFile = program_ / "good.prg";
    ASSERT_EQ(NightSky()->SaveToFile(goodFile), model::WriteResult::Written);
    const auto good = Read(goodFile);
    auto lying = good;
    // The counts begin 40 bytes into the header, low byte first: E8 03 00 00 is 0x3E8, which is
    // 1000.
    lying[16 + 40] = 0xE8;  // 1000 shells announced
    lying[16 + 41] = 0x03;
    auto negative = good;
    for (int i = 0; i < 4; ++i) negative[16 + 44 + i] = 0xFF;  // count of type 1 below zero
    auto badName = good;
    badName[16] = 21;  // a name length above its field
    auto pieces = good;
    // Set pieces are counted in the fifth slot, at 40 + 4 * 4 = 56.
    pieces[16 + 56] = 1;  // one set piece announced, none present
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"signature only", {good.begin(), good.begin() + 16}},
        {"header cut short", {good.begin(), good.begin() + 60}},
        {"cut inside the shell", {good.begin(), good.begin() + 16 + 68 + 100}},
        {"launch time missing", {good.begin(), good.end() - 4}},
        {"count above the entries", lying},
        {"count below zero", negative},
        {"name longer than its field", badName},
        {"a set piece that is not there", pieces},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = program_ / "bad.prg";
        Write(file, c.bytes);
        // A new programme for each case, with known contents and no path, so that anything a
        // failed load had already put into it would show.
        auto programme = NightSky();
        EXPECT_FALSE(programme->Load(file));
        EXPECT_FALSE(programme->LoadError().empty());
        std::string why;
        EXPECT_FALSE(model::IsWholeProgramFile(file, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(programme->name, "夜空");
        EXPECT_EQ(programme->entries.size(), 1u);
        EXPECT_TRUE(programme->path.empty());
    }
    TProgram programme;
    EXPECT_FALSE(programme.Load(program_ / "missing.prg"));
    std::string why;
    EXPECT_TRUE(model::IsWholeProgramFile(goodFile, why)) << why;
    EXPECT_FALSE(model::IsWholeProgramFile(program_ / "missing.prg", why));
}

// Takes one file name through four saves: over a damaged file, over a second damaged one, over a
// whole one, and with the way to the copy blocked. The recorded dialogs are cleared between the
// steps so that each count begins at zero.
TEST_F(ProgramTest, WritingOverAFileTheGameCannotReadKeepsItAsBak) {
    const fs::path file = program_ / "over.prg";
    fs::path aside = file;
    // Appending to the path keeps .prg in the name, giving over.prg.bak; replacing the extension
    // would give over.bak.
    aside += ".bak";
    const std::vector<uint8_t> damaged = {1, 2, 3};
    Write(file, damaged);
    ASSERT_EQ(NightSky()->SaveToFile(file), model::WriteResult::Written);
    EXPECT_EQ(Read(aside), damaged);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
    EXPECT_NE(boxes[0].text.find("over.prg.bak"), std::string::npos) << boxes[0].text;

    // A file damaged again is kept beside the earlier copy, never over it.
    const std::vector<uint8_t> damagedAgain = {4, 5};
    Write(file, damagedAgain);
    platform::dialog::ClearRecordedForTest();
    ASSERT_EQ(NightSky()->SaveToFile(file), model::WriteResult::Written);
    fs::path second = file;
    second += ".bak2";
    EXPECT_EQ(Read(aside), damaged);
    EXPECT_EQ(Read(second), damagedAgain);
    const auto again = platform::dialog::RecordedForTest();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].text.find("over.prg.bak2として"), std::string::npos) << again[0].text;
    fs::remove(second);

    // A file that reads whole is written over as it stands.
    fs::remove(aside);
    platform::dialog::ClearRecordedForTest();
    ASSERT_EQ(NightSky()->SaveToFile(file), model::WriteResult::Written);
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());

    // Where no copy can be kept, the damaged file stays as it is and nothing is written.
    Write(file, damaged);
    // A directory with something in it now stands at over.prg.bak, so the damaged file cannot take
    // that name.
    fs::create_directories(aside / "in-the-way");
    platform::dialog::ClearRecordedForTest();
    EXPECT_EQ(NightSky()->SaveToFile(file), model::WriteResult::Refused);
    EXPECT_EQ(Read(file), damaged);
    // The warning says what happened: nothing was written, and no copy was kept.
    const auto refused = platform::dialog::RecordedForTest();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].text.find("書き込みませんでした"), std::string::npos) << refused[0].text;
    // The two wordings part after 書き込みま, so finding the refusal does not by itself rule out the
    // promise to write.
    EXPECT_EQ(refused[0].text.find("書き込みます"), std::string::npos) << refused[0].text;
    EXPECT_EQ(refused[0].text.find(".bakとして残しました"), std::string::npos) << refused[0].text;
}

TEST_F(ProgramTest, SetPiecesStandBehindTheShellsAfterSaveAndLoad) {
    NameOnlySetPieces store;
    model::SetSetPieceStore(&store);
    // Made before the entries are added: with neither a working copy nor a warehouse file,
    // AddEntry would report the piece as missing.
    WorkingCopy("滝A");
    WorkingCopy("滝B");
    TProgram programme;
    programme.name = "混合";
    programme.AddEntry(Launch("滝A", TTamaType::Shikake, 1, 10));
    programme.AddEntry(Launch("玉1", TTamaType::Warimono, 2, 20));
    programme.AddEntry(Launch("滝B", TTamaType::Shikake, 3, 30));
    programme.AddEntry(Launch("筒", TTamaType::Uchidashi, 4, 40));
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    // Set pieces are asked for as type 5 but stand in slot 4 of counts, as the array below shows.
    EXPECT_EQ(programme.CountOfType(5), 2);
    ASSERT_EQ(programme.Save(), model::WriteResult::Written);

    // The working copies are made again from the file.
    fs::remove(model::SetPieceWorkingCopy("滝A"));
    TProgram back;
    ASSERT_TRUE(back.Load(model::FreeProgramFolder / "混合.prg")) << back.LoadError();
    std::vector<std::string> order;
    for (const auto& entry : back.entries) order.push_back(entry->shell->name);
    // Added as 滝A, 玉1, 滝B, 筒: the shells move to the front and the set pieces behind them, with
    // the order inside both groups kept.
    EXPECT_EQ(order, (std::vector<std::string>{"玉1", "筒", "滝A", "滝B"}));
    EXPECT_EQ(back.entries[2]->x, 1);
    EXPECT_EQ(back.entries[3]->time, 30);
    EXPECT_EQ(back.counts, (std::array<int32_t, 7>{1, 0, 0, 1, 2, 0, 0}));
    EXPECT_TRUE(fs::exists(model::SetPieceWorkingCopy("滝A")));

    // Checking the file whole reads past its set pieces and makes no working copy.
    fs::remove(model::SetPieceWorkingCopy("滝A"));
    std::string why;
    EXPECT_TRUE(model::IsWholeProgramFile(model::FreeProgramFolder / "混合.prg", why)) << why;
    EXPECT_FALSE(fs::exists(model::SetPieceWorkingCopy("滝A")));

    // Without a set-piece store a file with set pieces cannot be read, and such a programme is
    // not written.
    model::SetSetPieceStore(nullptr);
    TProgram none;
    EXPECT_FALSE(none.Load(model::FreeProgramFolder / "混合.prg"));
    EXPECT_EQ(back.SaveToFile(program_ / "x.prg"), model::WriteResult::Failed);
    EXPECT_FALSE(fs::exists(program_ / "x.prg"));
}

TEST_F(ProgramTest, SetPieceWithoutItsWarehouseFileIsReportedAndKept) {
    NameOnlySetPieces store;
    model::SetSetPieceStore(&store);
    // AddEntry may make these copies itself, so the names are noted first for removal after the
    // test.
    ForgetWorkingCopyAfterwards("無い滝");
    ForgetWorkingCopyAfterwards("有る滝");
    TProgram programme;
    programme.AddEntry(Launch("無い滝", TTamaType::Shikake, 0, 0));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "必要な仕掛花火ファイル" + model::FreeWarehouseFolder.string() +
                                 "無い滝.sksが見つかりません。");
    EXPECT_EQ(programme.entries.size(), 1u);

    Write(model::FreeWarehouseFolder / "有る滝.sks", {1});
    programme.AddEntry(Launch("有る滝", TTamaType::Shikake, 0, 0));
    EXPECT_EQ(platform::dialog::RecordedForTest().size(), 1u);
    EXPECT_TRUE(fs::exists(model::SetPieceWorkingCopy("有る滝")));
}

TEST_F(ProgramTest, SaveCutsTheNameAtItsFirstDotAndRefusesReadOnlyFiles) {
    auto programme = NightSky();
    programme->name = "花火.大会.prg";
    ASSERT_EQ(programme->Save(), model::WriteResult::Written);
    EXPECT_EQ(programme->name, "花火");
    EXPECT_TRUE(fs::exists(model::FreeProgramFolder / "花火.prg"));

    const fs::path file = model::FreeProgramFolder / "花火.prg";
    const auto before = Read(file);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    // A changed field makes sure that a write would alter the file's bytes.
    programme->reserved = 99;
    EXPECT_EQ(programme->Save(), model::WriteResult::ReadOnly);
    // Write permission comes back before the checks, so that a failed ASSERT does not leave the
    // file locked.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Read(file), before);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, file.string() + "は読取専用ファイルです。");

    // Cut at its first dot this name is empty, so there is nothing to call the file.
    programme->name = "..";
    EXPECT_EQ(programme->Save(), model::WriteResult::Failed);
}
