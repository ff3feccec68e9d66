// A user in game mode (so the star stock counts), a stock of three stars, a round shell open as
// WorkTama, the played sounds recorded by number, and the generated pictures, sounds and default
// files of the build's program folder seen from the test's own program folder.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/DragStar.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "tests/support/ModelTestFolder.hpp"

namespace tailtest {

namespace fs = std::filesystem;

// The build's program folder, where the generated files are.
inline fs::path BuiltProgramFolder() {
    const char* dir = std::getenv("LUMIVAR_PROGRAM_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

// Deletes the widgets still pending deletion (forms that closed themselves).
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace tailtest

class ScreensTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("弟子");
        // The user's program folder sees the generated pictures, sounds and default files of
        // the build; its own "data" folder keeps what a test launch cleans up private.
        const tailtest::fs::path built = tailtest::BuiltProgramFolder();
        ASSERT_FALSE(built.empty());
        tailtest::fs::create_directories(program_ / "data");
        for (const char* folder : {"data/BMP", "data/Se", "Default"}) {
            tailtest::fs::create_directory_symlink(built / folder, program_ / folder);
        }
        model::LoadSoundEffects();
        sounds_.clear();
        std::vector<std::vector<uint8_t>> images(13);
        for (int n = 1; n <= 12; ++n) {
            const auto file = model::PathIn(
                program_, "data\\Se\\" + std::string(model::SoundEffectNames[n]) + ".wav");
            if (auto bytes = platform::fs::ReadFile(file)) images[n] = std::move(*bytes);
        }
        model::SetSoundEffectPlayer([this, images](std::span<const uint8_t> image) {
            for (int n = 1; n <= 12; ++n) {
                if (std::equal(image.begin(), image.end(), images[n].begin(), images[n].end())) {
                    sounds_.push_back(n);
                    return;
                }
            }
            sounds_.push_back(-1);
        });
    }
    void TearDown() override {
        if (model::IsDragActive()) model::EndDragImage();
        model::HeldStar.reset();
        model::SetSoundEffectPlayer({});
        model::FreeSoundEffects();
        ModelFolderTest::TearDown();
    }

    std::vector<int> sounds_;
};

class TailStarTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        model::SetGameMode(model::TGameMode::Game);
        asset_ = std::make_unique<model::TAsset>(45000.0);
        // Stars of a size the open shell accepts, so they are drawn and carried.
        const model::SizeSet sizes = model::StarSizesFor(1, kShellSize);
        int32_t size = 0;
        while (size < 56 && !sizes.test(static_cast<size_t>(size))) ++size;
        starSize_ = size;
        a_ = MakeStar(11, "赤い星");
        b_ = MakeStar(12, "青い星");
        c_ = MakeStar(13, "金の星");
        for (const auto& [star, count] :
             {std::pair{a_.get(), 3}, std::pair{b_.get(), 2}, std::pair{c_.get(), 5}}) {
            ASSERT_TRUE(asset_->AddEachStar(std::make_unique<model::TEachStar>(*star, count)));
        }
        shell_ = std::make_unique<model::TSorbelTama>();
        shell_->SetType(model::TTamaType::Warimono);
        shell_->SetSize(kShellSize);
        model::SetWorkTama(shell_.get());
    }
    void TearDown() override {
        tailtest::FlushDeletes();
        ScreensTest::TearDown();
        if (model::WorkTama == shell_.get()) model::SetWorkTama(nullptr);
        shell_.reset();
        // Out of game mode first: the asset would write the user's files when it goes.
        model::SetGameMode(model::TGameMode::Free);
        asset_.reset();
        model::SetGameMode(model::TGameMode::Unloaded);
    }

    static constexpr int32_t kShellSize = 8;

    std::unique_ptr<model::TStar> MakeStar(int32_t id, const std::string& name) const {
        auto star = std::make_unique<model::TStar>(id, model::TStarType::STAR_KAKEBOSHI, name);
        star->SetSize(starSize_);
        for (const int colour : {1, 8, 4, 2, 6}) {
            star->layers.push_back(model::TKayakuWork::Create(0, colour));
        }
        return star;
    }
    // The stock's count of a star.
    [[nodiscard]] int32_t Stock(const model::TStar& star) const {
        const model::TEachStar* entry = asset_->FindEachStar(star);
        return entry ? entry->count : -1;
    }
    // The shell holds these stars as tail stars (taken out of the stock as a workshop would).
    void GiveTails(std::initializer_list<const model::TStar*> stars) {
        for (const model::TStar* star : stars) {
            auto taken = asset_->TakeStar(*star);
            ASSERT_NE(taken, nullptr);
            shell_->tailStars.push_back(std::move(taken));
        }
    }
    // The star-warehouse palette hands one star of the stock to the mouse.
    void HandOver(const model::TStar& star) {
        model::HeldStar = asset_->TakeStar(star);
        ASSERT_NE(model::HeldStar, nullptr);
        model::BeginDragStar(model::HeldStar.get());
    }

    std::unique_ptr<model::TAsset> asset_;
    std::unique_ptr<model::TSorbelTama> shell_;
    std::unique_ptr<model::TStar> a_, b_, c_;
    int32_t starSize_ = 0;
};
