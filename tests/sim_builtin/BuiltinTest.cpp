// The built-in fireworks: layouts, star boxes, launch lists and gravity, built from the
// generator's load-time state so that the random layouts are the same in every engine run.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/base/EngineRandom.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"

using simulation::builtin::BuiltinFireworks;
using simulation::builtin::BuiltinValues;
using simulation::builtin::PlacementList;

namespace {

// Builds a complete set of fireworks for one test. Members are destroyed in reverse order, so the
// generator, the source that refers to it and the camera must stay declared before the fireworks
// built from them.
struct Built {
    explicit Built(const BuiltinValues& values = {}, uint32_t seed = 0) {
        // Seeding has to come before the construction below, which draws the random layouts. Seed
        // 0 means "keep the load-time state", so it can't be used as a real seed.
        if (seed != 0) generator.Seed(seed);
        fireworks = std::make_unique<BuiltinFireworks>(values, source, camera, 6);
    }
    engine::EngineRandom generator;  // load-time state unless seeded
    engine::EngineRandomSource source{generator};
    engine::Camera camera;
    std::unique_ptr<BuiltinFireworks> fireworks;
};

// Reduces a star to its integer position so that whole points compare at once; its distance is a
// separate field and is checked on its own.
engine::Vec3i At(const Sorbelhoshi& p) { return {p.position.x, p.position.y, p.position.z}; }

}  // namespace

TEST(RingSphere, StarCountsByRings) {
    const std::pair<int32_t, int32_t> cases[] = {{2, 3},    {3, 5},    {4, 9},    {5, 13},  {6, 22},
                                                 {13, 101}, {14, 119}, {17, 177}, {22, 298}};
    // Some of these counts return in the shells below: 298 stars (22 rings) in B1, 119 (14 rings)
    // within B3, and 22 and 13 (6 and 5 rings) as the two layers of B12.
    for (const auto& [rings, count] : cases) {
        PlacementList list;
        simulation::builtin::RingSphere(list, rings, 1000, nullptr);
        EXPECT_EQ(list.size(), count) << rings << " rings";
    }
}

TEST(BuiltinFireworks, LetterShellsFollowTheirOutlines) {
    Built b;
    const auto& a = b.fireworks->LetterShellRecords(0);
    ASSERT_EQ(a.body.numberHoshi, 20);
    EXPECT_EQ(At(a.body.pSorbelhoshi[0]), (engine::Vec3i{0, -640, 0}));
    // For letters the distance is not the length of the position: this star lies 640 from the
    // centre but has distance 1000.
    EXPECT_EQ(a.body.pSorbelhoshi[0].distance, 1000);
    // Compares addresses, not contents: the star must refer to the box held by this very object.
    EXPECT_EQ(a.body.pSorbelhoshi[0].pHoshibako, &b.fireworks->letterStarBox);
    EXPECT_EQ(a.body.HikiNo[0], -1);
    // Letters are indexed from A = 0, so 22 is W and 25, used below, is Z.
    EXPECT_EQ(b.fireworks->LetterShellRecords(22).body.numberHoshi, 33);  // W
    // Two numbers share the field, 6 in the upper 16 bits and 35 in the lower: 393216 + 35 =
    // 393251.
    EXPECT_EQ(a.body.syurui, 6 * 65536 + 35);
    EXPECT_EQ(a.dama.pKyokudou, b.fireworks->TailT1());
    EXPECT_TRUE(b.fireworks->IsLetterShell(&b.fireworks->LetterShell(25)));
    EXPECT_FALSE(b.fireworks->IsLetterShell(&b.fireworks->Shell(1)));
    EXPECT_EQ(b.fireworks->LetterItem(3).pTama, &b.fireworks->LetterShell(3));
}

TEST(BuiltinFireworks, SubStarSetsAndLives) {
    BuiltinValues values;
    // The values are set before Built runs because the boxes are filled in during construction.
    values.lifeStep = 100;
    Built b(values);
    const BuiltinFireworks& f = *b.fireworks;
    // The index is the quality, and the star count falls as it rises: 13, 9, 5.
    EXPECT_EQ(f.KowariCount(0), 13);
    EXPECT_EQ(f.KowariCount(1), 9);
    EXPECT_EQ(f.KowariCount(2), 5);
    EXPECT_EQ(f.BunpoPlacements().size(), 2);
    EXPECT_EQ(At(f.BunpoPlacements().placements[1]), (engine::Vec3i{0, 0, -2000}));
    EXPECT_EQ(f.SakiwariPlacements().size(), 3);
    EXPECT_EQ(f.emberBox.jumyou, 128);
    EXPECT_EQ(f.emberBox.doukasen, 128);
    EXPECT_EQ(f.tipBox.jumyou, 10);
    EXPECT_EQ(f.bunpoSubBox.syurui, 4 * 65536 + 5);
    EXPECT_EQ(f.letterStarBox.bSakiwari, 1);
    EXPECT_EQ(f.kowariStarBox.numberHoshi, 13);
    EXPECT_EQ(f.kowariStarBox.jumyou, 5);
}

// The bursts spawn from the built-in fireworks' own boxes and write their sub-star sets into
// split stars: one owner, so a split star of a built-in shell and of a show tree get the same set.
TEST(BuiltinFireworks, BurstBoxesViewTheBuiltinBoxesAndSets) {
    Built b;
    BuiltinFireworks& f = *b.fireworks;
    // The result holds pointers into the fireworks rather than copies, so it must not be used
    // after them.
    const simulation::BurstBoxes boxes = f.MakeBurstBoxes();
    EXPECT_EQ(boxes.emberBox, &f.emberBox);
    EXPECT_EQ(boxes.tipBox, &f.tipBox);
    EXPECT_EQ(boxes.kowariSubBox, &f.kowariSubBox);
    EXPECT_EQ(boxes.bunpoSubBox, &f.bunpoSubBox);
    EXPECT_EQ(boxes.bunpoLampBox, &f.bunpoLampBox);
    for (size_t s = 0; s < 4; ++s) EXPECT_EQ(boxes.beeTrailBox[s], &f.beeTrailBoxes[s]);
    // Quality 3 (show keys only) takes quality 2's set.
    const int32_t counts[] = {13, 9, 5, 5};
    for (int32_t q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        const simulation::SubStarSet set = boxes.Kowari(q);
        // The count is asserted, not just expected, because the loop below uses it to index the
        // patterns.
        ASSERT_EQ(set.count, counts[q]);
        // Equal data pointers show that the bursts use the same array as the built-in shells, not
        // an equal copy.
        EXPECT_EQ(set.placements, f.KowariPlacements(q).placements.data());
        EXPECT_EQ(set.placements[0].pHoshibako, &f.kowariSubBox);
        for (int32_t j = 0; j < set.count; ++j) EXPECT_EQ(set.patterns[j], -1);
        EXPECT_TRUE(boxes.Owns(set.placements));
        EXPECT_TRUE(boxes.Owns(set.patterns));
    }
    // The split star of shell B4 carries the quality-0 set the bursts write.
    EXPECT_EQ(f.kowariStarBox.pSorbelhoshi, boxes.Kowari(0).placements);
    EXPECT_EQ(boxes.Sakiwari().count, 3);
    EXPECT_EQ(boxes.Sakiwari().placements[0].pHoshibako, &f.tipBox);
    EXPECT_EQ(boxes.Bunpo().count, 2);
    EXPECT_EQ(boxes.Bunpo().placements, f.bunpoStarBox.pSorbelhoshi);
    // Owns answers for the sub-star arrays, placements and patterns alike; the address of a box is
    // not one of them, nor is null.
    EXPECT_FALSE(boxes.Owns(&f.emberBox));
    EXPECT_FALSE(boxes.Owns(nullptr));
}

TEST(BuiltinFireworks, ShellB8HasTheRingGapAndTwoTopStars) {
    Built b;
    const auto& s = b.fireworks->ShellRecords(8);
    // Stars 43 and 44 are the last two of the 45 and are the top stars, with negative y pointing
    // up.
    ASSERT_EQ(s.body.numberHoshi, 45);
    EXPECT_EQ(s.body.numberHiki, 3);
    // S × cos 64 / 1024 and −S × sin 64 / 1024; then angle 73.
    EXPECT_EQ(At(s.body.pSorbelhoshi[43]), (engine::Vec3i{0, -2000, 0}));
    // Multiplying first matters in integers: -1998000 / 1024 gives -1951, while 999 / 1024 on its
    // own would be 0.
    EXPECT_EQ(s.body.pSorbelhoshi[44].position.y, -2000 * 999 / 1024);  // table sine of 73
    EXPECT_EQ(s.body.pSorbelhoshi[44].pHoshibako, &b.fireworks->boxE);
    // With three patterns, index 2 is the last one.
    EXPECT_EQ(s.body.HikiNo[44], 2);
    EXPECT_EQ(s.body.HikiNo[0], 0);
}

TEST(BuiltinFireworks, RandomLayoutsAreTheSameInEveryRun) {
    // Each Built has its own generator, so building the first can't advance the second's draws.
    // The third is seeded and serves as the contrast.
    Built first, second, other({}, 12345);
    for (const int32_t n : {1, 2, 15}) {
        const auto& a = first.fireworks->ShellRecords(n).body;
        const auto& b = second.fireworks->ShellRecords(n).body;
        const auto& c = other.fireworks->ShellRecords(n).body;
        ASSERT_EQ(a.numberHoshi, b.numberHoshi);
        bool differs = false;
        for (int32_t j = 0; j < a.numberHoshi; ++j) {
            EXPECT_EQ(At(a.pSorbelhoshi[j]), At(b.pSorbelhoshi[j])) << "B" << n << " star " << j;
            // One differing star is enough, since single stars may fall on the same point under
            // both seeds.
            differs = differs || !(At(a.pSorbelhoshi[j]) == At(c.pSorbelhoshi[j]));
        }
        EXPECT_TRUE(differs) << "B" << n << " should depend on the generator";
    }
    const BuiltinFireworks& f = *first.fireworks;
    EXPECT_EQ(f.ShellRecords(1).body.numberHoshi, 298);
    EXPECT_EQ(f.ShellRecords(15).body.numberHoshi, 32);
    // Pinned positions of the load-time generator (B1's first star: draws 41, 18467, 6334 give
    // θ 255, φ 0 and radius 1968).
    EXPECT_EQ(At(f.ShellRecords(1).body.pSorbelhoshi[0]), (engine::Vec3i{1968, -48, 0}));
    // θ 255 is one step short of a full turn of 256, so the star lies almost on the x axis, and y
    // is 1968 × sin θ, about -48. The distance keeps the radius itself.
    EXPECT_EQ(f.ShellRecords(1).body.pSorbelhoshi[0].distance, 1968);
    EXPECT_EQ(At(f.ShellRecords(1).body.pSorbelhoshi[100]), (engine::Vec3i{638, -515, 1862}));
    EXPECT_EQ(At(f.ShellRecords(15).body.pSorbelhoshi[0]), (engine::Vec3i{238, -60, 41}));
    EXPECT_EQ(At(f.ShellRecords(15).body.pSorbelhoshi[31]), (engine::Vec3i{117, 117, -185}));
    // B15's first star is box J with pattern 0.
    EXPECT_EQ(f.ShellRecords(15).body.pSorbelhoshi[0].pHoshibako, &first.fireworks->boxJ);
    EXPECT_EQ(f.ShellRecords(15).body.HikiNo[0], 0);
    // The rounded position (238, -60, 41) is only about 249 long; the distance holds the full 250.
    EXPECT_EQ(f.ShellRecords(15).body.pSorbelhoshi[0].distance, 250);
}

TEST(BuiltinFireworks, ShellBodiesAndTails) {
    Built b;
    BuiltinFireworks& f = *b.fireworks;
    const auto& b15 = f.ShellRecords(15);
    EXPECT_EQ(b15.body.syurui, 5 * 65536 + 34);
    EXPECT_EQ(b15.dama.angle, 2);
    // A null pointer stands for a shell without a tail; B13 below and the letter shells point at
    // shared tails instead.
    EXPECT_EQ(b15.dama.pKyokudou, nullptr);
    // The demo's root is the record inside B15 itself, so a change to that shell changes the
    // demo's root too.
    EXPECT_EQ(f.DemoRoot(), &b15.root);
    EXPECT_EQ(f.ShellRecords(13).dama.pKyokudou, f.TailT2());
    EXPECT_EQ(f.TailT2()->numberHiki, 1);
    EXPECT_EQ(f.TailT2()->pSorbelhoshi[0].pHoshibako, &f.dragonTailBox);
    EXPECT_EQ(f.ShellRecords(12).body.kayaku[0].syurui, kNoStage);  // K8
    EXPECT_EQ(f.ShellRecords(3).body.numberHoshi, 119 + 20);
    EXPECT_EQ(f.ShellRecords(5).body.numberHoshi, 32);
    EXPECT_EQ(f.ShellRecords(10).body.numberHoshi, 29);  // 28 points and the whistle
    // The y here is 46655 / 50 = 933 after truncation, positive and so below the centre.
    EXPECT_EQ(f.ShellRecords(10).body.pSorbelhoshi[0].position.y, 35 * 1333 / 50);  // flipped
    const Sorbeldama& b1 = f.Shell(1);
    EXPECT_EQ(b1.ageyaku, 5);
    EXPECT_EQ(b1.pSorbeldama->pHoshibako->size, 2);
    EXPECT_EQ(b1.pSorbeldama->pHoshibako->kayaku[0].jumyou, 9256);
}

TEST(BuiltinFireworks, LaunchLists) {
    Built b;
    BuiltinFireworks& f = *b.fireworks;
    const ShowEntry& story = f.StoryList();
    // The asserted count covers the indexes read below, up to 17, the last launch of the 18.
    ASSERT_EQ(story.numberLaunch, 18);
    EXPECT_EQ(story.pLaunch[5].time, 1663);
    // Launches point at the fireworks' own shells, so the list is valid only as long as the object
    // that holds them.
    EXPECT_EQ(story.pLaunch[5].pTama, &f.Shell(8));
    EXPECT_EQ(story.pLaunch[17].pTama, &f.Shell(15));
    const ShowEntry& demo = f.DemoList();
    ASSERT_EQ(demo.numberLaunch, 20);
    EXPECT_EQ(demo.pLaunch[19].time, 9500);
    EXPECT_EQ(demo.pLaunch[1].pTama, &f.Shell(12));
}

TEST(BuiltinFireworks, LayeredKikuIsCutToThreeLayersAnd350Stars) {
    BuiltinValues values;
    values.layers = 2;
    values.layerRings = {6, 5, 0};
    Built twoLayers(values);
    const auto& s = twoLayers.fireworks->ShellRecords(12);
    // Layers are stored one after the other: 6 rings give stars 0-21 and 5 rings give 22-34, so
    // star 22 is the first of layer 1.
    ASSERT_EQ(s.body.numberHoshi, 22 + 13);
    // With S = 2000, 2000 × 4 / 3 truncates to 2666; the outer layer keeps 2 / 2 of it and the
    // next one 1 / 2, which is 1333.
    EXPECT_EQ(s.body.pSorbelhoshi[0].distance, 2666);       // (S × 4 / 3) × 2 / 2
    EXPECT_EQ(s.body.pSorbelhoshi[22].distance, 2666 / 2);  // layer 1
    EXPECT_EQ(s.body.pSorbelhoshi[0].pHoshibako, &twoLayers.fireworks->boxG);
    EXPECT_EQ(s.body.HikiNo[22], 0);

    // Seven layers are asked for but only three ring counts exist, so the layer count has to be
    // cut before the rings are read.
    values.layers = 7;
    values.layerRings = {22, 22, 22};
    Built many(values);
    // Three layers of 22 rings would make 3 × 298 = 894 stars, well over the limit of 350.
    EXPECT_EQ(many.fireworks->ShellRecords(12).body.numberHoshi, 350);
}

TEST(BuiltinFireworks, GravityTurnsWithTheSkyLevelCamera) {
    Built b;
    // Both vectors are a little under 30 long, so the sky level changes gravity's direction and
    // hardly its strength. At level 2, y and z are equal in size, a tilt of 45 degrees.
    EXPECT_EQ(b.fireworks->GravityBySkyLevel(0), (engine::Vec3i{0, 29, -6}));
    EXPECT_EQ(b.fireworks->GravityBySkyLevel(2), (engine::Vec3i{0, 21, -21}));
    EXPECT_EQ(b.camera.firstAngle, 32);  // left at the preset of sky level 3
}
