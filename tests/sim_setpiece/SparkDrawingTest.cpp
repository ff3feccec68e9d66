// How set-piece sparks look: the waterfall curtain's drop as a record burns, its sprite by size
// and sky, its pixels shifted into the lamp slot of its colour, the waterfall slots' colour
// cycling, and the fuse sparks' frames and queues over a spark's life.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/surfaces/BlitQueue.hpp"
#include "simulation/setpiece/Niagara.hpp"
#include "simulation/setpiece/SetPieceSparkDrawing.hpp"

namespace {

using namespace simulation;
using platform::display::Palette;
using platform::display::Rect;
using platform::display::Rgb;
using platform::display::Surface;

constexpr int32_t kBase = 15;  // the waterfall's first lamp slot with 19 slots

// Sprite n is 10 + n pixels wide and 160 - 10 n tall; row y holds lamp-slot-1 entry 16 + y % 6,
// and its leftmost column is transparent.
NiagaraPictures Sprites() {
    NiagaraPictures p;
    for (int32_t n = 0; n < kNiagaraSprites; ++n) {
        const int32_t w = 10 + n;
        const int32_t h = 160 - 10 * n;
        auto s = std::make_unique<Surface>(w, h);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) s->view().at(x, y) = x == 0 ? 0 : 16 + y % 6;
        }
        s->SetColorKey(0);
        p.sprites[static_cast<size_t>(n)] = std::move(s);
        p.rects[static_cast<size_t>(n)] = {0, 0, w, h};
    }
    for (int32_t k = 0; k < kNiagaraColours; ++k) {
        for (int32_t e = 0; e < 256; ++e) {
            p.palettes[static_cast<size_t>(k)][static_cast<size_t>(e)] =
                Rgb{static_cast<uint8_t>(k + 1), static_cast<uint8_t>(e), 7};
        }
    }
    return p;
}

StarParticle Waterfall(int32_t life, int32_t left, int32_t sizeClass, int32_t colour) {
    StarParticle r;
    r.kind = 1040;
    r.lifeAtSpawn = static_cast<int16_t>(life);
    r.displayLeft = static_cast<int16_t>(left);
    r.lifeLeft = static_cast<int16_t>(left);
    r.sizeClass = static_cast<uint16_t>(sizeClass);
    r.colour = static_cast<uint16_t>(colour);
    return r;
}

TEST(NiagaraTest, SpriteBySizeClassAndSkyLevel) {
    struct Case {
        int32_t sizeClass, sky, sprite;
    };
    // Sky level 3 (the show keys) and size classes past 2 take the table's last entries.
    for (const Case c :
         {Case{0, 0, 3}, Case{0, 1, 4}, Case{0, 2, 4}, Case{1, 0, 2}, Case{1, 1, 1}, Case{1, 2, 2},
          Case{2, 0, 0}, Case{2, 1, 0}, Case{2, 2, 1}, Case{2, 3, 1}, Case{7, 0, 0}}) {
        EXPECT_EQ(Niagara::SpriteIndex(c.sizeClass, c.sky), c.sprite)
            << c.sizeClass << " " << c.sky;
    }
}

TEST(NiagaraTest, CurtainGrowsOverFiveSixthsOfItsLifeAndShrinksOverTheLast) {
    const Niagara waterfall(Sprites(), kBase);
    // Size class 1 at sky level 1: sprite 1, 150 rows; its drop is 150 × 3 × 3 / 16 = 84 rows.
    // Life 60: growing with (59 - left) / 50 while left ≥ 10, then shrinking with left / 10.
    struct Case {
        int32_t left, rows;
    };
    for (const Case c : {Case{60, 0}, Case{59, 0}, Case{34, 42}, Case{10, 82}, Case{9, 75},
                         Case{5, 42}, Case{0, 0}}) {
        StarParticle r = Waterfall(60, c.left, 1, 0);
        waterfall.UpdateSpark(r, 1);
        EXPECT_EQ(r.spriteRect, (Rect{0, 150 - c.rows, 11, 150})) << c.left;
    }
    // Sky level 3 counts as 2: size class 2 takes sprite 1 and its whole height, 150 rows.
    StarParticle r = Waterfall(60, 10, 2, 0);
    waterfall.UpdateSpark(r, 3);
    EXPECT_EQ(r.spriteRect, (Rect{0, 150 - 147, 11, 150}));
}

TEST(NiagaraTest, CurtainHangsBelowItsPointInTheLampSlotOfItsColour) {
    const Niagara waterfall(Sprites(), kBase);
    Surface back(640, 480);
    back.view().Fill(200);
    StarParticle r = Waterfall(60, 10, 0, 2);  // sprite 3 at sky 0: 13 × 130
    r.screenPos = {-10000, 2000, 500};         // pixel (220, 260)
    waterfall.UpdateSpark(r, 0);
    ASSERT_EQ(r.spriteRect.height(), 130 * 2 * 2 / 16 * 49 / 50);
    waterfall.DrawSpark(r, 0, 0, back);
    // Hung a third of its width left of the point, two rows higher; slot 1's entries moved into
    // slot 15 + 2 (entry 16 + j → 112 + j); the transparent column left as it was.
    const int32_t x0 = 220 - 13 / 3;
    const int32_t y0 = 20 + 238;
    const int32_t first = r.spriteRect.top;
    for (int32_t y = 0; y < r.spriteRect.height(); ++y) {
        EXPECT_EQ(back.view().at(x0, y0 + y), 200);
        EXPECT_EQ(back.view().at(x0 + 5, y0 + y), 112 + (first + y) % 6) << y;
    }
    EXPECT_EQ(back.view().at(x0 + 5, y0 - 1), 200);
    EXPECT_EQ(back.view().at(x0 + 5, y0 + r.spriteRect.height()), 200);

    // On a background whose stars are drawn 30 rows higher the curtain moves up with them.
    back.view().Fill(200);
    waterfall.DrawSpark(r, 0, -30, back);
    EXPECT_EQ(back.view().at(x0 + 5, y0 - 30), 112 + first % 6);
    EXPECT_EQ(back.view().at(x0 + 5, y0 - 31), 200);
}

TEST(NiagaraTest, CurtainAtTheScreenEdgeDrawsWhatIsOnScreen) {
    const Niagara waterfall(Sprites(), kBase);
    Surface back(640, 480);
    StarParticle r = Waterfall(60, 10, 2, 0);  // sprite 0 at sky 0: 78 of its 160 rows
    r.screenPos = {31800, 20000, 500};         // pixel (638, 438), the curtain from column 635
    waterfall.UpdateSpark(r, 0);
    ASSERT_EQ(r.spriteRect.top, 160 - 78);
    waterfall.DrawSpark(r, 0, 0, back);
    EXPECT_EQ(back.view().at(636, 478), 16 + (82 + 478 - 438) % 6 + (kBase - 1) * 6);
    EXPECT_EQ(back.view().at(638, 438), 16 + 82 % 6 + (kBase - 1) * 6);
    EXPECT_EQ(back.view().at(639, 479), 0);  // the screen's last row and column stay free
}

TEST(NiagaraTest, WaterfallSlotsCycleThreePatternsOfTheirPalettes) {
    const Niagara waterfall(Sprites(), kBase);
    for (const int32_t frame : {0, 1, 2, 3, 1000}) {
        Palette shown{};
        waterfall.CyclePalette(shown, frame);
        for (int32_t k = 0; k < kNiagaraColours; ++k) {
            for (int32_t j = 0; j < 6; ++j) {
                EXPECT_EQ(shown[static_cast<size_t>((kBase + k) * 6 + 10 + j)],
                          (Rgb{static_cast<uint8_t>(k + 1),
                               static_cast<uint8_t>(frame % 3 * 16 + j), 7}));
            }
        }
        // Nothing but the four slots changes.
        EXPECT_EQ(shown[99], Rgb{});
        EXPECT_EQ(shown[124], Rgb{});
    }
}

// Fuse sparks of four sizes: size s has square frames of 2 s + 4 pixels; frame f of a strip is
// filled with index 1 + f (bright) or 100 + f (dying).
FuseSparkPictures SparkStrips() {
    FuseSparkPictures p;
    for (int32_t s = 0; s < kFuseSparkSizes; ++s) {
        const int32_t side = 2 * (s + 1) + 4;
        const auto strip = [&](FuseSparkStrip& out, uint8_t first) {
            out.surface = std::make_unique<Surface>(side * 10, side);
            for (int32_t f = 0; f < 10; ++f) {
                for (int32_t y = 0; y < side; ++y) {
                    for (int32_t x = 0; x < side; ++x) {
                        out.surface->view().at(f * side + x, y) = static_cast<uint8_t>(first + f);
                    }
                }
            }
            out.surface->SetColorKey(0);
            out.rect = {0, 0, side * 10, side};
        };
        strip(p.bright[static_cast<size_t>(s)], 1);
        strip(p.dying[static_cast<size_t>(s)], 100);
    }
    return p;
}

struct QueuedSparks {
    engine::BlitQueue first;
    engine::FrontBlitQueue second;
    Surface back{640, 480};
};

TEST(FuseSparkTest, BrightFramesFlickerThenTheSparkDiesDown) {
    SetPieceSparkDrawing drawing(SparkStrips(), nullptr);
    auto q = std::make_unique<QueuedSparks>();
    struct Case {
        int16_t left;
        int32_t frameCounter;
        bool bright;
        uint8_t index;  // the frame drawn
    };
    // Life 30: n = left × 15 / 30. n ≥ 10 bright, frame (14 - n + counter) mod 10; else dying
    // frame 9 - n.
    for (const Case c :
         {Case{30, 0, true, 1 + 9}, Case{30, 3, true, 1 + 2}, Case{21, 7, true, 1 + 1},
          Case{20, 0, true, 1 + 4}, Case{19, 0, false, 100 + 0}, Case{10, 0, false, 100 + 4},
          Case{1, 5, false, 100 + 9}}) {
        drawing.SetTargets({&q->back, &q->first, &q->second, c.frameCounter, 1});
        q->back.view().Fill(0);
        drawing.DrawFuseSpark(c.left, 30, {-5000, 1000, 800}, 2);  // centre (270, 250)
        EXPECT_EQ(q->first.count(), c.bright ? 1u : 0u) << c.left;
        EXPECT_EQ(q->second.count(), c.bright ? 0u : 1u) << c.left;
        q->first.Flush(q->back);
        q->second.Flush(q->back);
        // Size class 2: frames of 10 pixels, centred.
        EXPECT_EQ(q->back.view().at(265, 245), c.index) << c.left;
        EXPECT_EQ(q->back.view().at(274, 254), c.index) << c.left;
        EXPECT_EQ(q->back.view().at(264, 245), 0) << c.left;
        EXPECT_EQ(q->back.view().at(275, 254), 0) << c.left;
    }
    // The sparks move with the stars' offset of the background.
    drawing.SetTargets({&q->back, &q->first, &q->second, 0, 1, -30});
    q->back.view().Fill(0);
    drawing.DrawFuseSpark(1, 30, {-5000, 1000, 800}, 2);
    q->second.Flush(q->back);
    EXPECT_EQ(q->back.view().at(265, 215), 109);
    EXPECT_EQ(q->back.view().at(265, 245), 0);
    // Size classes past the last picture take the largest.
    drawing.SetTargets({&q->back, &q->first, &q->second, 0, 1});
    q->back.view().Fill(0);
    drawing.DrawFuseSpark(30, 30, {0, 0, 800}, 40);
    q->first.Flush(q->back);
    EXPECT_NE(q->back.view().at(320 - 6, 240 - 6), 0);
}

TEST(FuseSparkTest, NothingIsDrawnOnceThePicturesAreReleased) {
    SetPieceSparkDrawing drawing(SparkStrips(), std::make_unique<Niagara>(Sprites(), kBase));
    auto q = std::make_unique<QueuedSparks>();
    drawing.SetTargets({&q->back, &q->first, &q->second, 0, 1});
    drawing.ReleaseImages();
    drawing.DrawFuseSpark(30, 30, {0, 0, 800}, 1);
    drawing.DrawFuseSpark(3, 30, {0, 0, 800}, 1);
    StarParticle r = Waterfall(60, 30, 0, 0);
    drawing.DrawWaterfallSpark(r);
    Palette shown{};
    drawing.CycleWaterfallPalette(shown);
    EXPECT_EQ(q->first.count() + q->second.count(), 0u);
    EXPECT_EQ(drawing.waterfall(), nullptr);
    EXPECT_EQ(shown, Palette{});
    for (int32_t y = 0; y < 480; ++y) EXPECT_EQ(q->back.view().at(320, y), 0);
}

}  // namespace
