// Stars, a stock that can run out, and the shell globals reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/common/MainRandom.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"

namespace shells {

// A 掛星 of the given size with one red layer (22 × 22 pixels in a size-8 shell at size 5).
inline std::unique_ptr<model::TStar> Kake(int32_t id, int32_t size = 5, const char* name = "赤星") {
    auto star = std::make_unique<model::TStar>(id, model::TStarType::STAR_KAKEBOSHI, name);
    star->SetSize(size);
    star->layers.push_back(model::TKayakuWork::Create(0, 1));
    return star;
}

// A stock with `left` stars to give (-1: unlimited) that keeps what is put back.
class CountingStock : public model::TShellAssetLink {
  public:
    int32_t left = -1;
    bool contestsDone = false;
    std::vector<std::unique_ptr<model::TStar>> returned;

    std::unique_ptr<model::TStar> TakeStar(const model::TStar& star) override {
        if (left == 0) return nullptr;
        if (left > 0) --left;
        return std::make_unique<model::TStar>(star);
    }
    void PutBackStar(std::unique_ptr<model::TStar> star) override {
        returned.push_back(std::move(star));
    }
    bool AllContestsDone() const override { return contestsDone; }
};

// Resets the mode, the work shell, the held star and the random source around a test.
class ShellStateGuard {
  public:
    ShellStateGuard() { Reset(); }
    ~ShellStateGuard() { Reset(); }
    static void Reset() {
        model::SetWorkTama(nullptr);
        model::HeldStar.reset();
        model::ClearPlaceState();
        model::SetShellAssetLink(nullptr);
        model::MainRandom::SetSourceForTest({});
        model::MainRandom::SetSeed(12345);
    }
};

}  // namespace shells
