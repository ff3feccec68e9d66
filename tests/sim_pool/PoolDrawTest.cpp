// The draw pass's sprites: flame stars through the blit queue at their cell centre, lamp stars
// into the work surface only with a running lamp slot, the background's vertical offset.
#include <map>

#include "engine/sprites/SpriteDrawer.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "tests/sim_pool/PoolFixture.hpp"

using platform::display::Rect;
using platform::display::Surface;
using simulation::StarParticle;
using simulation::StarPool;

namespace {

struct FakeLamps final : engine::LampSlotView {
    [[nodiscard]] int32_t SlotCount() const override { return 19; }
    [[nodiscard]] int32_t SlotState(int32_t slot) const override {
        const auto it = states.find(slot);
        return it == states.end() ? 0 : it->second;
    }
    void ExtendSlotRect(int32_t slot, int32_t l, int32_t t, int32_t r, int32_t b) override {
        extended.push_back({slot, Rect{l, t, r, b}});
    }
    std::map<int32_t, int32_t> states;
    std::vector<std::pair<int32_t, Rect>> extended;
};

engine::SurfacePtr Sheet(uint8_t index) {
    auto s = std::make_unique<Surface>(64, 64);
    s->view().Fill(index);
    s->SetColorKey(0);
    return s;
}

class PoolDrawTest : public PoolTest {
  protected:
    PoolDrawTest() {
        sets.hoshi[1][2] = Sheet(40);      // flame sheet: frame base 2, colour 2
        sets.hoshi[2][5] = Sheet(41);      // white sheet for brightness row 0, frame base 2
        sets.hoshiback[1][2] = Sheet(42);  // glow sheet
        sets.sentan[3] = Sheet(2);         // lamp-star sheet 3
        drawer.SetTargets({&work, &back, &queue, &lamps});
        pool->context().drawer = &drawer;
        pool->context().sprites = &sets;
        pool->context().lamps = &lamps;
    }

    // A visible record at screen pixel (320 + dx, 240 + dy), drawn by the next draw pass.
    StarParticle& Place(int32_t kind, int32_t dx, int32_t dy) {
        pool->ResetProbeBudget();
        const int32_t i = SpawnFuseSpark(10);
        StarParticle& r = pool->record(i);
        r.flags = simulation::star_flag::kVisible;
        r.kind = static_cast<int16_t>(kind);
        r.screenPos = {dx * 100, dy * 100, 100000};
        return r;
    }

    engine::StarSpriteSets sets;
    Surface work{640, 480};
    Surface back{640, 480};
    engine::BlitQueue queue;
    FakeLamps lamps;
    engine::SpriteDrawer drawer;
};

}  // namespace

TEST_F(PoolDrawTest, FlameStarIsQueuedCentredOnItsCell) {
    StarParticle& r = Place(1, 10, 20);
    r.frameBase = 2;  // flame cell 2 px
    r.colour = 8;     // colour mod 6 = 2
    r.brightnessRow = 1;
    r.spriteRect = {4, 0, 6, 2};
    pool->Draw();
    ASSERT_EQ(queue.count(), 1u);
    queue.Flush(back);
    EXPECT_EQ(back.view().at(330 - 1, 260 - 1), 40);
    EXPECT_EQ(back.view().at(330, 260), 40);
    EXPECT_EQ(back.view().at(330 + 1, 260), 0);
}

TEST_F(PoolDrawTest, DimFlameRowZeroUsesTheWhiteSheetAndGlows) {
    hooks.dim = true;
    StarParticle& r = Place(4, 0, 0);
    r.frameBase = 2;  // size step 5 → c = 4: white sheet row 2
    r.colour = 2;
    r.brightnessRow = 0;
    r.glowFlag = 1;
    r.spriteRect = {0, 0, 4, 4};
    r.glowRect = {0, 0, 8, 8};
    pool->Draw();
    EXPECT_EQ(back.view().at(316, 236), 42);  // glow drawn at once, centred
    EXPECT_EQ(back.view().at(323, 243), 42);
    EXPECT_EQ(back.view().at(324, 244), 0);
    queue.Flush(back);  // flame cell of c = 4 is 2 px: the 4 × 4 cell goes to (319, 239)
    EXPECT_EQ(back.view().at(318, 238), 42);
    EXPECT_EQ(back.view().at(319, 239), 41);
    EXPECT_EQ(back.view().at(322, 242), 41);
    EXPECT_EQ(back.view().at(323, 242), 42);
}

TEST_F(PoolDrawTest, LampStarNeedsAValidRunningSlotAndUsesItsBank) {
    lamps.states[4] = engine::kLampSlotRunning;
    for (const uint16_t slot : {uint16_t{4}, uint16_t{5}, simulation::kNoLampSlot}) {
        StarParticle& r = Place(0, 0, 0);
        r.frameBase = 10;  // sheet 10 mod 7 = 3
        r.lampSlot = slot;
        r.anchor = {1, 1};
        r.spriteRect = {0, 0, 2, 2};
    }
    pool->Draw();
    ASSERT_EQ(lamps.extended.size(), 1u);
    EXPECT_EQ(lamps.extended[0].first, 4);
    EXPECT_EQ(lamps.extended[0].second, (Rect{319, 239, 321, 241}));
    EXPECT_EQ(work.view().at(319, 239), 2 + (4 - 1) * 6);  // index moved into slot 4's bank
    EXPECT_EQ(work.view().at(321, 241), 0);
}

TEST_F(PoolDrawTest, BackgroundAndSkyShiftTheSprites) {
    struct Case {
        int32_t background, sky, offset;
    };
    const Case cases[] = {{6, 0, -100}, {6, 3, -30}, {11, 0, 20}, {14, 1, 30}, {13, 2, 0},
                          {5, 0, 0},    {7, 1, -50}, {8, 1, -70}, {12, 0, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(StarPool::DrawOffsetY(c.background, c.sky), c.offset);
    }
    pool->context().scene.backgroundIndex = 6;
    StarParticle& r = Place(1, 0, 0);
    r.frameBase = 2;
    r.colour = 2;
    r.brightnessRow = 1;
    r.spriteRect = {0, 0, 2, 2};
    pool->Draw();
    queue.Flush(back);
    EXPECT_EQ(back.view().at(319, 139), 40);
}
