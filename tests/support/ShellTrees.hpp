// Shells as the main program hands them to the engine: a body of 24 placements of one star of two
// stages, spread over the shell or, in a shaped shell, drawing a heart. Every record is its own
// allocation, kept until the builder is destroyed, as the main program's show tree is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "model/records/ShowRecords.hpp"

namespace lumivar_test {

class ShellTrees {
  public:
    static constexpr int kStars = 24;

    ShellTrees() = default;
    ShellTrees(const ShellTrees&) = delete;
    ShellTrees& operator=(const ShellTrees&) = delete;

    // A shell of body kind `body` (32 round, 33 pokamono, 34 throw-out) whose stars burn colour
    // `first`, then colour `second`.
    Sorbeldama* Add(int32_t body, int32_t first, int32_t second) {
        std::vector<Place> places;
        for (int j = 0; j < kStars; ++j) {
            const int32_t a = (j * 1000) / kStars - 500;
            places.push_back({{a, 1000 - 2 * std::abs(a), j % 2 == 0 ? 500 : -500}, 1000});
        }
        return Build(body, first, second, places);
    }

    // A shaped shell (型物, body kind 35) whose stars draw a heart, point down, in its one flat
    // ring.
    Sorbeldama* AddHeart(int32_t first, int32_t second) {
        std::vector<Place> places;
        for (int j = 0; j < kStars; ++j) {
            const double t = 2 * std::numbers::pi * j / kStars;
            const double x = 16 * std::pow(std::sin(t), 3) * kHeartScale;
            const double y =
                (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) *
                kHeartScale;
            const auto length = static_cast<int32_t>(std::hypot(x, y));
            places.push_back(
                {{static_cast<int32_t>(x), static_cast<int32_t>(-y), 0}, std::min(length, 1000)});
        }
        return Build(kShapedBody, first, second, places);
    }

    // The shell `i` added and its star.
    [[nodiscard]] Sorbeldama& shell(size_t i) { return *shells_[i]; }
    [[nodiscard]] const Hoshibako* star(size_t i) const { return stars_[i].get(); }

  private:
    static constexpr int32_t kShapedBody = 35;
    static constexpr double kHeartScale = 52;  // the heart's 16 half widths reach 832

    struct Place {
        SorbelPosition position;
        int32_t distance;
    };

    Sorbeldama* Build(int32_t body, int32_t first, int32_t second,
                      const std::vector<Place>& places) {
        auto& stages = stages_.emplace_back(std::make_unique<Kayaku[]>(kStagesPerStar));
        for (int k = 0; k < kStagesPerStar; ++k) stages[k] = {kNoStage, kNoStage, 0, 0, 0};
        stages[0] = {first, 1, 5, 0, 5};
        stages[1] = {second, 1, 5, 0, 5};
        auto& star = stars_.emplace_back(std::make_unique<Hoshibako>());
        star->doukasen = 2;
        star->size = 2;
        star->syurui = 9;
        star->kayaku = stages.get();
        auto& placements = placements_.emplace_back(std::make_unique<Sorbelhoshi[]>(kStars));
        auto& hiki = hiki_.emplace_back(std::make_unique<int32_t[]>(kStars));
        for (int j = 0; j < kStars; ++j) {
            const Place& p = places[static_cast<size_t>(j)];
            placements[j] = {p.position, p.distance, 1, star.get()};
            hiki[j] = -1;
        }
        auto& shellBody = bodies_.emplace_back(std::make_unique<Hoshibako>());
        *shellBody =
            Hoshibako{0, 2, 5, body, &bodyStage_, 0, kStars, placements.get(), 0, hiki.get(), 5, 5};
        auto& root = roots_.emplace_back(std::make_unique<Sorbelhoshi>());
        *root = {{0, -100, 0}, 0, 1, shellBody.get()};
        auto& shell = shells_.emplace_back(std::make_unique<Sorbeldama>());
        shell->pSorbeldama = root.get();
        shell->ageyaku = 5;
        shell->angle = 2;
        return shell.get();
    }

    Kayaku bodyStage_{0, kNoStage, 256, 0, 0};
    std::vector<std::unique_ptr<Kayaku[]>> stages_;
    std::vector<std::unique_ptr<Hoshibako>> stars_;
    std::vector<std::unique_ptr<Sorbelhoshi[]>> placements_;
    std::vector<std::unique_ptr<int32_t[]>> hiki_;
    std::vector<std::unique_ptr<Hoshibako>> bodies_;
    std::vector<std::unique_ptr<Sorbelhoshi>> roots_;
    std::vector<std::unique_ptr<Sorbeldama>> shells_;
};

}  // namespace lumivar_test
