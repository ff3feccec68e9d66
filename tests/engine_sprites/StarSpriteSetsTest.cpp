// Which sprite groups a show marks and how many pictures their loading takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/EngineSettings.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "model/records/ShowRecords.hpp"

using engine::kAllSprites;
using engine::NeededSprites;

namespace {

// Pictures "load" as 4 × 2 surfaces; the source records names and palette writes.
struct CountingSource final : engine::SpritePictureSource {
    engine::SurfacePtr LoadKeyedPicture(std::string_view name,
                                        platform::display::Rect& rect) override {
        loaded.emplace_back(name);
        rect = {0, 0, 4, 2};
        if (failing == loaded.size()) return nullptr;
        return std::make_unique<platform::display::Surface>(4, 2);
    }
    void ShowPictureColours(std::string_view name) override { colours.emplace_back(name); }
    void LoadCursorImage0() override { ++cursorLoads; }
    void RestorePaletteEntries() override { ++restores; }
    std::vector<std::string> loaded;
    std::vector<std::string> colours;
    size_t failing = 0;  // 1-based number of the picture that fails, 0 none
    int cursorLoads = 0;
    int restores = 0;
};

// A one-launch show whose shell body holds stars of the given kinds and stages.
struct OneShellShow {
    explicit OneShellShow(std::vector<std::pair<int32_t, std::array<Kayaku, 5>>> stars) {
        for (auto& [kind, stageSet] : stars) {
            stages.push_back(stageSet);
            boxes.push_back(Hoshibako{});
            boxes.back().syurui = kind;
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i].kayaku = stages[i].data();
            placements.push_back(Sorbelhoshi{});
            placements.back().pHoshibako = &boxes[i];
        }
        body.syurui = 32;
        body.numberHoshi = static_cast<int32_t>(placements.size());
        body.pSorbelhoshi = placements.data();
        root.pHoshibako = &body;
        shell.pSorbeldama = &root;
        launch.pTama = &shell;
        entry.numberLaunch = 1;
        entry.pLaunch = &launch;
        request.numberEntry = 1;
        request.pEntry = &entry;
    }
    std::vector<std::array<Kayaku, 5>> stages;
    std::vector<Hoshibako> boxes;
    std::vector<Sorbelhoshi> placements;
    Hoshibako body{};
    Sorbelhoshi root{};
    Sorbeldama shell{};
    tagSorbel launch{};
    ShowEntry entry{};
    ShowRequest request{};
};

std::array<Kayaku, 5> AllStages(int32_t syurui, int32_t color) {
    std::array<Kayaku, 5> s{};
    for (Kayaku& k : s) k = {color, syurui, 5, 0, 5};
    return s;
}

size_t LoadCount(const NeededSprites& masks, CountingSource& source) {
    engine::StarSpriteSets sets;
    settings::EngineSettings settings;
    EXPECT_EQ(engine::LoadSpriteSets(sets, masks, settings, source), 1);
    EXPECT_EQ(source.cursorLoads, 1);
    EXPECT_EQ(source.restores, 1);
    return source.loaded.size();
}

}  // namespace

TEST(MarkNeededSprites, ByRunModeAndShowKind) {
    const NeededSprites all{kAllSprites, kAllSprites, kAllSprites, kAllSprites};
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 0, 3), all);      // show kind 3
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 8, 12), all);     // key-launch games
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 0x10, 11), all);  // saver without message
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 0x12, 11),
              (NeededSprites{0, 0, 0, kAllSprites}));  // saver with message
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 0, 12), (NeededSprites{0, 0, 0, kAllSprites}));
    EXPECT_EQ(engine::MarkNeededSprites(nullptr, 0, 7), (NeededSprites{}));
}

TEST(MarkNeededSprites, ByTheStarsOfTheShow) {
    OneShellShow thunder({{14, AllStages(1, 0)}, {15, AllStages(0, 2)}});
    EXPECT_EQ(engine::MarkNeededSprites(&thunder.request, 0, 7), (NeededSprites{}));

    OneShellShow red({{9, AllStages(1, 0)}});
    EXPECT_EQ(engine::MarkNeededSprites(&red.request, 0, 7), (NeededSprites{0, 0, 0, 1}));

    // Stages marked per star: kind 13 two (the third is not read), kind 2 one.
    std::array<Kayaku, 5> mixed{{{1, 1, 5, 0, 5},
                                 {3, 0, 5, 0, 5},
                                 {2, 0, 5, 0, 5},
                                 {999, 999, 5, 0, 5},
                                 {999, 999, 5, 0, 5}}};
    OneShellShow show({{13, mixed}, {2, mixed}, {0x20000 + 12, mixed}, {1040, mixed}});
    EXPECT_EQ(engine::MarkNeededSprites(&show.request, 0, 8),
              (NeededSprites{1u << 1, 1u << 1, 1u << 1, (1u << 1) | (1u << 9)}));

    // The tail-star body counts as well.
    OneShellShow tail({});
    Hoshibako tailBody{};
    Hoshibako tailStar{};
    auto stages = AllStages(0, 1);
    tailStar.syurui = 7;
    tailStar.kayaku = stages.data();
    Sorbelhoshi tailPlacement{};
    tailPlacement.pHoshibako = &tailStar;
    tailBody.numberHoshi = 1;
    tailBody.pSorbelhoshi = &tailPlacement;
    tail.shell.pKyokudou = &tailBody;
    EXPECT_EQ(engine::MarkNeededSprites(&tail.request, 0, 9), (NeededSprites{0, 0, 0, 1u << 7}));
}

TEST(LoadSpriteSets, PictureCounts) {
    {  // nothing marked: six glows, four glitters, the split-tip burst
        CountingSource source;
        EXPECT_EQ(LoadCount({}, source), 11u);
        EXPECT_TRUE(source.colours.empty());
    }
    {  // a red flame star: row 0-11 of variant 0 (24), every white row (15 + 12), the 11
        CountingSource source;
        EXPECT_EQ(LoadCount({0, 0, 0, 1}, source), 24u + 27u + 11u);
        EXPECT_EQ(source.colours.size(), 12u + 15u);  // before each star picture
    }
    {  // a silver spark star of group 3: the seven lamp-star sheets
        CountingSource source;
        EXPECT_EQ(LoadCount({0, 0, 0, 1u << 9}, source), 7u + 11u);
        EXPECT_EQ(source.colours.size(), 7u);
    }
    {  // bee stars with a green flame: rings, spins, grain; variant 2 and white rows
        CountingSource source;
        EXPECT_EQ(LoadCount({1u << 2, 0, 0, 0}, source), 32u + 1u + 24u + 27u + 11u);
    }
    {  // ember shedders only: the eight embers; their spark bits bring the lamp sheets
        CountingSource source;
        EXPECT_EQ(LoadCount({0, 1u << 6, 0, 0}, source), 8u + 7u + 11u);
    }
    {  // everything
        CountingSource source;
        EXPECT_EQ(LoadCount({kAllSprites, kAllSprites, kAllSprites, kAllSprites}, source),
                  7u + 32u + 120u + 27u + 1u + 8u + 11u);
    }
}

TEST(LoadSpriteSets, NamesHalvesAndFailures) {
    settings::EngineSettings settings;
    settings.LoadParameterBytes({});
    CountingSource source;
    source.failing = 2;  // the second picture does not load; the rest are still tried
    engine::StarSpriteSets sets;
    engine::LoadSpriteSets(sets, {0, 0, 0, 1}, settings, source);
    EXPECT_EQ(source.loaded.size(), 62u);
    EXPECT_EQ(sets.hoshiback[0][0], nullptr);
    EXPECT_NE(sets.hoshi[1][0], nullptr);
    EXPECT_NE(sets.hoshi[14][5], nullptr);
    EXPECT_EQ(sets.hoshi[12][0], nullptr);
    EXPECT_EQ(sets.kaihatsuLeft[0], (platform::display::Rect{0, 0, 2, 2}));
    EXPECT_EQ(sets.kaihatsuRight[0], (platform::display::Rect{2, 0, 4, 2}));
    // Star picture rows are named base + two-digit (2 × row + 1) + ".dat".
    EXPECT_EQ(source.loaded[0], settings::StarPictureName(settings.File("hoshi", 0), 0));
}
