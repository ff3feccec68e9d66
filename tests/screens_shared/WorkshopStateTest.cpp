// The shared workshop helpers: star volume and the gap to placed stars.
#include <gtest/gtest.h>

#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelStar.hpp"
#include "model/stars/Star.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace {

// A null list and an empty one must give the same hugely negative gap, so callers need no special
// case for either.
TEST(WorkshopHelpers, NearestStarGapOfNoStarsLetsEveryGapTestPass) {
    EXPECT_EQ(screens::NearestStarGap({10, 10}, nullptr), -1000000);
    const model::TSorbelStarList empty;
    EXPECT_EQ(screens::NearestStarGap({10, 10}, &empty), -1000000);
}

TEST(WorkshopHelpers, StarVolumeAndGapMeasureInAShellOfEightWithoutOne) {
    // With no shell in work the helpers fall back to size 8, the size passed to StarRectInTama for
    // the expected values below.
    ASSERT_EQ(model::WorkTama, nullptr);
    auto star = std::make_shared<model::TStar>();
    star->kind = model::TStarType::STAR_KAKEBOSHI;
    star->size = 5;
    const model::TRect side = model::StarRectInTama(8, star.get(), 1, false);
    const int32_t h = (side.right - side.left) / 2;
    // A half width of zero would let the volume check pass as 0 == 0.
    ASSERT_GT(h, 0);
    EXPECT_EQ(screens::StarVolume(*star), h * h * 18);

    const model::TRect front = model::StarRectInTama(8, star.get(), 0, false);
    model::TSorbelStarList placed;
    placed.push_back(std::make_unique<model::TSorbelStar>(star, 1, model::TPoint{30, 40}));
    placed.push_back(std::make_unique<model::TSorbelStar>(star, 1, model::TPoint{300, 0}));
    // Width plus height over 4 is the mean half extent: 12 by 12 gives 6. The centres lie 50 and
    // 300 away, so the nearer star decides the gap.
    const int32_t quarter = ((front.right - front.left) + (front.bottom - front.top)) / 4;
    EXPECT_EQ(screens::NearestStarGap({0, 0}, &placed), 50 - quarter);  // 3-4-5 triangle
}

}  // namespace
