// The hub of a fresh user in free mode with the build's generated star pictures and the packed-
// picture library beside the test's program, interface sounds recorded by number, a recording
// drag-sprite view, and helpers that click on the star workshop as the player would.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "model/pictures/DragSprite.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/starworkshop/GunpowderBox.hpp"
#include "screens/starworkshop/PowderSprite.hpp"
#include "screens/starworkshop/StarWorkshop.hpp"
#include "tests/screens_hub/HubFixture.hpp"

class StarWorkshopTest : public HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        const std::filesystem::path built = savedProgramDir_;
        ASSERT_FALSE(built.empty());
        std::filesystem::create_directories(program_ / "data");
        std::filesystem::create_directory_symlink(built / "data" / "BMP",
                                                  program_ / "data" / "BMP");
        std::filesystem::create_symlink(built / "Crateon.so", program_ / "Crateon.so");
        WriteInterfaceSounds(program_);
        model::LoadSoundEffects();
        view_ = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view_);
        sounds_.clear();
    }
    void TearDown() override {
        if (screens::FormC11) screens::FormC11->ClearModified();
        HubTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screens::SyncPowderSprite(nullptr);
        model::SetDragSpriteView(nullptr);
        model::FreeSoundEffects();
    }

    // Opens the star workshop on a new star of `kind`.
    screens::TFormC11* Open(uint8_t kind) {
        screens::NewStarKind = kind;
        hub_->OpenStarWorkshop();
        return screens::FormC11;
    }
    screens::TFormC11& Workshop() { return *screens::FormC11; }
    screens::TStarInProcess& Star() { return *Workshop().StarInProcess(); }
    screens::TPowderBox& Box() { return *screens::CurrentPowderBox(); }
    const model::TKayakuWork& Layer(int n) { return Star().Layers()[static_cast<size_t>(n - 1)]; }

    // A point of the image whose layer is n (the first found, scanning from the centre out).
    QPoint PointOn(int n) {
        const QPoint centre(screens::TFormC11::kImageEdge / 2, screens::TFormC11::kImageEdge / 2);
        for (int r = 0; r < screens::TFormC11::kImageEdge / 2; ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const QPoint p = centre + QPoint(dx, dy);
                    if (Star().LayerAt(p) == n) return p;
                }
            }
        }
        ADD_FAILURE() << "no point on layer " << n;
        return {};
    }
    // Where to click so that the dropper's tip (or, carrying nothing, the cursor) is at `p`.
    QPoint ClickFor(QPoint p) {
        const bool carrying = screens::CurrentPowderBox() && Box().IsCarrying();
        return carrying ? p - screens::kDropperTip : p;
    }

    // A single click at a point of the image, the click timer firing after it.
    void Click(QPoint at) {
        Press(at);
        Workshop().imgSagyojyoClick();
        ASSERT_TRUE(Workshop().Timer1->isActive());
        Workshop().Timer1Timer();
    }
    // A double click: the first click starts the timer, the second press is the double click, and
    // the timer fires after it.
    void DoubleClick(QPoint at) {
        Press(at);
        Workshop().imgSagyojyoClick();
        Press(at);
        Workshop().imgSagyojyoDblClick();
        Workshop().Timer1Timer();
    }
    void Press(QPoint at) {
        view_->cursor = Workshop().imgSagyojyo->mapToGlobal(at);
        Workshop().imgSagyojyoMouseDown(at);
    }
    // Picks a colour from the box, on the page that shows it.
    void PickPowder(int colour) {
        screens::FormC4->SetPage(colour >= 6 ? screens::TFormC4::kPageSpark
                                             : screens::TFormC4::kPageFlame);
        screens::FormC4->imgWhiteClick(colour);
    }
    // Puts a colour into layer n.
    void Put(int colour, int n) {
        PickPowder(colour);
        Click(ClickFor(PointOn(n)));
    }

    // The dropper is on the screen exactly when a powder is carried.
    void ExpectSpriteFollowsCarrying() {
        const bool carrying = screens::CurrentPowderBox() && Box().IsCarrying();
        EXPECT_EQ(model::IsDragActive(), carrying);
        EXPECT_EQ(screens::bMouseCaptured, carrying);
    }

    std::shared_ptr<model::RecordingDragSpriteView> view_;
};
