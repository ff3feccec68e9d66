// What the fuzz targets found, checked for what the readers now do with such files: a picture
// whose header claims more bytes than the file holds, a shell whose star counts overflow what the
// engine is handed, placed stars far outside their shell, and a shell loaded over one that
// already holds stars.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <vector>

#include "fuzz/entries/FuzzEntries.hpp"
#include "model/bridge/ShellRecord.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace {
namespace stdfs = std::filesystem;
using model::TSorbelTama;

class Findings : public ::testing::Test {
  protected:
    void SetUp() override {
        fuzz::Prepare();
        folder_ = platform::fs::HomeFolder() / "findings";
        stdfs::create_directories(folder_);
    }

    stdfs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const stdfs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<uint8_t> Read(const stdfs::path& path) {
        auto bytes = platform::fs::ReadFile(path);
        return bytes ? *bytes : std::vector<uint8_t>{};
    }

    stdfs::path folder_;
};

model::TStar Star(int32_t id) {
    model::TStar star(id, model::TStarType::STAR_KAKEBOSHI, "星" + std::to_string(id));
    star.SetSize(5);
    star.layers.push_back(model::TKayakuWork::Create(0, 1));
    return star;
}

// A flat shell written by the shell's own writer: one star-list entry per count, `placed` stars
// of the first entry on its ring at (x, 0), and `tails` tail stars.
std::unique_ptr<TSorbelTama> FlatShell(const std::vector<int32_t>& counts, int32_t placed = 0,
                                       int32_t x = 20, int32_t tails = 0) {
    auto shell = std::make_unique<TSorbelTama>();
    shell->type = model::TTamaType::Pokamono;
    shell->name = "牡丹";
    shell->size = 10;
    for (size_t i = 0; i < counts.size(); ++i) {
        shell->stars.push_back(
            std::make_unique<model::TEachStar>(Star(100 + static_cast<int32_t>(i)), counts[i]));
    }
    if (placed > 0) {
        auto layer = std::make_unique<model::TLayer>();
        layer->rings.push_back(std::make_unique<model::TSlot>());
        for (int32_t i = 0; i < placed; ++i) {
            layer->rings[0]->stars.push_back(std::make_unique<model::TSorbelStar>(
                shell->stars[0]->star, 2, model::TPoint{x, 0}));
        }
        shell->layers.push_back(std::move(layer));
    }
    for (int32_t i = 0; i < tails; ++i) {
        shell->tailStars.push_back(std::make_unique<model::TStar>(Star(900 + i)));
    }
    return shell;
}

TEST_F(Findings, ModelPictureLoaderTakesOnlyTheBytesTheFileHolds) {
    // The findings: a 14-byte file claiming 0x0E000000 bytes, and a short file with a whole
    // colour table.
    const stdfs::path found =
        stdfs::path(LUMIVAR_FUZZ_SOURCE_DIR) / "regressions" / "model_picture";
    for (const auto& entry : stdfs::directory_iterator(found)) {
        EXPECT_FALSE(model::LoadPackedFile(entry.path())) << entry.path();
        EXPECT_TRUE(model::LoadBmp(entry.path()).isNull()) << entry.path();
    }

    platform::gdi::Bitmap8 bitmap;
    bitmap.width = 5;
    bitmap.height = 3;
    bitmap.colours = 4;
    bitmap.pixels = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2};
    const std::vector<uint8_t> good = *platform::gdi::EncodeBmp8(bitmap);
    const QImage picture = model::LoadBmp(Write("good.bmp", good));
    ASSERT_FALSE(picture.isNull());

    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    EXPECT_FALSE(model::LoadPackedFile(Write("cut.bmp", cut)));
    // The image is read once, whole: a "BM" file too short for its headers, or one whose info
    // header size is no bitmap's, is no picture.
    EXPECT_FALSE(model::LoadPackedFile(Write("tiny.bmp", {'B', 'M', 0x36, 0})));
    const std::string text = "BMstream 1\r\n2\r\nframe01 4 0 0 1\r\n";
    EXPECT_FALSE(model::LoadPackedFile(Write("text.bmp", {text.begin(), text.end()})));
    // Bytes past the stated length are not taken: the same picture, the stated length.
    std::vector<uint8_t> longer = good;
    longer.insert(longer.end(), 300, 0xEE);
    const auto image = model::LoadPackedFile(Write("longer.bmp", longer));
    ASSERT_TRUE(image);
    EXPECT_EQ(*image, good);
    EXPECT_EQ(model::LoadBmp(folder_ / "longer.bmp"), picture);
}

TEST_F(Findings, ShellStarCountsAreBoundedWhereTheShellIsRead) {
    const struct {
        std::vector<int32_t> counts;
        int32_t tails;
        bool loads;
    } cases[] = {
        {{0x50000000, 0x50000000}, 0, false},  // the finding: the total overflows 32 bits
        {{0x7FFFFFFF}, 0, false},
        {{65535}, 0, true},
        {{40000, 25535}, 0, true},
        {{65535, 1}, 0, false},
        {{65534}, 1, true},
        {{65535}, 1, false},  // tail stars count towards the bound
    };
    for (const auto& c : cases) {
        const stdfs::path file = folder_ / "counts.srb";
        ASSERT_EQ(FlatShell(c.counts, 1, 20, c.tails)->SaveToFile(file, 0x80),
                  model::WriteResult::Written);
        TSorbelTama shell;
        const bool loaded = shell.LoadByName(file, 0x80);
        EXPECT_EQ(loaded, c.loads) << c.counts[0] << " " << shell.LoadError();
        if (!loaded) {
            EXPECT_TRUE(shell.stars.empty());
            EXPECT_FALSE(shell.LoadError().empty());
            continue;
        }
        // The engine gets one placement per counted star and a cost that did not wrap.
        const auto record = model::bridge::BuildShellRecord(&shell);
        ASSERT_NE(record, nullptr);
        const int64_t total = std::accumulate(c.counts.begin(), c.counts.end(), int64_t{0});
        EXPECT_EQ(record->get()->pSorbeldama->pHoshibako->numberHoshi, total);
        EXPECT_GT(record->get()->value, 0);
    }
}

TEST_F(Findings, SetPieceStarCountsAreBoundedWhereTheFileIsRead) {
    for (const auto& [counts, loads] : std::vector<std::pair<std::vector<int32_t>, bool>>{
             {{0x50000000, 0x50000000}, false}, {{65535}, true}}) {
        model::TShikakeSorbel piece;
        piece.name = "滝";
        for (size_t i = 0; i < counts.size(); ++i) {
            piece.stars.push_back(
                std::make_unique<model::TEachStar>(Star(200 + static_cast<int32_t>(i)), counts[i]));
        }
        (void)piece.Graph().AddVertex(-1, 100, 100, 2);
        piece.Graph().SetVertexStar(0, piece.stars[0]->star);
        const stdfs::path file = folder_ / "counts.sks";
        ASSERT_EQ(piece.SaveToFile(file), model::WriteResult::Written);
        model::TShikakeSorbel read;
        EXPECT_EQ(read.LoadByName(file), loads) << counts[0];
        if (loads) {
            EXPECT_GT(model::bridge::BuildShellRecord(&read)->get()->value, 0);
        }
    }
}

TEST_F(Findings, PlacedStarsFarOutsideTheirShellAreRefused) {
    for (const auto& [x, loads] : std::vector<std::pair<int32_t, bool>>{
             {150, true}, {-65535, true}, {65536, false}, {-8126364, false}}) {
        const stdfs::path file = folder_ / "placed.srb";
        ASSERT_EQ(FlatShell({1}, 1, x)->SaveToFile(file, 0x80), model::WriteResult::Written);
        TSorbelTama shell;
        shell.type = model::TTamaType::Warimono;  // scaled positions, as the finding's shell
        EXPECT_EQ(shell.LoadByName(file, 0x80), loads) << x;
        if (loads) {
            EXPECT_NE(model::bridge::BuildShellRecord(&shell), nullptr);
        }
    }
}

TEST_F(Findings, LoadingIntoAShellThatHoldsStarsReplacesThemAndADamagedFileLeavesThem) {
    const stdfs::path big = folder_ / "big.srb";
    const stdfs::path small = folder_ / "small.srb";
    ASSERT_EQ(FlatShell({4, 1, 1}, 3, 20, 2)->SaveToFile(big, 0x80), model::WriteResult::Written);
    ASSERT_EQ(FlatShell({2}, 2)->SaveToFile(small, 0x80), model::WriteResult::Written);

    TSorbelTama shell;
    ASSERT_TRUE(shell.LoadByName(big, 0x80));
    ASSERT_EQ(shell.stars.size(), 3u);
    ASSERT_TRUE(shell.LoadByName(small, 0x80));
    EXPECT_EQ(shell.stars.size(), 1u);
    EXPECT_EQ(shell.TotalStarCount(), 2);
    ASSERT_EQ(shell.LayerCount(), 1);
    EXPECT_EQ(shell.layers[0]->StarCount(), 2);
    EXPECT_TRUE(shell.tailStars.empty());
    // Placed stars show the stars of the list now held.
    EXPECT_EQ(shell.layers[0]->rings[0]->stars[0]->star, shell.stars[0]->star);

    std::vector<uint8_t> damaged = Read(big);
    damaged.resize(damaged.size() - 10);
    ASSERT_FALSE(shell.LoadByName(Write("damaged.srb", damaged), 0x80));
    EXPECT_EQ(shell.stars.size(), 1u);
    EXPECT_EQ(shell.TotalStarCount(), 2);
    EXPECT_EQ(shell.LayerCount(), 1);
}

}  // namespace
