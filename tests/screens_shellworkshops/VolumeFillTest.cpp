// The volume fill of the pokamono and throw-out workshops on shells of the model: it stops once
// the gauge is full or the stock is empty, keeps the pokamono's stars out of its chamber, and
// ends at once where the shell leaves a star no room.
#include <gtest/gtest.h>

#include <memory>

#include "model/shells/Layer.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "screens/shellworkshops/VolumeFill.hpp"
#include "screens/shellworkshops/VolumeGauge.hpp"
#include "tests/screens_shellworkshops/WorkshopFixture.hpp"

namespace {

using workshop_test::MakeStar;
using workshop_test::RecordingStock;

class VolumeFillTest : public ::testing::Test {
  protected:
    void SetUp() override { model::SetShellAssetLink(&stock); }
    void TearDown() override {
        model::SetWorkTama(nullptr);
        model::SetShellAssetLink(nullptr);
    }

    // A shell of the type and size with one seed star placed at `at`; the gauge holds the
    // shell's capacity and the seed's volume.
    std::unique_ptr<model::TSorbelTama> Seeded(model::TTamaType type, int32_t size,
                                               const model::TStar& star, model::TPoint at) {
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->SetType(type);
        shell->SetSize(size);
        model::SetWorkTama(shell.get());
        auto seed = std::make_unique<model::TStar>(star);
        EXPECT_NE(shell->PutStar(seed, at, model::TSorbelStar::kByPlayer), nullptr);
        gauge.SetCapacity(screens::ShellCapacity(*shell));
        gauge.Recount(shell.get());
        return shell;
    }

    RecordingStock stock;
    screens::TVolumeGauge gauge;
    const model::TStar star = MakeStar(3, model::TStarType::STAR_UCHIBOSHI, 8);
};

TEST_F(VolumeFillTest, APokamonoFillsUntilTheGaugeIsFullAndKeepsOutOfTheChamber) {
    auto shell = Seeded(model::TTamaType::Pokamono, 8, star, {0, 100});
    const int32_t volume = screens::StarVolume(star);
    ASSERT_EQ(volume, 29 * 29 * 18);
    int updates = 0;
    const int32_t placed = screens::FillWithStar(*shell, star, gauge, [&] { ++updates; });

    EXPECT_GT(placed, 5);
    EXPECT_EQ(updates, placed);
    EXPECT_EQ(stock.taken, placed);
    EXPECT_EQ(shell->TotalStarCount(), placed + 1);
    // Full, and by no more than the last star.
    EXPECT_GE(gauge.Percent(), 100);
    EXPECT_LT((gauge.Volume() - volume) * 100 / gauge.Capacity(), 100);
    const int32_t a = screens::FillHalfSize(*shell, star);
    const int32_t r = shell->radius - a;
    const model::TSorbelStarList& ring = *shell->FirstSlotStars();
    for (size_t i = 1; i < ring.size(); ++i) {
        const model::TSorbelStar& p = *ring[i];
        EXPECT_EQ(p.kind, model::TSorbelStar::kByFill);
        EXPECT_LE(p.x * p.x + p.y * p.y, r * r) << i;
        EXPECT_TRUE(screens::OutsideChamber(8, a, p.Point())) << i << " at " << p.x << "," << p.y;
    }
}

TEST_F(VolumeFillTest, AThrowOutTubeFillsInsideItsRectAndStopsWhenTheStockRunsOut) {
    auto shell = Seeded(model::TTamaType::Uchidashi, 8, star, {0, 0});
    const int32_t a = screens::FillHalfSize(*shell, star);
    EXPECT_GT(screens::FillWithStar(*shell, star, gauge), 5);
    for (const auto& p : *shell->FirstSlotStars()) {
        EXPECT_GE(p->x - a, shell->rect.left);
        EXPECT_LE(p->x + a, shell->rect.right);
        EXPECT_GE(p->y - a, shell->rect.top);
        EXPECT_LE(p->y + a, shell->rect.bottom);
    }

    auto second = Seeded(model::TTamaType::Uchidashi, 8, star, {0, 0});
    stock.limit = 3;
    EXPECT_EQ(screens::FillWithStar(*second, star, gauge), 3);
    EXPECT_FALSE(gauge.IsFull());
}

TEST_F(VolumeFillTest, AShellThatLeavesNoRoomEndsTheFillAtOnce) {
    // A pokamono of a size without a drawing radius: no capacity (the gauge counts as full), and
    // even with a capacity the star's centre has no room.
    auto small = std::make_unique<model::TSorbelTama>();
    small->SetType(model::TTamaType::Pokamono);
    small->SetSize(4);
    model::SetWorkTama(small.get());
    small->layers.push_back(std::make_unique<model::TLayer>());
    small->layers[0]->rings.push_back(std::make_unique<model::TSlot>());
    gauge.SetCapacity(screens::ShellCapacity(*small));
    EXPECT_EQ(screens::FillWithStar(*small, star, gauge), 0);
    gauge.SetCapacity(1000);
    EXPECT_EQ(screens::FillWithStar(*small, star, gauge), 0);

    // A pokamono whose size takes no star size: the star has no volume and would never fill it.
    auto odd = Seeded(model::TTamaType::Pokamono, 20, star, {0, 100});
    ASSERT_EQ(screens::StarVolume(star), 0);
    ASSERT_FALSE(gauge.IsFull());
    EXPECT_EQ(screens::FillWithStar(*odd, star, gauge), 0);

    // A throw-out shell without a tube rect.
    auto tube = std::make_unique<model::TSorbelTama>();
    tube->SetType(model::TTamaType::Uchidashi);
    tube->SetSize(3);
    model::SetWorkTama(tube.get());
    tube->layers.push_back(std::make_unique<model::TLayer>());
    tube->layers[0]->rings.push_back(std::make_unique<model::TSlot>());
    gauge.SetCapacity(1000);
    EXPECT_EQ(screens::FillWithStar(*tube, star, gauge), 0);
    EXPECT_EQ(stock.taken, 0);
}

}  // namespace
