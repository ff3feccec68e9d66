#include <gtest/gtest.h>

#include "model/shells/ShellGeometry.hpp"
#include "model/stars/Star.hpp"

using model::TRect;

TEST(ShellGeometry, ShellSizesAndTheirTraps) {
    // Size 8 falls between the listed sizes of the picture and the placement tables.
    EXPECT_EQ(model::TamaDrawRect(0, 8), (TRect{-156, -156, 156, 156}));
    EXPECT_EQ(model::TamaRect(0, 8), (TRect{-145, -145, 145, 145}));
    EXPECT_EQ(model::TamaRadius(0, 8), 145);
    // A size-20 round shell is in the 10-50 range; a size-20 打出物 has no geometry.
    EXPECT_EQ(model::TamaRadius(1, 20), 181);
    EXPECT_EQ(model::TamaDrawRect(2, 20), (TRect{-195, -195, 195, 195}));
    EXPECT_EQ(model::TamaRadius(3, 20), 0);
    EXPECT_EQ(model::TamaRect(3, 20), TRect{});
    EXPECT_EQ(model::TamaDrawRect(3, 20), TRect{});
    // The throw-out shell's rects are not symmetric.
    EXPECT_EQ(model::TamaDrawRect(3, 8), (TRect{-114, -171, 112, 184}));
    EXPECT_EQ(model::TamaDrawRect(3, 10), (TRect{-142, -174, 140, 184}));
    EXPECT_EQ(model::TamaRect(3, 5), (TRect{-62, -157, 62, 157}));
    EXPECT_EQ(model::TamaRadius(3, 10), 240);
    EXPECT_EQ(model::TamaRadius(5, 10), 0);  // set pieces have none
    // Round shells of unlisted sizes take the size-8 picture but no radius.
    EXPECT_EQ(model::TamaDrawRect(0, 4), (TRect{-156, -156, 156, 156}));
    EXPECT_EQ(model::TamaRadius(0, 4), 0);
}

TEST(ShellGeometry, StarRectsInAShellAndAlone) {
    struct Case {
        int32_t shell, kind, star, side;
        TRect rect;
    };
    const Case cases[] = {
        {10, 1, 4, 0, {0, 0, 18, 18}},  // 4号 掛星 in a small shell
        {15, 2, 4, 0, {0, 0, 18, 18}},  // 先割 up to shell size 15
        {10, 1, 20, 0, {}},             // not in the table
        {30, 1, 20, 0, {0, 0, 30, 30}},
        {50, 1, 15, 0, {}},
        {30, 3, 8, 0, {}},  // only size 30 fits a size-30 shell
        {30, 3, 30, 0, {0, 0, 72, 72}},
        {15, 3, 10, 0, {}},  // kinds 3-10 stop at shell size 10
        {8, 4, 8, 0, {0, 0, 58, 63}},
        {8, 4, 8, 1, {0, 0, 64, 76}},
        {50, 4, 50, 1, {0, 0, 80, 96}},
        {20, 11, 30, 0, {0, 0, 24, 24}},  // lances fit every shell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::StarRectInTama(c.shell, c.kind, c.star, c.side, false), c.rect)
            << c.shell << " " << c.kind << " " << c.star;
    }
    EXPECT_EQ(model::StarRectInTama(10, 4, 8, 0, true), (TRect{0, 0, 302, 330}));
    EXPECT_EQ(model::StarRectInTama(10, 2, 8, 0, true), (TRect{0, 0, 240, 240}));
    EXPECT_EQ(model::StarRectInTama(10, nullptr, 0, false), TRect{});

    model::TStar kake(1, model::TStarType::STAR_KAKEBOSHI, "k");
    kake.SetSize(20);
    EXPECT_EQ(model::StarRect(&kake), (TRect{0, 0, 90, 90}));
    EXPECT_EQ(model::StarRectInTama(10, &kake, 0, false), TRect{});
    EXPECT_EQ(model::StarRect(4, 50), (TRect{0, 0, 216, 237}));
    EXPECT_EQ(model::StarRect(12, 10), (TRect{0, 0, 42, 42}));
    EXPECT_EQ(model::StarRect(9, 4), TRect{});
}

TEST(ShellGeometry, AcceptedStarSizesAndThumbnails) {
    auto sizes = [](int32_t kind, int32_t shell) {
        std::vector<int32_t> out;
        const auto set = model::StarSizesFor(kind, shell);
        for (size_t i = 0; i < set.size(); ++i) {
            if (set.test(i)) out.push_back(static_cast<int32_t>(i));
        }
        return out;
    };
    EXPECT_EQ(sizes(1, 5), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 15}));
    EXPECT_EQ(sizes(2, 30), (std::vector<int32_t>{15, 20, 30, 40, 50}));
    EXPECT_EQ(sizes(1, 15), std::vector<int32_t>{});
    EXPECT_EQ(sizes(8, 50), std::vector<int32_t>{50});
    for (const int32_t shell : {3, 20, 30, 99}) {
        EXPECT_EQ(sizes(12, shell), (std::vector<int32_t>{3, 10, 30})) << shell;
    }
    EXPECT_EQ(sizes(9, 10), std::vector<int32_t>{});
    EXPECT_EQ(model::ThumbnailSize(30), 75);
    EXPECT_EQ(model::ThumbnailSize(8), 62);
}
