// A star pool with the star-kind hooks installed and every service a burst reaches: a camera
// looking straight ahead (placements unturned), an enabled sky flash, the glows, the palette
// lamps and a recording sound sink, all drawing from one scripted random source. The engine's
// star boxes come from the built-in fireworks, built from the same settings on a generator and
// camera of their own, so the scripted draws belong to the bursts alone.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "RecordingBurstSounds.hpp"
#include "ScriptedRandom.hpp"
#include "engine/base/EngineRandom.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/palette/PaletteEffects.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"
#include "simulation/kinds/StarKindHooks.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"
#include "simulation/skyflash/BurstGlow.hpp"
#include "simulation/skyflash/SkyFlash.hpp"

// Five stages of a star: kind (0 spark, 1 flame, 999 none), colour, burn code, brightness.
inline std::array<Kayaku, 5> FiveStages(std::initializer_list<Kayaku> first) {
    std::array<Kayaku, 5> s{};
    size_t i = 0;
    for (const Kayaku& k : first) s[i++] = k;
    return s;
}
inline Kayaku Flame(int32_t colour, int32_t burn = 5) { return {colour, 1, burn, 0, 5}; }
inline Kayaku Spark(int32_t colour, int32_t burn = 5) { return {colour, 0, burn, 0, 5}; }
inline Kayaku NoStage() { return {999, 999, 0, 0, 0}; }

class BurstTest : public ::testing::Test {
  protected:
    BurstTest() : sounds(&random) {
        settings.SetInt("sampling_time_kiku", 100);
        camera.firstAngle = 0;
        camera.secondAngle = 0;
        skyFlash.Enable();
        services.camera = &camera;
        services.skyFlash = &skyFlash;
        services.glow = &glow;
        services.palette = &palette;
        services.sounds = &sounds;
        services.gravityBySkyLevel = {engine::Vec3i{0, 30, 0}, {0, 30, 0}, {0, 30, 0}, {0, 30, 0}};
        BuildHooks();

        simulation::StarPoolContext context;
        context.settings = &settings;
        context.projection = &projection;
        context.random = &random;
        context.hooks = hooks.get();
        pool = std::make_unique<simulation::StarPool>(context);
        pool->ResetProbeBudget();
    }

    // A rising shell record of `body` at (0, 0, 100000) moving at `vel`, ready to burst.
    int32_t SpawnShell(Hoshibako& body, Hoshibako* mainStar, engine::Vec3i vel = {0, -100, 0}) {
        return pool->SpawnStar(simulation::StarSpawnBuilder()
                                   .Look(0, body.size)
                                   .At({}, {0, 0, 100000})
                                   .Moving(vel, {0, 30, 0})
                                   .Life(3, body.syurui, 100)
                                   .Box(&body, body.kayaku, mainStar)
                                   .BurstAtEnd()
                                   .Stages(0, body.syurui)
                                   .Glow(1)
                                   .Generation(0)  // generation 1: a shell
                                   .Build());
    }

    // Indices of live records other than `except`, in index order.
    std::vector<int32_t> LiveExcept(int32_t except) const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
            if (i != except && !pool->record(i).IsFree()) out.push_back(i);
        }
        return out;
    }

    // New hooks that read the settings as they are now.
    void RebuildHooks() {
        pool->context().hooks = nullptr;
        BuildHooks();
        pool->context().hooks = hooks.get();
    }

    void BuildHooks() {
        hooks.reset();
        engine::Camera builtinCamera;
        builtin =
            simulation::builtin::BuildBuiltinFireworks(settings, builtinRandom, builtinCamera, 0);
        hooks = std::make_unique<simulation::StarKindHooks>(services, builtin->MakeBurstBoxes(),
                                                            settings);
    }

    void Frame() {
        pool->ResetProbeBudget();
        pool->Update();
        pool->Draw();
    }

    settings::EngineSettings settings;
    engine::Projection projection;
    engine::Camera camera;
    ScriptedRandom random;
    simulation::SkyFlash skyFlash;
    simulation::BurstGlow glow;
    engine::PaletteEffects palette;
    simulation::RecordingBurstSounds sounds;
    simulation::BurstServices services;
    engine::EngineRandom builtinGenerator;
    engine::EngineRandomSource builtinRandom{builtinGenerator};
    std::unique_ptr<simulation::builtin::BuiltinFireworks> builtin;
    std::unique_ptr<simulation::StarKindHooks> hooks;
    std::unique_ptr<simulation::StarPool> pool;
};

// The body constant stage the main program shares between all shell bodies.
inline Kayaku kBodyStage{0, 999, 256, 0, 0};
