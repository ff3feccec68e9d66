// One frame of a full pool: 4096 burning stars updated and drawn into the 640 × 480 8-bit back
// buffer (three of four flame stars through the blit queue, one of four lamp stars into the work
// surface), single core. Reported per star and as a fraction of a 33 ms frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/base/EngineRandom.hpp"
#include "engine/sprites/SpriteDrawer.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "simulation/pool/StarPool.hpp"

namespace {

using platform::display::Rect;
using platform::display::Surface;
using simulation::StarParticle;
using simulation::StarPool;

// Reports each of its 19 slots as running and keeps one bounding rectangle per slot.
struct RunningLamps final : engine::LampSlotView {
    [[nodiscard]] int32_t SlotCount() const override { return 19; }
    [[nodiscard]] int32_t SlotState(int32_t) const override { return engine::kLampSlotRunning; }
    void ExtendSlotRect(int32_t slot, int32_t l, int32_t t, int32_t r, int32_t b) override {
        // The slot is used as an index without a check, so it must lie in 0 to 18; FillPool keeps
        // to that with i % 19. The rectangles start at zero and are not reset between frames, so
        // each one includes the origin and can only grow.
        Rect& rect = rects[static_cast<size_t>(slot)];
        rect = {std::min(rect.left, l), std::min(rect.top, t), std::max(rect.right, r),
                std::max(rect.bottom, b)};
    }
    std::array<Rect, 19> rects{};
};

// A stand-in for the kind steps: the flame cell by flame frame, a 4 × 4 lamp cell.
struct CellSteps final : simulation::StarPoolHooks {
    void StepKind(StarPool& pool, int32_t index) override {
        StarParticle& r = pool.record(index);
        if (r.kind == 0) {
            r.spriteRect = {0, 0, 4, 4};
            r.anchor = {2, 2};
            return;
        }
        // The frame is capped at 17 and the offset wraps at 60, which keeps the 6-pixel cell
        // inside the 64-pixel sheet: column 9 starts at 54, column 10 at 0 again, column 17 at 42.
        const int32_t column = std::min(StarPool::FlameFrame(r), 17);
        const int32_t c = 6;
        r.spriteRect = {column * c % 60, 0, column * c % 60 + c, c};
    }
};

engine::SurfacePtr Sheet(uint8_t index) {
    auto s = std::make_unique<Surface>(64, 64);
    s->view().Fill(index);
    // Pixels of the key colour on the diagonal, one in every third row, keep the sheet from being
    // fully opaque.
    for (int y = 0; y < 64; y += 3) s->view().at(y, y) = 0;
    s->SetColorKey(0);
    return s;
}

// Spawns the stars on a grid 64 wide, then overwrites fields of each record so that the mix of
// kinds, colours and slots follows from the index alone.
void FillPool(StarPool& pool) {
    pool.KillAll();
    pool.ResetProbeBudget();
    for (int32_t i = 0; i < StarPool::kRecordCount; ++i) {
        simulation::SparkSpawn s;
        s.kind = 1024;
        s.life = 30000;
        s.dt = 100;
        s.pos = {(i % 64 - 32) * 900, (i / 64 - 32) * 700, 2 * 87900};
        // The index goes straight to record(), so every spawn has to succeed; the pool is emptied
        // first to make room.
        const int32_t index = pool.SpawnSpark(s);
        StarParticle& r = pool.record(index);
        r.kind = static_cast<int16_t>(i % 4 == 0 ? 0 : 1);
        r.colour = static_cast<uint16_t>(i % 6);
        r.frameBase = static_cast<int16_t>(i % 12);
        r.brightnessRow = static_cast<int16_t>(1 + i % 3);
        r.lampSlot = static_cast<uint16_t>(i % 19);
        r.drag = 30;
        r.vel = {0, 0, 0};
        r.acc = {0, 0, 0};
    }
    // Both callers get here outside the measured time: before the loop, or with the timer paused.
    pool.Draw();
}

void BM_FullPoolFrame(benchmark::State& state) {
    settings::EngineSettings settings;
    engine::Projection projection;
    engine::EngineRandom generator;
    engine::EngineRandomSource random(generator);
    auto sets = std::make_unique<engine::StarSpriteSets>();
    for (auto& row : sets->hoshi) {
        for (auto& sheet : row) sheet = Sheet(40);
    }
    for (auto& sheet : sets->sentan) sheet = Sheet(2);
    Surface work(640, 480);
    Surface back(640, 480);
    auto queue = std::make_unique<engine::BlitQueue>();
    RunningLamps lamps;
    engine::SpriteDrawer drawer({&work, &back, queue.get(), &lamps});
    CellSteps steps;

    // The context holds plain pointers to the locals above, which are declared before the pool so
    // that they outlive it.
    simulation::StarPoolContext context;
    context.settings = &settings;
    context.projection = &projection;
    context.random = &random;
    context.drawer = &drawer;
    context.sprites = sets.get();
    context.lamps = &lamps;
    context.hooks = &steps;
    StarPool pool(context);
    FillPool(pool);

    for (auto _ : state) {
        pool.ResetProbeBudget();
        pool.Update();
        back.view().Fill(127);
        pool.Draw();
        // Queued flame stars reach the back buffer only here, so the flush belongs to the cost of
        // the frame.
        queue->Flush(back);
        benchmark::DoNotOptimize(back.pixels());
        // Refilling before record 0 runs out keeps later frames from measuring a thinning pool.
        if (pool.record(0).displayLeft < 100) {
            state.PauseTiming();
            FillPool(pool);
            state.ResumeTiming();
        }
    }
    // Inverted rate, so time per star: a frame of 4.096 ms gives 1 µs.
    state.counters["per_star"] =
        benchmark::Counter(StarPool::kRecordCount, benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    // Time per frame divided by 0.033 s: a frame of 3.3 ms gives 0.1.
    state.counters["frame_fraction"] = benchmark::Counter(
        0.033, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullPoolFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
