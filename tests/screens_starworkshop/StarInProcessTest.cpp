// The star in progress without a workshop: where its parts lie, what a point hits, and how puts,
// takes and double-click fills change its layers. Pictures come from a source that draws plain
// shapes, so the tests know every pixel.
#include <gtest/gtest.h>

#include <QPainter>

#include "model/stars/Star.hpp"
#include "screens/starworkshop/PowderBox.hpp"
#include "screens/starworkshop/StarInProcess.hpp"

namespace {

using screens::TStarInProcess;

constexpr QSize kImage(330, 330);

// Every part a black rectangle of `size` on nothing else (the whole picture is its shape).
TStarInProcess::PictureSource Solid(QSize size) {
    return [size](int32_t, int32_t, int32_t) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return picture;
    };
}

TEST(StarInProcess, PartsAreCentredByTheFigureOfTheirKind) {
    struct Case {
        int kind;
        int part;
        QRect rect;  // in the 330 x 330 image
    };
    const std::vector<Case> cases = {
        {1, 1, QRect(QPoint(45, 45), QPoint(284, 284))},
        {1, 5, QRect(QPoint(134, 91), QPoint(194, 129))},
        {2, 6, QRect(QPoint(148, 94), QPoint(180, 120))},
        {4, 2, QRect(QPoint(59, 47), QPoint(259, 177))},  // above the figure's top
        {7, 3, QRect(QPoint(204, 135), QPoint(294, 184))},
        {11, 2, QRect(QPoint(102, 10), QPoint(201, 329))},  // a figure taller than the image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TStarInProcess star(c.kind, kImage, Solid(QSize(10, 10)));
        EXPECT_EQ(star.PartRect(c.part), c.rect);
    }
    // 蜂: the figure is the picture's own size.
    const TStarInProcess hachi(5, kImage, Solid(QSize(100, 60)));
    EXPECT_EQ(hachi.PartRect(1), QRect(115, 135, 100, 60));
}

TEST(StarInProcess, LayersAndCountsByKind) {
    for (int kind = 0; kind <= 13; ++kind) {
        const TStarInProcess star(kind, kImage, Solid(QSize(10, 10)));
        EXPECT_EQ(static_cast<int>(star.Layers().size()), screens::LayerCount(kind)) << kind;
        for (const auto& layer : star.Layers()) {
            EXPECT_EQ(layer.colour, 10);
            EXPECT_EQ(layer.state, screens::kLayerEmpty);
        }
    }
    EXPECT_EQ(screens::LayerCount(3), 0);
    EXPECT_EQ(screens::LayerCount(11), 3);
}

TEST(StarInProcess, AMaskReadOutsideItsPictureIsAMiss) {
    // Masks of 20 x 20 in rectangles of 240 x 240: only their own pixels can hit.
    const TStarInProcess star(1, kImage, Solid(QSize(20, 20)));
    const QPoint origin = star.PartRect(1).topLeft();
    EXPECT_TRUE(star.HitMask(origin + QPoint(5, 5), 1));
    EXPECT_FALSE(star.HitMask(origin + QPoint(100, 100), 1));
    EXPECT_FALSE(star.HitMask(origin - QPoint(1, 1), 1));
    EXPECT_EQ(star.LayerAt(origin + QPoint(100, 100)), 0);
    // Missing pictures: nothing is ever hit.
    const TStarInProcess lance(11, kImage, [](int32_t, int32_t, int32_t) { return QImage(); });
    EXPECT_EQ(lance.LayerAt(lance.PartRect(1).center()), 0);
    // A white mask pixel is no shape either.
    const TStarInProcess white(5, kImage, [](int32_t, int32_t, int32_t) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    });
    EXPECT_EQ(white.LayerAt(white.PartRect(1).center()), 0);
}

TEST(StarInProcess, AKindWithoutLayersHasNoLayerAnywhere) {
    for (int kind : {0, 3, 9, 10}) {
        const TStarInProcess star(kind, kImage, Solid(QSize(10, 10)));
        EXPECT_EQ(star.LayerAt(QPoint(165, 165)), -1) << kind;
    }
}

TEST(StarInProcess, NestedShapesHitTheInnermostLayerThatCoversThePoint) {
    // 分砲: the casing, then its left and right charges inside it.
    const TStarInProcess star(7, kImage, Solid(QSize(300, 177)));
    EXPECT_EQ(star.LayerAt(star.PartRect(2).center()), 2);
    EXPECT_EQ(star.LayerAt(star.PartRect(3).center()), 3);
    EXPECT_EQ(star.LayerAt(star.PartRect(1).topLeft() + QPoint(150, 10)), 1);
    EXPECT_EQ(star.LayerAt(QPoint(2, 2)), 0);
}

TEST(StarInProcess, SparkSlotsHoldTheFirstTwoSparkColoursInLayerOrder) {
    TStarInProcess star(1, kImage, Solid(QSize(10, 10)));
    const int colours[] = {1, 8, 8, 6, 7};
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(star.PutKayaku(n, model::TKayakuWork::Create(1, colours[n - 1])));
    }
    star.CheckSparkColours();
    EXPECT_EQ(star.SparkSlots(), (std::array<int32_t, 2>{8, 6}));
    (void)star.TakeKayaku(2);
    (void)star.TakeKayaku(3);
    star.CheckSparkColours();
    EXPECT_EQ(star.SparkSlots(), (std::array<int32_t, 2>{6, 7}));
}

TEST(StarInProcess, FillDefaultsMakesEmptyLayersBlankSparksAndThePriceFollows) {
    TStarInProcess star(4, kImage, Solid(QSize(10, 10)));
    ASSERT_TRUE(star.PutKayaku(1, model::TKayakuWork::Create(0, 1)));
    const screens::TPowderBox box;
    star.FillDefaults(box.Entry(screens::TPowderBox::kBlankSpark));
    model::TStar stored(1, model::TStarType::STAR_KOWARI, "x");
    stored.SetSize(8);
    star.CopyLayersTo(stored);
    ASSERT_EQ(stored.layers.size(), 2u);
    EXPECT_EQ(stored.layers[1].kind, 1);
    EXPECT_EQ(stored.layers[1].colour, 10);
    EXPECT_EQ(stored.price, stored.Price());
    EXPECT_GT(stored.price, 0);
}

TEST(PowderBox, PickingTogglesExchangesAndKeepsTheSparkLimit) {
    screens::TPowderBox box;
    const std::array<int32_t, 2> free{10, 10};
    const std::array<int32_t, 2> full{6, 8};
    using R = screens::TPowderBox::PickResult;
    EXPECT_EQ(box.Pick(1, false, 1, free), R::PickedUp);
    EXPECT_EQ(box.Pick(2, false, 1, free), R::PickedUp);  // exchanged
    EXPECT_EQ(box.CarriedColour(), 2);
    EXPECT_EQ(box.Pick(2, false, 1, free), R::PutBack);
    EXPECT_FALSE(box.IsCarrying());
    box.Take(4);
    EXPECT_EQ(box.Pick(1, false, 1, free), R::PutBackTaken);
    EXPECT_FALSE(box.IsCarrying());
    // The limit holds on the spark page for 掛星, 先割, 分砲 and ランス only.
    EXPECT_EQ(box.Pick(7, true, 2, full), R::Refused);
    EXPECT_EQ(box.Pick(7, true, 4, full), R::PickedUp);
    EXPECT_EQ(box.Pick(6, true, 1, full), R::PickedUp);
    EXPECT_EQ(box.Pick(9, true, 7, full), R::Refused);
    EXPECT_FALSE(box.IsCarrying());
}

}  // namespace
