/*
 * Compares star prices with results worked out by hand. A price starts from size and kind, is
 * multiplied by 1.2 for each colour run after the first, gains extras per run, and is rounded to
 * tens with halves going to the even ten. PriceOf builds a star from a short layer list so that
 * each case shows only what affects it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/stars/Star.hpp"

using model::TKayakuWork;
using model::TStar;
using model::TStarType;

namespace {

struct Layer {
    int32_t colour;
    int32_t blink;
};

// Layers keep the order of the list, which matters because runs are formed from neighbours.
// Brightness and burn stay as TKayakuWork::Create sets them.
int32_t PriceOf(TStarType kind, int32_t size, std::vector<Layer> layers) {
    TStar star(1, kind, "p");
    star.SetSize(size);
    for (const Layer& l : layers) {
        TKayakuWork w = TKayakuWork::Create(0, l.colour);
        w.SetBlink(l.blink);
        star.layers.push_back(w);
    }
    return star.Price();
}

constexpr int32_t W = 0, R = 1, S = 6;  // 白, 赤, 銀

}  // namespace

TEST(StarPrice, WorkedCases) {
    struct Case {
        const char* what;
        TStarType kind;
        int32_t size;
        std::vector<Layer> layers;
        int32_t price;
    };
    // A run is a stretch of neighbouring layers of one colour. In the first case the two 銀 layers
    // form one run, so the 50 is added once, not twice.
    const Case cases[] = {
        // 90, three runs, x1.2 twice = 129.6, + 50 for the 銀 run = 179.6 -> 180.
        {"size-10 掛星 赤赤銀銀白",
         TStarType::STAR_KAKEBOSHI,
         10,
         {{R, 0}, {R, 0}, {S, 0}, {S, 0}, {W, 0}},
         180},
        // 0.9 x 250 = 225.0 -> 22.5 -> 22 (half to even).
        {"4号 小割, half rounds down to even", TStarType::STAR_KOWARI, 4, {{R, 0}}, 220},
        // 225 + 50 = 275.0 -> 27.5 -> 28 (half to even).
        {"4号 小割 銀, half rounds up to even", TStarType::STAR_KOWARI, 4, {{S, 0}}, 280},
        {"no layers: size and kind only", TStarType::STAR_KAKEBOSHI, 10, {}, 90},
        // 赤 白 赤 is three runs: 30 x 1.44 = 43.2 -> 40.
        {"a colour coming back starts a new run",
         TStarType::STAR_KAKEBOSHI,
         5,
         {{R, 0}, {W, 0}, {R, 0}},
         40},
        // One run with two blinking layers adds 80 once: 30 + 80 = 110.
        {"blink counts once per run", TStarType::STAR_KAKEBOSHI, 5, {{R, 3}, {R, 2}}, 110},
        // Size 8 and sizes outside the list use factor 1.8: 54 -> 50.
        {"size 8", TStarType::STAR_KAKEBOSHI, 8, {{R, 0}}, 50},
        {"size 11 (unlisted)", TStarType::STAR_KAKEBOSHI, 11, {{R, 0}}, 50},
        {"size 50 lance", TStarType::STAR_LANCE, 50, {{S, 1}}, 8930},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PriceOf(c.kind, c.size, c.layers), c.price) << c.what;
    }
}

TEST(StarPrice, SizeIndexTable) {
    // Sizes 0 and 11 are not listed and fall back to index 6, the one for size 8. This agrees with
    // size 8 and size 11 costing the same in the price cases.
    const std::pair<int32_t, int32_t> table[] = {{3, 1},   {4, 2},   {5, 3},   {6, 4},  {7, 5},
                                                 {8, 6},   {9, 7},   {10, 8},  {15, 9}, {20, 10},
                                                 {30, 11}, {40, 12}, {50, 13}, {0, 6},  {11, 6}};
    for (const auto& [size, index] : table) EXPECT_EQ(model::SizeIndex(size), index) << size;
}
