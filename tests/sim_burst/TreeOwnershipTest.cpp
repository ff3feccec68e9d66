// The show tree belongs to whoever built it. A burst writes sub-star sets into its split star
// boxes; those addresses lead into the built-in fireworks' sub-star sets, and the tree's owner
// frees exactly the blocks it allocated, after the engine's objects are gone, without following
// them.
#include "tests/sim_burst/BurstFixture.hpp"

namespace {

// A shell tree built the way the main program builds it: every block a separate allocation,
// remembered by the builder and freed by it, none through the tree's pointers.
class OwnedTree {
  public:
    OwnedTree() {
        stages_ = std::make_unique<Kayaku[]>(3 * kStagesPerStar);
        for (int s = 0; s < 3; ++s) {
            stages_[s * kStagesPerStar + 0] = Flame(s, 9);
            stages_[s * kStagesPerStar + 1] = Flame(s + 1, 9);
            stages_[s * kStagesPerStar + 2] = Flame(s + 2, 9);
        }
        stars_ = std::make_unique<Hoshibako[]>(3);
        stars_[0] = {0, 2, 2, 13, &stages_[0]};                     // small split
        stars_[1] = {0, 2, 2, 19, &stages_[kStagesPerStar]};        // split
        stars_[2] = {0, 2, 2, 9, &stages_[2 * kStagesPerStar], 1};  // split tip
        placements_ = std::make_unique<Sorbelhoshi[]>(3);
        placements_[0] = {{1000, 0, 0}, 1000, 1, &stars_[0]};
        placements_[1] = {{0, 1000, 0}, 1000, 1, &stars_[1]};
        placements_[2] = {{0, 0, 1000}, 1000, 1, &stars_[2]};
        hiki_ = std::make_unique<int32_t[]>(3);
        for (int j = 0; j < 3; ++j) hiki_[j] = -1;
        body_ = std::make_unique<Hoshibako>(
            Hoshibako{0, 5, 2, 32, &kBodyStage, 0, 3, placements_.get(), 0, hiki_.get(), 5, 5});
    }
    [[nodiscard]] Hoshibako& body() { return *body_; }
    [[nodiscard]] Hoshibako& star(int i) { return stars_[i]; }

  private:
    std::unique_ptr<Kayaku[]> stages_;
    std::unique_ptr<Hoshibako[]> stars_;
    std::unique_ptr<Sorbelhoshi[]> placements_;
    std::unique_ptr<int32_t[]> hiki_;
    std::unique_ptr<Hoshibako> body_;
};

}  // namespace

TEST_F(BurstTest, ATreeWrittenIntoByBurstsFreesCleanlyAfterTheBurstObjectIsGone) {
    auto tree = std::make_unique<OwnedTree>();
    SpawnShell(tree->body(), &tree->star(0));
    int32_t deepest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frame();
        for (const auto& s : pool->records()) {
            // Trail sparks (of the ember box) are one generation below the star shedding them.
            if (!s.IsFree() && s.box != hooks->burst().boxes().emberBox)
                deepest = std::max<int32_t>(deepest, s.generation);
        }
    }
    EXPECT_EQ(deepest, 3);  // the split stars burst again
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(tree->star(i).numberHoshi, 0);
        EXPECT_TRUE(hooks->burst().boxes().Owns(tree->star(i).pSorbelhoshi));
        EXPECT_TRUE(hooks->burst().boxes().Owns(tree->star(i).HikiNo));
    }
    // The engine goes first (its pool, the burst object, then the built-in fireworks with the
    // sub-star sets), then the owner frees its tree. Under the address sanitizer any free of a
    // block the owner did not allocate, or any read through a freed block, fails the test.
    pool.reset();
    hooks.reset();
    builtin.reset();
    tree.reset();
}
