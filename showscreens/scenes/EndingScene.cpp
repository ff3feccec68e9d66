// Scene 160: the craftsmen cheer below the opening kusudama at sunrise while the rival walks off;
// then the screen fades to black and the demo follows.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/scenes/EventScenes.hpp"

namespace showscreens {

namespace {

// Also the loop bound into craftsmen_, which has eight places, so it cannot grow without that
// array and both coordinate tables.
constexpr int32_t kCraftsmen = 8;
// Where each craftsman stands (the top-left corner of his picture).
constexpr int32_t kCraftsmanX[kCraftsmen] = {25, 70, 120, 180, 230, 350, 400, 450};
constexpr int32_t kCraftsmanY[kCraftsmen] = {287, 287, 296, 300, 296, 287, 310, 276};
constexpr int32_t kSunriseTick = 79;
constexpr int32_t kSunriseY = 85;
constexpr int32_t kRivalX = 540, kRivalY = 280;
constexpr int32_t kRivalCellWidth = 52, kRivalCellHeight = 120;
constexpr int32_t kRivalTurnTick = 225;  // he turns away
constexpr int32_t kRivalWalkTick = 237;  // and walks off
constexpr int32_t kRivalGoneTick = 277;
constexpr int32_t kKusudamaX = 260, kKusudamaY = 85;
constexpr int32_t kKusudamaCellWidth = 140, kKusudamaCellHeight = 320;
constexpr int32_t kKusudamaOpenTick = 60;
constexpr int32_t kKusudamaOpenCells = 7;
constexpr int32_t kFadeTick = 256;
constexpr int32_t kFadeSteps = 32;
constexpr int32_t kDemoTick = 301;
constexpr uint32_t kWholePalette = 0u | (256u << 16);

// Keyed, cut to the screen.
void DrawKeyed(Surface& back, int32_t x, int32_t y, const Surface* picture, const Rect& source) {
    if (picture == nullptr) return;
    (void)engine::BltClippedToScreenKeyed(back, x, y, *picture, source);
}

Rect Cell(int32_t i, int32_t w, int32_t h) { return Rect{i * w, 0, i * w + w, h}; }

}  // namespace

// Must run before DrawEnding: state_ is shared by the event scenes, and the fade starts only from
// 0.
void EventScenes::StartEnding() {
    engine::Engine& e = engine::TheEngine();
    const settings::EngineSettings& s = engine::Settings();
    state_ = 0;
    // Starts from the engine's current entries, so those that ReadPalette leaves unwritten keep
    // their colours when the table is copied back.
    scenePalette_ = e.paletteEntries;
    ReadPalette(scenePalette_, s.File("ending"));
    e.paletteEntries = scenePalette_;
    e.ApplyPaletteEntries();
    ending_ = Load(s.File("ending"));
    rival_ = Load(s.File("zelka"));
    for (int32_t i = 0; i < kCraftsmen; ++i) {
        craftsmen_[static_cast<size_t>(i)] = Load(s.File("sorbelshi", i));
    }
    for (size_t i = 0; i < sunrise_.size(); ++i) {
        sunrise_[i] = Load(s.File("sunrise", static_cast<int>(i)));
    }
    for (size_t i = 0; i < kusudama_.size(); ++i) {
        kusudama_[i] = Load(s.File("kusudama", static_cast<int>(i)));
    }
}

void EventScenes::DrawEndingCraftsmen(Surface& back, int32_t t) {
    for (int32_t i = 0; i < kCraftsmen; ++i) {
        const Picture& p = craftsmen_[static_cast<size_t>(i)];
        if (p.get() == nullptr) continue;
        Rect source = p.rect;
        // Craftsman 0 is drawn whole and does not move; for the others an odd tick picks the right
        // half.
        if (i > 0) {
            // Two cells side by side: the craftsman cheers from one to the other.
            const int32_t half = p.rect.width() / 2;
            source = Rect{(t % 2) * half, 0, (t % 2) * half + half, p.rect.height()};
        }
        DrawKeyed(back, kCraftsmanX[i], kCraftsmanY[i], p.get(), source);
    }
}

void EventScenes::DrawEndingRival(Surface& back, int32_t t) {
    if (t >= kRivalGoneTick) return;
    int32_t cell = 0;
    int32_t x = kRivalX;
    if (t >= kRivalTurnTick) {
        // k grows by one every two ticks and moves him 4 pixels: t = 231 gives k = 3 and x = 552,
        // and t = 276, his last tick, k = 25 and x = 640.
        const int32_t k = (t - kRivalTurnTick) / 2;
        x = kRivalX + 4 * k;
        // Turning plays cells 0 to 5, then walking repeats cells 2 to 5. The 6 is k at
        // kRivalWalkTick, (237 - 225) / 2, so it must follow if either tick moves: k = 9 gives
        // cell 5, k = 10 cell 2 again.
        cell = t < kRivalWalkTick ? k : 2 + (k - 6) % 4;
    }
    DrawKeyed(back, x, kRivalY, rival_.get(), Cell(cell, kRivalCellWidth, kRivalCellHeight));
}

void EventScenes::DrawEnding(uint32_t start) {
    engine::Engine& e = engine::TheEngine();
    Surface* back = e.backBuffer();
    const int32_t t = Ticks(start);
    const int32_t f = e.framesInScene;
    if (back != nullptr) {
        if (ending_.get() != nullptr) {
            // The background covers the screen; it is drawn whole and without a key.
            (void)engine::BltFastWait(*back, 0, 0, *ending_.get(), ending_.rect);
        }
        if (t >= kSunriseTick) {
            // Counts frames, not ticks. Before frame 69 the first remainder can be negative, so 3
            // is added and the remainder taken again to keep the index in 0 to 2: f = 68 gives -2,
            // then 1.
            const int32_t frame = ((2 * f - 138) % 3 + 3) % 3;
            const Picture& p = sunrise_[static_cast<size_t>(frame)];
            DrawKeyed(*back, 0, kSunriseY, p.get(), p.rect);
        }
        DrawEndingCraftsmen(*back, t);
        DrawEndingRival(*back, t);
        // The first picture opens one cell per tick, t = 60 to 68 giving cells 0 to 8; from t = 69
        // the second loops over its seven cells, so t = 75 gives cell 6 and t = 76 cell 0.
        if (t < kKusudamaOpenTick + 9) {
            const int32_t cell = t < kKusudamaOpenTick ? 0 : t - kKusudamaOpenTick;
            DrawKeyed(*back, kKusudamaX, kKusudamaY, kusudama_[0].get(),
                      Cell(cell, kKusudamaCellWidth, kKusudamaCellHeight));
        } else {
            DrawKeyed(*back, kKusudamaX, kKusudamaY, kusudama_[1].get(),
                      Cell((t - kKusudamaOpenTick - 9) % kKusudamaOpenCells, kKusudamaCellWidth,
                           kKusudamaCellHeight));
        }
    }
    // Moving state_ on makes the fade start once instead of every frame. Even if a slow frame
    // jumps past both ticks, the scene changes one frame after the fade starts at the earliest.
    if (state_ == 0 && t >= kFadeTick) {
        const Palette shown = e.display ? e.display->palette() : Palette{};
        engine::Palettes().StartRangeFade(engine::FadeDirection::PaletteToLevel, 0, kWholePalette,
                                          kFadeSteps, shown);
        state_ = 1;
    } else if (state_ == 1 && t >= kDemoTick) {
        e.ChangeScene(engine::scene::kDemo);
    }
}

}  // namespace showscreens
