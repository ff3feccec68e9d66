// A programme with one set piece played by the real engine library: the main program writes the
// set piece's graph to "data\shikake1.tmp" beside a copy of the program folder's engine data, the
// engine reads it when the launcher starts, burns it along its fuse into its stars, and the show
// ends by itself once it has burnt out. A graph of another version ends the run with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "tests/support/CapturedFrames.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/SetPieceGraph.hpp"

namespace {

namespace fs = std::filesystem;
namespace probe = lumivar_test::probe;
using GraphBytes = lumivar_test::Bytes;

constexpr int32_t kEscFrame = 900;  // long after the result screen opened

// The show tree of one set piece as the main program builds it: a body whose one placement is the
// star that the graph's star index 0 names.
class SetPieceProgramme {
  public:
    SetPieceProgramme() {
        for (Kayaku& k : stages_) k = {kNoStage, kNoStage, 0, 0, 0};
        stages_[0] = {1, 1, 5, 0, 5};
        stages_[1] = {2, 1, 5, 0, 5};
        star_.size = 2;
        star_.syurui = 2;
        star_.kayaku = stages_;
        placement_ = {{0, 0, 0}, 0, 1, &star_};
        body_.numberHoshi = 1;
        body_.pSorbelhoshi = &placement_;
        body_.kayaku = &bodyStage_;
        root_ = {{0, 0, 0}, 0, 1, &body_};
        shell_.pSorbeldama = &root_;
        launch_.x = 100;
        launch_.time = 50;
        launch_.pTama = &shell_;
        launch_.shikakeNo = 1;
        entry_.numberLaunch = 1;
        entry_.pLaunch = &launch_;
        entry_.result = -1;
        request_.numberEntry = 1;
        request_.pEntry = &entry_;
        request_.kind = 8;  // the programme workshop
    }
    [[nodiscard]] ShowRequest* request() { return &request_; }
    // The placement's star becomes a large waterfall lance (size code 9: three curtains) of gold
    // spark powder.
    void UseWaterfall() {
        stages_[0] = {1, 0, 5, 0, 5};
        star_.size = 9;
        star_.syurui = 1040;
    }

  private:
    Kayaku stages_[kStagesPerStar]{};
    Kayaku bodyStage_{0, kNoStage, 256, 0, 0};
    Hoshibako star_{};
    Sorbelhoshi placement_{};
    Hoshibako body_{};
    Sorbelhoshi root_{};
    Sorbeldama shell_{};
    tagSorbel launch_{};
    ShowEntry entry_{};
    ShowRequest request_{};
};

struct Probes {
    int32_t scene = 0, previousScene = 0, loadError = 0, shellBursts = 0, setPieceShow = 0,
            slots = 0, finished = 0, verticesDone = 0, sparks = 0, stars = 0;
};

class SetPieceShowRunTest : public lumivar_test::LibraryRunFixture {
  protected:
    void SetUp() override {
        LibraryRunFixture::SetUp();
        ScriptEscAt(kEscFrame);
        // A copy of the program folder's engine data, where this test's set-piece file goes.
        program = CopyOfEngineData();
    }

    Probes Run(SetPieceProgramme& programme) {
        const platform::fs::ScopedCurrentDirectory inProgram(program);
        EXPECT_TRUE(inProgram.ok());
        Probes p;
        const auto engine = FreshLoad();
        if (!engine) return p;
        EXPECT_EQ(engine->Run(0, programme.request()), 0);
        p.scene = engine->Probe(probe::kScene);
        p.previousScene = engine->Probe(probe::kPreviousScene);
        p.loadError = engine->Probe(probe::kLoadError);
        p.shellBursts = engine->Probe(probe::kShellBursts);
        p.setPieceShow = engine->Probe(probe::kSetPieceShow);
        p.slots = engine->Probe(probe::kSetPieceSlots);
        p.finished = engine->Probe(probe::kSetPiecesFinished);
        p.verticesDone = engine->Probe(probe::kSetPieceVerticesDone);
        p.sparks = engine->Probe(probe::kSetPieceSparks);
        p.stars = engine->Probe(probe::kSetPieceStars);
        engine->Unload();
        return p;
    }

    fs::path program;
};

TEST_F(SetPieceShowRunTest, SetPieceBurnsAlongItsFuseIntoItsStarsAndTheShowEnds) {
    // Vertex 0 lit 4 s after the launch (long after a show without it would have ended), a type-3
    // fuse of length 160 to vertex 1 with the star, vertex 2 never lit.
    GraphBytes b;
    b.ascii("shikake1").i32(3);
    b.vertex(200, 300, 4, -1).vertex(360, 300, -1, 0).vertex(500, 300, -2, 0);
    b.i32(1).fuse(0, 1, 3).ascii("prog");
    setpiece_test::WriteFile(program / "data" / "shikake1.tmp", b.v);
    SetPieceProgramme programme;

    const Probes p = Run(programme);
    EXPECT_EQ(p.setPieceShow, 1);
    EXPECT_EQ(p.loadError, 0);
    // The show ended by the end rule (the result screen opened), then Esc quit from it.
    EXPECT_EQ(p.scene, -1);
    EXPECT_EQ(p.previousScene, 110);
    EXPECT_EQ(p.shellBursts, 0);  // a set piece is no shell
    // Every vertex burnt: the lit one, the one the fuse reached, the one never lit.
    EXPECT_EQ(p.slots, 1);
    EXPECT_EQ(p.verticesDone, 3);
    EXPECT_EQ(p.finished, 1);
    // 160 units: a spark every 16 (9 on the way) and one at the far vertex, then its star.
    EXPECT_EQ(p.sparks, 10);
    EXPECT_EQ(p.stars, 1);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(SetPieceShowRunTest, GraphOfAnotherVersionEndsTheRunWithItsMessage) {
    GraphBytes b;
    b.ascii("shikake1").i32(1).i32s({0, 0, 0, 0, 1}).i32(0);
    setpiece_test::WriteFile(program / "data" / "shikake1.tmp", b.v);
    SetPieceProgramme programme;

    const Probes p = Run(programme);
    EXPECT_EQ(p.scene, -1);
    EXPECT_EQ(p.loadError, 2);
    EXPECT_EQ(p.sparks, 0);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "仕掛けデータのバージョンが違います。");
}

// Frames of a set-piece show captured at kSparkFrames; with and without the set pieces' pictures.
constexpr std::array<uint64_t, 3> kSparkFrames{38, 50, 75};

struct Frames {
    std::vector<platform::gdi::Bitmap8> pictures;
    std::vector<uint64_t> hashes;
};

// The pixels in which two captures of one frame differ.
struct Difference {
    int32_t count = 0;
    int32_t left = 640, top = 480, right = -1, bottom = -1;  // inclusive bounds
    std::vector<int32_t> rows;                               // rows of the differing pixels
};

Difference Compare(const platform::gdi::Bitmap8& a, const platform::gdi::Bitmap8& b) {
    Difference d;
    for (int32_t y = 0; y < a.height; ++y) {
        for (int32_t x = 0; x < a.width; ++x) {
            const size_t i = static_cast<size_t>(y * a.width + x);
            if (a.pixels[i] == b.pixels[i]) continue;
            ++d.count;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
            d.rows.push_back(y);
        }
    }
    return d;
}

class SetPieceDrawingRunTest : public SetPieceShowRunTest {
  protected:
    Frames RunCaptured(SetPieceProgramme& programme, const std::string& name) {
        const fs::path folder = Capture(lumivar_test::FrameList(kSparkFrames), name);
        const Probes p = Run(programme);
        EXPECT_EQ(p.loadError, 0);
        EXPECT_EQ(p.verticesDone, 3);
        Frames frames;
        for (const uint64_t f : kSparkFrames) {
            auto picture = lumivar_test::CapturedFrame(folder, f);
            if (!picture) continue;
            frames.hashes.push_back(lumivar_test::HashOf(*picture));
            frames.pictures.push_back(std::move(*picture));
        }
        return frames;
    }
    // Drawing off: every fuse-spark and waterfall picture keeps its size and colours but holds
    // only the transparent index.
    void BlankSetPiecePictures() {
        for (const auto& file : fs::directory_iterator(program / "data" / "sorb" / "setpiece")) {
            const std::string stem = file.path().stem().string();
            if (stem.rfind("doukasen", 0) != 0 && stem.rfind("niagara", 0) != 0) continue;
            auto picture = platform::gdi::LoadBmp8(file.path());
            ASSERT_TRUE(picture.ok()) << file.path();
            std::fill(picture.value.pixels.begin(), picture.value.pixels.end(), 0);
            ASSERT_TRUE(platform::gdi::SaveBmp8(file.path(), picture.value));
        }
    }
};

TEST_F(SetPieceDrawingRunTest, FuseSparksRunAlongTheFuseAndTheWaterfallHangsBelowItsEnd) {
    // Vertex 0 lit 1 s after the launch at 0.5 s; a slow fuse (10 units a frame, 30 frames) runs
    // 300 pixels to the right to vertex 1, the waterfall lance.
    GraphBytes b;
    b.ascii("shikake1").i32(3);
    b.vertex(100, 300, 1, -1).vertex(400, 300, -1, 0).vertex(500, 300, -2, 0);
    b.i32(1).fuse(0, 1, 1).ascii("prog");
    setpiece_test::WriteFile(program / "data" / "shikake1.tmp", b.v);
    SetPieceProgramme programme;
    programme.UseWaterfall();

    const Frames drawn = RunCaptured(programme, "drawn");
    BlankSetPiecePictures();
    const Frames blank = RunCaptured(programme, "blank");
    ASSERT_EQ(drawn.pictures.size(), kSparkFrames.size());
    ASSERT_EQ(blank.pictures.size(), kSparkFrames.size());

    // While the fire runs along the fuse (frames 38 and 50) its sparks make the only difference:
    // a thin band that reaches further right as the fire moves on.
    const Difference early = Compare(drawn.pictures[0], blank.pictures[0]);
    const Difference later = Compare(drawn.pictures[1], blank.pictures[1]);
    EXPECT_NE(drawn.hashes[0], blank.hashes[0]);
    EXPECT_NE(drawn.hashes[1], blank.hashes[1]);
    for (const Difference* d : {&early, &later}) {
        ASSERT_GT(d->count, 0);
        EXPECT_LE(d->bottom - d->top, 24) << "fuse sparks off the fuse's line";
    }
    EXPECT_GT(later.right, early.right + 20);
    EXPECT_LE(std::abs((later.top + later.bottom) / 2 - (early.top + early.bottom) / 2), 8);

    // Once the fire reached the lance (frame 75) its curtains hang below the fuse's far end.
    const Difference curtain = Compare(drawn.pictures[2], blank.pictures[2]);
    EXPECT_NE(drawn.hashes[2], blank.hashes[2]);
    ASSERT_GT(curtain.count, 0);
    EXPECT_GT(curtain.bottom, later.bottom + 20);
    EXPECT_GE(curtain.top, later.top - 12);
    EXPECT_GE(curtain.left, later.left);
    EXPECT_LE(curtain.right - curtain.left, 60);
}

}  // namespace
