#include "simulation/glue/ShowSetPieceEffects.hpp"

#include <algorithm>
#include <array>

#include "engine/core/EngineGlobals.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/glue/SimulationGlobals.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"

namespace simulation::glue {

namespace {

// The set piece's plane into the world: screen pixel (320, 583) is the launch point, 512 world
// units (1/100 scene unit) a pixel.
constexpr int32_t kPlaneCentreX = 320;
constexpr int32_t kPlaneGroundY = 583;
constexpr int32_t kPlaneScale = 512;
// Waterfall records by the star's size code: extra ones 4 pixels left from size code 5 and
// right from 9; their size class 0 below 5, 1 for 5-8, 2 from 9.
constexpr int32_t kWaterfallMedium = 5;
constexpr int32_t kWaterfallLarge = 9;
constexpr int32_t kWaterfallSpread = 4;
constexpr int32_t kFuseSparkSizeClasses = 4;  // the fuse-spark pictures 1-4

}  // namespace

int32_t ShowSetPieceEffects::Rand() { return g_.random.Rand(); }

ShowSetPieceEffects::Placed ShowSetPieceEffects::Place(int32_t x, int32_t y) const {
    const engine::Engine& e = engine::TheEngine();
    const engine::Vec3i world{(x - kPlaneCentreX) * kPlaneScale, (y - kPlaneGroundY) * kPlaneScale,
                              engine::Settings().Int("position_z_uchiage") * 100};
    Placed p;
    p.pos = e.camera.WorldToCamera(world);
    p.projected = e.projection.ProjectPerspective(p.pos);
    return p;
}

void ShowSetPieceEffects::FuseSpark(int32_t x, int32_t y) {
    const Placed at = Place(x, y);
    SparkSpawn s;
    s.colour = 1 + Rand() % 2;
    // The random life rule r(10): 5-15 frames, now and then 10-20 more.
    int32_t life = 10 / 2 + Rand() % 11;
    if (Rand() % 8 == 0) life += 10 + Rand() % 11;
    s.life = life;
    // Longer-lived sparks take the larger pictures.
    s.sizeClass = std::min((life - 10 / 2) / 10, kFuseSparkSizeClasses - 1);
    s.projected = at.projected;
    s.pos = at.pos;
    s.kind = records::kStarKindFuseSpark;
    if (g_.pool.SpawnSpark(s) != StarPool::kNoRecord) ++sparks_;
}

void ShowSetPieceEffects::IgniteStar(Hoshibako& star, int32_t x, int32_t y) {
    StarPool& pool = g_.pool;
    const int32_t kind = star.syurui & 0xFFFF;
    const int32_t runMode = pool.context().scene.runMode;
    const int32_t colour = star.kayaku != nullptr ? star.kayaku[0].color : 0;
    ++stars_;
    if (kind == records::kStarCodeTaki) {
        const int32_t sizeClass = star.size >= kWaterfallLarge    ? 2
                                  : star.size >= kWaterfallMedium ? 1
                                                                  : 0;
        std::array<int32_t, 3> xs{x, x - kWaterfallSpread, x + kWaterfallSpread};
        const int32_t count = 1 + sizeClass;
        for (int32_t i = 0; i < count; ++i) {
            const Placed at = Place(xs[static_cast<size_t>(i)], y);
            SparkSpawn s;
            s.colour = colour;
            s.projected = at.projected;
            s.pos = at.pos;
            s.sizeClass = sizeClass;
            s.life = pool.JitterDuration(
                StarPool::StarBurnFrames(star, star.kayaku, star.size, runMode));
            s.kind = records::kStarCodeTaki;
            s.stages = star.kayaku;
            (void)pool.SpawnSpark(s);
        }
        return;
    }
    const Placed at = Place(x, y);
    if (kind == records::kStarCodeLance) {
        const int32_t life = engine::Settings().Int("life_lance") + Rand() % kLanceRandomLife;
        // A lance runs through its three colour stages at the stars' time step.
        (void)pool.SpawnStar(StarSpawnBuilder()
                                 .Look(StarPool::LanceSpawnColour(star.kayaku), star.size)
                                 .At(at.projected, at.pos)
                                 .Life(life, records::kStarCodeLance,
                                       engine::Settings().Int("sampling_time_kiku", 0))
                                 .Box(&star, star.kayaku, &star)
                                 .Stages(kLanceStageMode, 0)
                                 .ExplicitDrag()
                                 .Generation(1, g_.launcher.demoRow())
                                 .Build());
        return;
    }
    if (g_.hooks == nullptr) return;  // no burst code before the built-in fireworks exist
    g_.hooks->burst().SpawnSetPieceStar(pool, star, at.projected, at.pos, {}, {},
                                        g_.launcher.demoRow());
}

}  // namespace simulation::glue
