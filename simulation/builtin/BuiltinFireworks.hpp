// The engine's own fireworks, built once per engine run before the generator is seeded: the star
// boxes the simulation itself uses, the sub-star sets of split stars, fifteen shells (B1-B15),
// the letter shells A-Z, the launch lists of the story and demo scenes and the gravity vector of
// each sky level. Every record has the layout of the show record tree, so the launcher and the
// star pool treat them like the shells of a show request. The object owns all of them; it is
// neither copied nor moved, so the addresses between its records stay valid.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/RandomSource.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/math/Vec3.hpp"
#include "model/records/ShowRecords.hpp"
#include "simulation/builtin/Layouts.hpp"
#include "simulation/builtin/PowderSets.hpp"
#include "simulation/builtin/ShapeTables.hpp"
#include "simulation/burst/BurstBoxes.hpp"

namespace settings {
class EngineSettings;
}

namespace simulation::builtin {

inline constexpr int32_t kBuiltinShellCount = 15;
inline constexpr int32_t kStoryItemCount = 18;
inline constexpr int32_t kDemoItemCount = 20;
inline constexpr int32_t kQualityLevels = 3;  // fireworks quality 0-2
inline constexpr int32_t kSkyLevels = 4;
inline constexpr int32_t kLayeredKikuLayers = 3;        // ring counts exist for layers 0-2
inline constexpr int32_t kLayeredKikuPlacements = 350;  // room of shell B12

// The settings values the build reads; fixed for the engine run.
struct BuiltinValues {
    int32_t speed = 2000;    // S: scale of the layouts
    int32_t lifeStep = 100;  // T: sampling_time_kiku 0, divides every life (1/100 frame)
    int32_t gravity = 30;
    int32_t layers = 0;                   // num_shinkiku
    std::array<int32_t, 3> layerRings{};  // num_kikuhoshi 0-2
    engine::Vec3i launchPoint;            // position_x/y/z_uchiage
};
[[nodiscard]] BuiltinValues BuiltinValuesFrom(const settings::EngineSettings& settings);

// One shell: the launch record's shell, its root, its body and the body's placements.
struct BuiltinShell {
    Sorbeldama dama;
    Sorbelhoshi root;
    Hoshibako body;
    PlacementList layout;
};

// One star box with the placements it owns (tails and sub-star sets).
struct BuiltinTail {
    Hoshibako body;
    PlacementList layout;
};

class BuiltinFireworks {
  public:
    // Builds everything; draws from `random` for the jittered and random layouts, and leaves
    // `camera` at the preset of sky level 3 (the caller sets the sky level again).
    BuiltinFireworks(const BuiltinValues& values, engine::RandomSource& random,
                     engine::Camera& camera, int32_t backgroundIndex);
    BuiltinFireworks(const BuiltinFireworks&) = delete;
    BuiltinFireworks& operator=(const BuiltinFireworks&) = delete;

    // Shells B1-B15 by number 1-15.
    [[nodiscard]] Sorbeldama& Shell(int32_t number);
    [[nodiscard]] const BuiltinShell& ShellRecords(int32_t number) const;
    [[nodiscard]] const Hoshibako* TailT1() const { return &tailT1_.body; }
    [[nodiscard]] const Hoshibako* TailT2() const { return &tailT2_.body; }
    // Letter shells by letter 0-25 (A-Z) and their launch items.
    [[nodiscard]] Sorbeldama& LetterShell(int32_t letter);
    [[nodiscard]] const BuiltinShell& LetterShellRecords(int32_t letter) const;
    [[nodiscard]] tagSorbel& LetterItem(int32_t letter);
    [[nodiscard]] bool IsLetterShell(const Sorbeldama* shell) const;
    // The root of B15, which the launcher recognises as the demo shell.
    [[nodiscard]] const Sorbelhoshi* DemoRoot() const { return &shells_[14].root; }

    [[nodiscard]] ShowEntry& StoryList() { return storyEntry_; }
    [[nodiscard]] ShowEntry& DemoList() { return demoEntry_; }

    // Star boxes the simulation uses itself.
    Hoshibako letterStarBox, emberBox, tipBox, kowariSubBox, bunpoSubBox, bunpoLampBox, whistleBox,
        tailStarBox, dragonTailBox, keyLaunchStarBox;
    std::array<Hoshibako, 4> beeTrailBoxes{};
    // Shell stars A-J and L, and the split stars.
    Hoshibako boxA, boxB, boxC, boxD, boxE, boxF, boxG, boxH, boxI, boxJ, boxL;
    Hoshibako kowariStarBox, bunpoStarBox;

    // Sub-star sets that a split star's burst gives it (pattern numbers all -1).
    [[nodiscard]] const PlacementList& KowariPlacements(int32_t quality) const;
    [[nodiscard]] int32_t KowariCount(int32_t quality) const;
    [[nodiscard]] const PlacementList& BunpoPlacements() const { return bunpo_; }
    [[nodiscard]] const PlacementList& SakiwariPlacements() const { return sakiwari_; }

    // The engine's star boxes and sub-star sets as the bursts and kind steps use them.
    [[nodiscard]] BurstBoxes MakeBurstBoxes();

    // The gunpowder stage set Kn.
    [[nodiscard]] Kayaku* PowderSetStages(int32_t n);

    // Gravity (0, gravity, 0) turned into camera space for sky level 0-3 (clamped).
    [[nodiscard]] engine::Vec3i GravityBySkyLevel(int32_t skyLevel) const;

  private:
    void BuildLaunchLists();
    void BuildShells(engine::RandomSource& random);
    void BuildLetterShells();
    void BuildSubStarSets();
    void BuildStarBoxes();
    void BuildGravity(engine::Camera& camera, int32_t backgroundIndex);
    void LayeredKiku(PlacementList& list);
    [[nodiscard]] int32_t Life(int32_t frames) const;

    BuiltinValues values_;
    std::array<PowderSet, kPowderSetCount> powder_;
    std::array<BuiltinShell, kBuiltinShellCount> shells_{};
    std::array<BuiltinShell, kLetterCount> letters_{};
    std::array<tagSorbel, kLetterCount> letterItems_{};
    BuiltinTail tailT1_, tailT2_;
    std::array<PlacementList, kQualityLevels> kowari_;
    PlacementList bunpo_, sakiwari_;
    std::array<tagSorbel, kStoryItemCount> storyItems_{};
    std::array<tagSorbel, kDemoItemCount> demoItems_{};
    ShowEntry storyEntry_, demoEntry_;
    std::array<engine::Vec3i, kSkyLevels> gravity_{};
};

// BuildBuiltinFireworks: the values from the settings, built on the heap.
[[nodiscard]] std::unique_ptr<BuiltinFireworks> BuildBuiltinFireworks(
    const settings::EngineSettings& settings, engine::RandomSource& random, engine::Camera& camera,
    int32_t backgroundIndex);

}  // namespace simulation::builtin
