/*
 * Saves a small set piece, compares the file with bytes put together by hand, loads it back, then
 * damages it to pin down what the loader refuses. The expected bytes come from SmallSetPieceFile,
 * which takes the star and the graph block from the shared fixtures. SetPieceFile prepares a user
 * and the free-mode warehouse folder that the paths lie in. SetPieceHooks adds the global store
 * and converter through which programmes and the show reach the same files. Recorded message boxes
 * count as results too: several tests check how many there are and what they say.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/bridge/EngineBridge.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/setpiece/ShikakeSorbelWork.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "tests/model_setpiece/SetPieceFixtures.hpp"
#include "tests/support/ModelTestFolder.hpp"

using model::kNoFireTime;
using model::TShikakeSorbel;
using model::WriteResult;
using setpiece::Bytes;
namespace fs = std::filesystem;

namespace {

// The result is dereferenced unchecked, so the path has to name a file that can be read.
std::vector<uint8_t> Read(const fs::path& path) { return *platform::fs::ReadFile(path); }

// The stream is a temporary and closes at the end of the statement, so the whole file is on disk
// when the function returns.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The whole ".sks" file of SmallSetPiece, the star record as the star writes it.
std::vector<uint8_t> SmallSetPieceFile() {
    Bytes b;
    // These 16 bytes are the file's signature. LoadFromStream and the store work on what follows
    // them.
    b.raw({0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x06, 0xFF, 0x08, 0x02, 0x03, 0x06,
           0x37});
    // Shell header: type 5, name "滝" (Shift-JIS 91 EA), size 8, date 0, charges, counts.
    b.u8(5).u8(2).raw({0x91, 0xEA}).zeros(102).zeros(2);
    // The first count is 1: the used-up star entry is dropped on saving, so a single star record
    // follows.
    b.i32(8).zeros(8).i32s({5, 5, 10, 5, 2, 0}).i32s({1, 0, 0, 0, 0});
    b.i32(1);  // body version
    platform::binio::Writer star;
    setpiece::Kake(300, "赤星")->WriteStoredForm(star);
    // The count follows the star's own record: 4, one for each vertex of the graph.
    star.I32(4);
    b.append(star.data());
    b.append(setpiece::SmallGraphBlock());
    return b.v;
}

class SetPieceFile : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("tester");
        model::SetGameMode(model::TGameMode::Free);
    }
    fs::path In(const std::string& name) const { return model::FreeWarehouseFolder / name; }
};

TEST_F(SetPieceFile, WritesSetPieceFileByteForByte) {
    auto piece = setpiece::SmallSetPiece();
    ASSERT_EQ(piece->SaveToFile(In("滝.sks")), WriteResult::Written);
    EXPECT_EQ(Read(In("滝.sks")), SmallSetPieceFile());
    // The used-up entry went, and the vertices' index refers to the list after that.
    ASSERT_EQ(piece->stars.size(), 1u);
    // Star 299 stood at index 0 with a count of 0. Without it star 300 moves from index 1 to 0,
    // and a vertex still written with index 1 would be refused on loading as past the list.
    EXPECT_EQ(piece->stars[0]->star->id, 300);
    // No thumbnail yet, so no picture was written.
    EXPECT_FALSE(fs::exists(In("滝.bmp")));
}

TEST_F(SetPieceFile, WritesEngineGraphFile) {
    // As for a show: a fresh set piece loads the set-piece file and writes its graph alone.
    ASSERT_EQ(setpiece::SmallSetPiece()->SaveToFile(In("滝.sks")), WriteResult::Written);
    TShikakeSorbel piece;
    ASSERT_TRUE(piece.LoadByName(In("滝.sks")));
    const fs::path target = model::EngineGraphFilePath(3);
    EXPECT_EQ(target.filename(), "shikake3.tmp");
    EXPECT_EQ(target.parent_path().filename(), "data");
    // The folder has to exist before the graph is saved, and also for the check below, because
    // equivalent compares entries on disk rather than spellings.
    fs::create_directories(target.parent_path());
    // The one graph path of the program: where the engine reads, the program folder.
    EXPECT_TRUE(fs::equivalent(target.parent_path().parent_path(), platform::fs::ProgramFolder()));
    ASSERT_EQ(piece.SaveGraphFile(target), WriteResult::Written);
    EXPECT_EQ(Read(target), setpiece::SmallGraphBlock());
    fs::remove(target);
}

// The side is added without a recalculation, so in memory vertex 2 still has no fire time.
// WriteGraph has to bring the times up to date first, or the file would carry -2, never lit, for a
// vertex that fire now reaches.
TEST_F(SetPieceFile, StaleFireTimesAreNotWritten) {
    // Linking after the last recalculation reaches vertex 2; its time code follows.
    auto piece = setpiece::SmallSetPiece();
    (void)piece->Graph().LinkVertex(1, 2, 3);
    EXPECT_FALSE(piece->Graph().HasFireTime(2));
    platform::binio::Writer out;
    piece->WriteGraph(out);
    const std::vector<uint8_t>& bytes = out.data();
    // Skips the tag and vertex count (12 bytes), two vertex records of 20 and the x and y of the
    // third, 60 bytes in all. What comes next is the ignition field of vertex 2, where -1 means
    // reached by a fuse but not lit by itself.
    platform::binio::Reader in(bytes);
    (void)in.Skip(12 + 2 * 20 + 8);
    EXPECT_EQ(in.I32(), -1);
}

TEST_F(SetPieceFile, LoadsBackWithFireTimes) {
    auto saved = setpiece::SmallSetPiece();
    ASSERT_EQ(saved->SaveToFile(In("滝.sks")), WriteResult::Written);
    TShikakeSorbel piece;
    ASSERT_TRUE(piece.LoadByName(In("滝.sks"))) << piece.LoadError();
    EXPECT_EQ(piece.name, "滝");
    EXPECT_EQ(piece.type, model::TTamaType::Shikake);
    ASSERT_EQ(piece.stars.size(), 1u);
    EXPECT_EQ(piece.stars[0]->count, 4);
    const model::TShikakeData& g = piece.Graph();
    ASSERT_EQ(g.VertexCount(), 4);
    ASSERT_EQ(g.SideCount(), 1);
    EXPECT_EQ(g.Getchakkaten(0), 0);
    // The graph counts in thirtieths of a second: 5 × 30 = 150.
    EXPECT_EQ(g.Getchakkaten(3), 150);  // stored as 5 s
    EXPECT_FALSE(g.IsChakkaten(1));
    EXPECT_FALSE(g.IsChakkaten(2));  // -2: never lit
    // 100 / 22 = 4.5, cut to 4.
    EXPECT_EQ(g.GetFireTime(1), 4);  // 100 units of medium fuse
    EXPECT_EQ(g.GetFireTime(2), kNoFireTime);
    EXPECT_EQ(g.GetSideType(0), 2);
    EXPECT_EQ(g.SideEnds(0), std::make_pair(0, 1));
    // This compares pointers: loading turns the stored index back into the list entry's own star,
    // not into an equal copy.
    for (model::TVertexNo v = 0; v < 4; ++v) EXPECT_EQ(g.GetVertexStar(v), piece.stars[0]->star);
    EXPECT_FALSE(g.IsModified());
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

// A refused file has to leave the graph empty, even where the damage comes after parts that read
// well.
TEST_F(SetPieceFile, DamagedFilesAreRefusedWithoutOverRead) {
    const std::vector<uint8_t> file = SmallSetPieceFile();
    // Start of the graph block, from which the offsets in the table below count. The tag takes 8
    // bytes, the vertex count stands at 8 and the 20-byte vertex records start at 12, so the side
    // count is at 12 + 4 × 20 = 92 and the first side at 96.
    const size_t block = file.size() - setpiece::SmallGraphBlock().size();
    // Every cut before the trailer.
    for (size_t cut = 16; cut + 4 < file.size(); ++cut) {
        // Cutting starts at 16 because subspan(16) needs at least that many bytes; there the
        // reader gets an empty span. The longest cut lacks five bytes, one more than the trailer.
        const std::vector<uint8_t> shortFile(file.begin(), file.begin() + cut);
        platform::binio::Reader in(std::span<const uint8_t>(shortFile).subspan(16));
        TShikakeSorbel piece;
        EXPECT_FALSE(piece.LoadFromStream(in)) << "cut at " << cut;
        EXPECT_EQ(piece.Graph().VertexCount(), 0) << "cut at " << cut;
        EXPECT_TRUE(piece.stars.empty()) << "cut at " << cut;
    }
    // Fields that lie: {offset in the graph block, value}.
    const std::vector<std::pair<size_t, int32_t>> lies = {
        {8, 0x7FFFFFFF},      // vertex count
        {8, -1},              // vertex count
        {12 + 12, 1},         // star index past the list
        {12 + 12, -2},        // star index
        {12 + 8, 0x7FFFFFF},  // ignition time beyond any time
        {92, 0x10000000},     // side count
        {96, 4},              // side end past the vertices
        {100, 1},             // a side from vertex 1 to itself
        {104, 0},             // fuse type
        {104, 4},             // fuse type
    };
    for (const auto& [offset, value] : lies) {
        std::vector<uint8_t> bad = file;
        for (int i = 0; i < 4; ++i) {
            // Numbers are stored low byte first. Going through unsigned keeps the bit pattern of
            // negative values: -2 becomes FE FF FF FF.
            bad[block + offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        }
        Write(In("bad.sks"), bad);
        TShikakeSorbel piece;
        EXPECT_FALSE(piece.LoadByName(In("bad.sks"))) << offset << " = " << value;
        EXPECT_FALSE(piece.LoadError().empty());
        EXPECT_EQ(piece.Graph().VertexCount(), 0) << offset << " = " << value;
    }
    // OpenFailed marks a file that could not be opened. Neither this nor the damaged files above
    // brought up a message box, so telling the user is left to the caller.
    TShikakeSorbel missing;
    EXPECT_FALSE(missing.LoadByName(In("none.sks")));
    EXPECT_TRUE(missing.OpenFailed());
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

// The two marks are judged differently. A wrong signature makes LoadByName return false although
// the contents are read, while a wrong graph tag leaves the graph empty and brings up a message,
// yet the result stays true. The result alone therefore doesn't tell whether there is a graph.
TEST_F(SetPieceFile, ForeignSignatureOrTag) {
    std::vector<uint8_t> file = SmallSetPieceFile();
    file[0] = 0x02;
    Write(In("sig.sks"), file);
    TShikakeSorbel wrongSignature;
    EXPECT_FALSE(wrongSignature.LoadByName(In("sig.sks")));
    EXPECT_EQ(wrongSignature.Graph().VertexCount(), 4);  // read all the same

    file = SmallSetPieceFile();
    file[file.size() - setpiece::SmallGraphBlock().size() + 7] = '2';  // "shikake2"
    Write(In("tag.sks"), file);
    TShikakeSorbel wrongTag;
    EXPECT_TRUE(wrongTag.LoadByName(In("tag.sks")));  // the header's result
    EXPECT_EQ(wrongTag.Graph().VertexCount(), 0);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "このファイルは、有効な｢ルミナーレ｣ファイルではありません。");
    EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
}

TEST_F(SetPieceFile, ReadOnlyTargetIsLeftAlone) {
    Write(In("滝.sks"), {1, 2, 3});
    fs::permissions(In("滝.sks"), fs::perms::owner_read | fs::perms::group_read);
    auto piece = setpiece::SmallSetPiece();
    EXPECT_EQ(piece->SaveToFile(In("滝.sks")), WriteResult::ReadOnly);
    EXPECT_EQ(Read(In("滝.sks")), (std::vector<uint8_t>{1, 2, 3}));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, In("滝.sks").string() + "は読取専用ファイルです。");
    EXPECT_EQ(boxes[0].caption, "書き込みエラー");
    // Windows refuses to delete a read-only file, so the write permission has to return before the
    // file can be cleared away there.
    fs::permissions(In("滝.sks"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SetPieceFile, WorkingCopiesLiveInTheTemporaryFolder) {
    const fs::path copy = model::SetPieceWorkingCopy("滝");
    EXPECT_EQ(copy.parent_path(), platform::fs::TempFolder());
    EXPECT_EQ(copy.filename(), "滝.sk~");
    // An empty name, a dot name or one with a path separator gives an empty path from both
    // functions, so a name cannot lead out of the folder. Callers have to expect the empty path.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) {
        EXPECT_TRUE(model::SetPieceWorkingCopy(bad).empty()) << bad;
        EXPECT_TRUE(model::SetPieceFilePath(model::FreeWarehouseFolder, bad).empty()) << bad;
    }
    auto piece = setpiece::SmallSetPiece();
    ASSERT_EQ(piece->SaveToFile(copy), WriteResult::Written);
    EXPECT_EQ(Read(copy), SmallSetPieceFile());
    fs::remove(copy);
}

TEST_F(SetPieceFile, ThumbnailIsRebuiltFromTheSetPieceFile) {
    auto saved = setpiece::SmallSetPiece();
    ASSERT_EQ(saved->SaveToFile(model::SetPieceFilePath(model::FreeWarehouseFolder, "滝")),
              WriteResult::Written);
    // The loaded piece has no picture yet. GetThumbnail draws one from the set-piece file and
    // leaves it beside that file as a bitmap.
    TShikakeSorbel piece;
    ASSERT_TRUE(piece.LoadByName(In("滝.sks")));
    const QImage& thumb = piece.GetThumbnail();
    EXPECT_EQ(thumb.width(), 62);
    EXPECT_EQ(thumb.height(), 62);
    EXPECT_TRUE(fs::exists(In("滝.bmp")));

    // Without a ".sks" beside the picture, the working copy is drawn.
    auto other = setpiece::SmallSetPiece();
    other->name = "花";
    ASSERT_EQ(other->SaveToFile(model::SetPieceWorkingCopy("花")), WriteResult::Written);
    TShikakeSorbel fromCopy;
    // Nothing but the name is set, so the picture has to come from a file found by that name, not
    // from this object's empty graph.
    fromCopy.name = "花";
    EXPECT_EQ(fromCopy.GetThumbnail().width(), 62);
    EXPECT_TRUE(fs::exists(In("花.bmp")));
    fs::remove(model::SetPieceWorkingCopy("花"));

    // Neither file: the picture cannot be made.
    TShikakeSorbel lost;
    // The result is a null image and one message, which names the working copy, the second place
    // looked in, and not the ".sks" file.
    lost.name = "無";
    EXPECT_TRUE(lost.GetThumbnail().isNull());
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              (platform::fs::TempFolder() / "無.sk~").string() + "が見つかりません。");
}

// The workshop object makes its thumbnail while saving. With a dash in the name the picture is
// still made in memory but does not go to disk. The extension is in capitals here and in small
// letters in the tests above, which matters on a file system that tells case apart.
TEST_F(SetPieceFile, WorkshopSaveWritesThumbnailUnlessNameHasDash) {
    for (const char* name : {"滝", "滝-2"}) {
        model::TShikakeSorbelWork work;
        work.name = name;
        (void)work.AddStar(-1, setpiece::Kake(300, "赤星"), 100, 100, 2);
        ASSERT_EQ(work.SaveToFile(In(std::string(name) + ".sks")), WriteResult::Written);
        EXPECT_TRUE(work.thumbnail && work.thumbnail->width() == 62);
        const bool dash = std::string(name).find('-') != std::string::npos;
        EXPECT_EQ(fs::exists(In(std::string(name) + ".BMP")), !dash) << name;
    }
}

}  // namespace

namespace {

// Runs with the set-piece model installed behind the global hooks, as programmes and the show use
// it.
class SetPieceHooks : public SetPieceFile {
  protected:
    void SetUp() override {
        SetPieceFile::SetUp();
        model::InstallSetPieceModel();
    }
    void TearDown() override {
        // The store and the converter are global. Left in place, they would go on serving later
        // tests in the same process.
        model::SetSetPieceStore(nullptr);
        model::bridge::SetSetPieceConverter({});
        SetPieceFile::TearDown();
    }
};

TEST_F(SetPieceHooks, ShowAndProgrammesUseTheSetPieceFiles) {
    ASSERT_EQ(setpiece::SmallSetPiece()->SaveToFile(In("滝.sks")), WriteResult::Written);
    const fs::path graph = program_ / "shikake1.tmp";
    ASSERT_TRUE(model::bridge::ConvertSetPieceFile(In("滝.sks"), graph));
    EXPECT_EQ(Read(graph), setpiece::SmallGraphBlock());
    EXPECT_FALSE(model::bridge::ConvertSetPieceFile(In("none.sks"), graph));
    // The one message belongs to the missing file: the converter reports a failure by message as
    // well as by result, where LoadByName gave the result alone.
    ASSERT_EQ(platform::dialog::RecordedForTest().size(), 1u);

    model::TSetPieceStore* store = model::GetSetPieceStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->MakeWorkingCopy("滝", In("滝.sks")));
    EXPECT_EQ(Read(model::SetPieceWorkingCopy("滝")), SmallSetPieceFile());
    platform::binio::Writer out;
    ASSERT_TRUE(store->WriteSetPiece("滝", out));
    const std::vector<uint8_t> file = SmallSetPieceFile();
    // A programme holds the set piece without the 16 signature bytes.
    EXPECT_EQ(out.data(), std::vector<uint8_t>(file.begin() + 16, file.end()));
    // The working copy goes first, so the one found after ReadSetPiece can only have been written
    // by that call.
    fs::remove(model::SetPieceWorkingCopy("滝"));
    platform::binio::Reader in(out.data());
    const auto shell = store->ReadSetPiece(in);
    ASSERT_NE(shell, nullptr);
    // Reading has to stop exactly at the end of the set piece, or whatever a programme stores
    // behind it would be read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(shell->type, model::TTamaType::Shikake);
    EXPECT_EQ(shell->name, "滝");
    // The signature is back in front, so the copy equals a file saved directly.
    EXPECT_EQ(Read(model::SetPieceWorkingCopy("滝")), SmallSetPieceFile());
    fs::remove(model::SetPieceWorkingCopy("滝"));
}

}  // namespace
