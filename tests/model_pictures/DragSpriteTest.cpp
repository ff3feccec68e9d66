#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/DragStar.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/WorkshopLink.hpp"
#include "platform/core/Fs.hpp"

namespace {

using Call = model::RecordingDragSpriteView::Call;

constexpr QRgb kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00,
               kYellow = 0xFFFFFF00;

// Rows of colours: '.' white, 'r' red, 'b' blue, 'y' yellow.
QImage Picture(std::initializer_list<const char*> rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(w, h, QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) {
            const char c = row[x];
            image.setPixel(x, y, c == 'r' ? kRed : c == 'b' ? kBlue : c == 'y' ? kYellow : kWhite);
        }
        ++y;
    }
    return image;
}

// A red ring with a white hole the corner fill cannot reach.
QImage Ring() { return Picture({".....", ".rrr.", ".r.r.", ".rrr.", "....."}); }

class DragSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view_ = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view_);
        model::WorkTamaSize.reset();
    }
    void TearDown() override {
        model::EndDragImage();
        model::SetDragSpriteView(nullptr);
        model::WorkTamaSize.reset();
    }

    std::shared_ptr<model::RecordingDragSpriteView> view_;
};

}  // namespace

TEST(DragSpritePictures, WhiteCornersShowTheScreenAndThePictureCoversIt) {
    const model::DragSpritePictures sprite = model::MakeDragSpritePictures(Ring());
    QImage screen(7, 7, QImage::Format_RGB32);
    screen.fill(kGreen);
    model::ComposeDragSprite(screen, QPoint(1, 1), sprite);

    EXPECT_EQ(screen.pixel(1, 1), kGreen);  // white corner region: the screen shows through
    EXPECT_EQ(screen.pixel(0, 0), kGreen);  // outside the sprite: untouched
    EXPECT_EQ(screen.pixel(2, 2), kRed);    // the picture
    EXPECT_EQ(screen.pixel(3, 3), kWhite);  // white enclosed by the picture is drawn
    EXPECT_EQ(screen.pixel(5, 5), kGreen);

    // The overlay shows the same thing with alpha.
    const QImage overlay = model::DragOverlayPicture(sprite);
    ASSERT_EQ(overlay.size(), QSize(5, 5));
    EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(overlay.pixel(4, 2)), 0);
    EXPECT_EQ(overlay.pixel(1, 1), kRed);
    EXPECT_EQ(overlay.pixel(2, 2), kWhite);
}

TEST(DragSpritePictures, ColouredCornersTintTheScreen) {
    // Yellow corners: AND with yellow takes the blue out of the screen under them.
    const model::DragSpritePictures sprite =
        model::MakeDragSpritePictures(Picture({"yyy", "yby", "yyy"}));
    QImage screen(3, 3, QImage::Format_RGB32);
    screen.fill(kWhite);
    model::ComposeDragSprite(screen, QPoint(0, 0), sprite);
    EXPECT_EQ(screen.pixel(0, 0), kYellow);
    EXPECT_EQ(screen.pixel(1, 1), kBlue);

    const QImage overlay = model::DragOverlayPicture(sprite);
    EXPECT_EQ(overlay.pixel(1, 1), kBlue);
    EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 0x80);
    EXPECT_EQ(overlay.pixel(0, 0) & 0xFFFFFF, kYellow & 0xFFFFFF);
}

TEST_F(DragSpriteTest, BeginMoveEndFollowTheCursorCentred) {
    view_->cursor = QPoint(100, 50);
    model::BeginDragImage(Picture({"..r..", ".rbr.", "....."}));  // 5 × 3
    ASSERT_TRUE(model::IsDragActive());
    EXPECT_EQ(view_->calls, std::vector<Call>{Call::SetSprite});
    EXPECT_FALSE(view_->visible);  // shown from the first move on
    EXPECT_EQ(view_->picture.size(), QSize(5, 3));

    view_->cursor = QPoint(10, 20);
    model::MoveDragImage();
    EXPECT_TRUE(view_->visible);
    EXPECT_EQ(view_->shownAt, QRect(8, 19, 5, 3));
    EXPECT_EQ(model::DragSpriteRect(), QRect(8, 19, 5, 3));
    EXPECT_EQ(model::DragLastCursor(), QPoint(10, 20));

    view_->cursor = QPoint(-3, 0);  // screens left of the primary one
    model::MoveDragImage();
    EXPECT_EQ(view_->shownAt, QRect(-5, -1, 5, 3));

    model::EndDragImage();
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_FALSE(view_->visible);
    EXPECT_TRUE(model::DragSpriteState().image.isNull());
    EXPECT_TRUE(model::DragSpriteRect().isNull());
    EXPECT_EQ(view_->calls, (std::vector<Call>{Call::SetSprite, Call::MoveSprite, Call::MoveSprite,
                                               Call::HideSprite}));
}

TEST_F(DragSpriteTest, NothingHappensWithoutADragOrWithoutAPicture) {
    model::MoveDragImage();
    model::EndDragImage();
    model::BeginDragImage(QImage());
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_TRUE(view_->calls.empty());

    model::BeginDragStar(nullptr);
    EXPECT_FALSE(model::IsDragActive());
}

TEST_F(DragSpriteTest, ASecondBeginReplacesThePictureOfTheRunningDrag) {
    model::BeginDragImage(Ring());
    model::MoveDragImage();
    model::BeginDragImage(Picture({"...", ".r.", "..."}));
    EXPECT_TRUE(model::IsDragActive());
    EXPECT_FALSE(view_->visible);
    EXPECT_EQ(view_->picture.size(), QSize(3, 3));
    EXPECT_EQ(model::DragSpriteState().mask.size(), QSize(3, 3));
}

TEST_F(DragSpriteTest, AStarIsCarriedAtItsSizeInTheOpenShellOrItsOwn) {
    model::TStar star;
    star.kind = model::TStarType::STAR_KAKEBOSHI;
    star.size = 10;
    star.frontPicture = Picture({"....", ".rr.", ".rr.", "...."});

    model::BeginDragStar(&star);  // no shell open: its own rect, 45
    ASSERT_TRUE(model::IsDragActive());
    EXPECT_EQ(model::DragSpriteState().image.size(), QSize(45, 45));
    model::EndDragImage();

    model::WorkTamaSize = 30;  // 掛星 of size 10 has no rect in a size-30 shell
    model::BeginDragStar(&star);
    EXPECT_FALSE(model::IsDragActive());

    star.kind = model::TStarType::STAR_KOWARI;  // 小割 of size 10 in a size-10 shell: 72 × 79
    model::WorkTamaSize = 10;
    model::BeginDragStar(&star);
    ASSERT_TRUE(model::IsDragActive());
    EXPECT_EQ(model::DragSpriteState().image.size(), QSize(72, 79));
    // Stretched: the middle is the star's red, the corners stay see-through.
    const QImage overlay = model::DragOverlayPicture(model::DragSpriteState());
    EXPECT_EQ(overlay.pixel(36, 40), kRed);
    EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 0);
}

TEST_F(DragSpriteTest, MouseOnImageUsesTheClientRect) {
    const QRect image(100, 200, 50, 40);  // client area on the screen
    struct Case {
        QPoint cursor;
        bool inside;
    };
    for (const Case c : {Case{{100, 200}, true}, Case{{149, 239}, true}, Case{{150, 220}, false},
                         Case{{120, 240}, false}, Case{{99, 220}, false}}) {
        view_->cursor = c.cursor;
        EXPECT_EQ(model::IsCapMouseOnImage(image), c.inside) << c.cursor.x() << "," << c.cursor.y();
    }
    model::SetDragSpriteView(nullptr);
    EXPECT_FALSE(model::IsCapMouseOnImage(image));
}

// The pictures the program carries, as generated into the program folder: a carried star, powder
// or lance shows only itself, never a black square around it.
TEST(DragSpritePictures, GeneratedCarriedPicturesLeaveTheScreenVisibleAroundThem) {
    const std::filesystem::path program = platform::fs::ProgramFolder();
    const char* const files[] = {
        "Default/GameStar/紅の掛星.BMP", "Default/GameStar/錦の小割.BMP",
        "data/BMP/Danmen/dra_1y.bmp",  // the one-layer yellow lance is drawn from its layer
        "data/BMP/Star/spo_r.bmp",       "data/BMP/Okuyuki/ora_r.bmp",
        "data/BMP/Okuyuki/oka_k.bmp",    "data/BMP/Danmen/dka_1r.bmp",
    };
    for (const char* file : files) {
        const QImage picture = model::LoadBmp(program / std::filesystem::u8path(file));
        ASSERT_FALSE(picture.isNull()) << file;
        // At its own size and stretched small, as a star is carried into a shell.
        for (const QSize size : {picture.size(), QSize(36, 36), QSize(18, 18)}) {
            const QImage shown =
                model::To24Bit(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QImage overlay = model::DragOverlayPicture(model::MakeDragSpritePictures(shown));
            ASSERT_EQ(overlay.size(), size) << file;
            const int w = size.width() - 1, h = size.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
                EXPECT_EQ(qAlpha(overlay.pixel(corner)), 0)
                    << file << " " << size.width() << " at " << corner.x() << "," << corner.y();
            }
        }
    }
}
