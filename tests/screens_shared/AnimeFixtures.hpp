// Helpers of the animation tests: stars to hold, and comparing composed pictures.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"

namespace anime_test {

inline constexpr char kHoshi[] = "data\\bmp\\img_sorbtama\\hoshi\\";

// A star of `kind` with layers of (colour, brightness).
inline std::unique_ptr<model::TStar> MakeStar(model::TStarType kind,
                                              const std::vector<std::pair<int, int>>& layers) {
    auto star = std::make_unique<model::TStar>(1, kind, "テスト星");
    for (const auto& [colour, brightness] : layers) {
        model::TKayakuWork layer = model::TKayakuWork::Create(0, colour);
        layer.brightness = brightness;
        star->layers.push_back(layer);
    }
    return star;
}

// Clears the held star after each case.
class HeldStarTest : public ::testing::Test {
  protected:
    void TearDown() override { model::HeldStar.reset(); }
};

// Whether two pictures show the same colours everywhere.
inline bool SameColours(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
    return true;
}

}  // namespace anime_test
