// A programme's music title and picture: one rule for the whole read, the header read, the
// music choice and saving.
#include "model/programmes/ProgramMusic.hpp"
#include "platform/media/Bmp.hpp"
#include "tests/model_programmes/ProgramFixture.hpp"

using model::TProgram;
namespace fs = std::filesystem;

namespace {

struct MusicCase {
    int32_t index;
    int32_t track;
    bool gameDisc;
    const char* title;
    int32_t picture;
};

// No music (a track alone is none), the contest pieces by their index, a chosen track numbered
// or titled by the game disc, and indexes past the pictures.
constexpr MusicCase kMusicCases[] = {
    {0, 0, false, "", 0},          {0, 4, false, "", 0},          {1, 2, false, "Beams", 1},
    {2, 0, false, "VJQ Dance", 2}, {5, 6, true, "Exhibition", 5}, {6, 3, false, "トラック3", 6},
    {6, 4, true, "光景", 6},       {6, 0, false, "", 6},          {7, 3, false, "", 0},
    {-1, 3, false, "", 0},
};

}  // namespace

TEST(ProgramMusic, TitleAndPictureFollowTheMusicIndexAndTrack) {
    for (const MusicCase& c : kMusicCases) {
        const model::ProgramMusicLook look = model::LookOfMusic(c.index, c.track, c.gameDisc);
        EXPECT_EQ(look.title, c.title) << c.index << " " << c.track;
        EXPECT_EQ(look.picture, c.picture) << c.index << " " << c.track;
    }
}

TEST_F(ProgramTest, WholeReadAndHeaderReadShowTheSameMusicInEveryMode) {
    // Each music picture of its own width: the index + 1.
    fs::create_directories(program_ / "Data" / "Bmp" / "Program");
    for (size_t i = 0; i < model::ProgramPictureNames.size(); ++i) {
        platform::gdi::Bitmap8 bitmap;
        bitmap.width = static_cast<int32_t>(i) + 1;
        bitmap.height = 1;
        bitmap.pixels.assign(i + 1, 0);
        ASSERT_TRUE(platform::gdi::SaveBmp8(
            program_ / "Data" / "Bmp" / "Program" / (model::ProgramPictureNames[i] + ".bmp"),
            bitmap));
    }
    const fs::path folder = model::FreeProgramFolder;
    for (const MusicCase& c : kMusicCases) {
        if (c.gameDisc || c.index < 0) continue;  // the file keeps no disc; its index is a byte
        TProgram written;
        written.name = "曲";
        written.musicIndex = static_cast<uint8_t>(c.index);
        written.cdTrack = c.track;
        written.AddEntry(Launch("玉", model::TTamaType::Warimono, 0, 5));
        const fs::path file = folder / "music.prg";
        ASSERT_EQ(written.SaveToFile(file), model::WriteResult::Written);
        for (const auto mode : {model::TGameMode::Free, model::TGameMode::Game}) {
            model::SetGameMode(mode);
            TProgram whole;
            TProgram header;
            ASSERT_TRUE(whole.Load(file)) << whole.LoadError();
            ASSERT_TRUE(header.LoadInfo(file, 0)) << header.LoadError();
            for (const TProgram* read : {&whole, &header}) {
                EXPECT_EQ(read->title, c.title) << c.index << " " << c.track;
                ASSERT_TRUE(read->picture.has_value());
                EXPECT_EQ(read->picture->width(), c.picture + 1) << c.index << " " << c.track;
            }
        }
        model::SetGameMode(model::TGameMode::Free);
    }
}
