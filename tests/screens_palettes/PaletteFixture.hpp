// The palettes' and the star warehouse's tests: a user "taro" in free mode with an asset, recorded
// sounds and dialogs, a recording drag-sprite view, and every shared state of the workshops reset
// around each case.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "model/assets/Asset.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/EachStar.hpp"
#include "model/stars/Star.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"
#include "tests/screens_start/StartFixture.hpp"

namespace palette_test {

// A star of `kind` and `size` with one layer of `colour` per layer the kind carries, and small
// front and side pictures of its own (a red square on white).
inline std::unique_ptr<model::TStar> Star(int32_t id, model::TStarType kind, int32_t size,
                                          const std::string& name, int colour = 1) {
    auto star = std::make_unique<model::TStar>(id, kind, name);
    star->SetSize(size);
    const int layers = model::StarLayerCount(static_cast<int32_t>(kind));
    for (int i = 0; i < layers; ++i) star->layers.push_back(model::TKayakuWork::Create(0, colour));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) picture.setPixel(x, y, qRgb(200, 0, 0));
    star->frontPicture = picture;
    star->sidePicture = picture;
    return star;
}

class PaletteTest : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        WriteInterfaceSounds(program_);
        MakeUser("taro");
        model::SetGameMode(model::TGameMode::Free);
        model::LoadSoundEffects();
        asset_ = std::make_unique<model::TAsset>();
        view_ = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view_);
        platform::forms::ClearRecordedFileDialogsForTest();
        sounds_.clear();
    }
    void TearDown() override {
        if (model::IsDragActive()) model::EndDragImage();
        model::SetDragSpriteView(nullptr);
        model::HeldStar.reset();
        screens::SelectedStar.reset();
        screens::ShikakeAllStars = false;
        screens::PaletteLinks::Reset();
        screens::ResetWorkshopState();
        asset_.reset();
        model::FreeSoundEffects();
        model::SetGameMode(model::TGameMode::Unloaded);
        platform::forms::ClearRecordedFileDialogsForTest();
        StartTest::TearDown();
    }

    // Puts `count` of the star into the stock.
    void Stock(std::unique_ptr<model::TStar> star, int32_t count = 1) {
        ASSERT_TRUE(asset_->AddEachStar(std::make_unique<model::TEachStar>(*star, count)));
    }

    std::unique_ptr<model::TAsset> asset_;
    std::shared_ptr<model::RecordingDragSpriteView> view_;
};

}  // namespace palette_test
