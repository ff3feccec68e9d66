// The set-piece workshop's logic on a test program folder (the generated pictures linked in from
// the build, interface sounds that tell their number), a user with the free warehouse, and a
// screen that records what the workshop asks of it.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshop.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/screens_start/StartFixture.hpp"
#include "tests/support/ModelTestFolder.hpp"

namespace setpiece_test {

namespace fs = std::filesystem;
using namespace screens::setpiece;

// A lance star with one red layer.
inline std::unique_ptr<model::TStar> Lance(int32_t id = 1) {
    auto star = std::make_unique<model::TStar>(id, model::TStarType::STAR_LANCE, "ランス");
    star->SetSize(5);
    star->layers.push_back(model::TKayakuWork::Create(0, 1));
    return star;
}

// The screen around the workshop, recording. XOR lines toggle as on the screen.
class RecordingHost : public TShikakeHost {
  public:
    TShikakeWorkshop* workshop = nullptr;
    QPoint cursor{700, 500};
    std::vector<std::pair<QPoint, QPoint>> lines;  // drawn now
    int returned = 0;
    int hidden = 0, shownAgain = 0, closes = 0;
    bool enabled = true;
    bool launchThrows = false;
    std::vector<std::string> launchedNames;

    QPoint GridToScreen(QPoint grid) const override { return grid + QPoint(100, 50); }
    QPoint CursorPos() const override { return cursor; }
    void XorLine(QPoint a, QPoint b) override {
        auto same = [&](const auto& l) {
            return (l.first == a && l.second == b) || (l.first == b && l.second == a);
        };
        const auto it = std::find_if(lines.begin(), lines.end(), same);
        if (it != lines.end()) {
            lines.erase(it);
        } else {
            lines.emplace_back(a, b);
        }
    }
    void PaintImage() override {}
    void SyncControls() override {}
    void RefreshPalettes() override {}
    // The warehouse takes the star back and tells the workshop.
    void ReturnHeldStar() override {
        ++returned;
        model::HeldStar.reset();
        workshop->HeldStarChanged(nullptr);
    }
    void RepaintWarehouse() override {}
    void SetWorkshopEnabled(bool on) override { enabled = on; }
    void ShowWaitMessage(const std::string&) override {}
    void HideForShikakeTest() override { ++hidden; }
    void ShowAfterShikakeTest() override { ++shownAgain; }
    model::bridge::ShowOutcome LaunchShell(model::TShikakeSorbel& piece) override {
        launchedNames.push_back(piece.name);
        if (launchThrows) throw std::runtime_error("the engine went away");
        return model::bridge::ShowOutcome::Shown;
    }
    void CloseShikake() override {
        ++closes;
        (void)workshop->CheckSaveSorbel();
    }
    std::optional<fs::path> AskSavePath(const platform::forms::FileDialogRequest& r) override {
        return platform::forms::GetSaveFileName(nullptr, r);
    }
};

// The free mode on a test program folder (the generated pictures linked in, interface sounds
// that tell their number, recorded in `sounds`) with the user 花子, the set-piece model installed
// and the drag sprite drawn into `view`.
class SetPieceFolderTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("花子");
        fs::create_directories(program_ / "data");
        fs::create_directory_symlink(platform::fs::ProgramFolder() / "data" / "BMP",
                                     program_ / "data" / "BMP");
        WriteInterfaceSounds(program_);
        model::LoadSoundEffects();
        model::SetSoundEffectPlayer([this](std::span<const uint8_t> image) {
            sounds.push_back(static_cast<int>((image.size() - 44) / 2));
        });
        model::SetGameMode(model::TGameMode::Free);
        // As the program does at start: set pieces load, convert and rebuild their pictures.
        model::InstallSetPieceModel();
        screens::ResetWorkshopState();
        view = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view);
    }
    void TearDown() override {
        model::HeldStar.reset();
        if (model::IsDragActive()) model::EndDragImage();
        model::SetDragSpriteView(nullptr);
        screens::ResetWorkshopState();
        model::SetSoundEffectPlayer({});
        model::FreeSoundEffects();
        model::SetGameMode(model::TGameMode::Unloaded);
        ModelFolderTest::TearDown();
    }

    std::vector<int> sounds;
    std::shared_ptr<model::RecordingDragSpriteView> view;
};

class SetPieceTest : public SetPieceFolderTest {
  protected:
    void SetUp() override {
        SetPieceFolderTest::SetUp();
        asset = std::make_unique<model::TAsset>();
        asset->LoadForMode();
        platform::forms::ClearRecordedFileDialogsForTest();
        workshop = std::make_unique<TShikakeWorkshop>(host);
        host.workshop = workshop.get();
        workshop->MakeSorbel();
    }
    void TearDown() override {
        workshop.reset();
        asset.reset();
        platform::forms::ClearRecordedFileDialogsForTest();
        SetPieceFolderTest::TearDown();
    }

    // The mouse moves to the grid point, then the left button clicks there.
    void ClickAt(QPoint p) {
        workshop->LargeImageMouseMove(p);
        workshop->LargeImageClick();
    }
    void RightAt(QPoint p) {
        workshop->LargeImageMouseMove(p);
        workshop->LargeImageRightDown();
    }
    // The warehouse hands the player a star.
    void TakeStar() {
        model::HeldStar = Lance();
        workshop->HeldStarChanged(model::HeldStar.get());
    }
    // Three stars in a chain from the grid's left to its right, the star handed back after.
    void ThreeInAChain() {
        TakeStar();
        for (const QPoint p : kChain) ClickAt(p);
        RightAt({10, 10});
        RightAt({10, 10});
    }
    model::TShikakeSorbelWork& Work() { return *workshop->Work(); }
    [[nodiscard]] int LastSound() const { return sounds.empty() ? 0 : sounds.back(); }

    // Grid points 120 apart across the default view (model x = grid x × 640 / 386).
    static constexpr QPoint kChain[3] = {{40, 140}, {160, 140}, {280, 140}};

    std::unique_ptr<model::TAsset> asset;
    RecordingHost host;
    std::unique_ptr<TShikakeWorkshop> workshop;
};

}  // namespace setpiece_test
