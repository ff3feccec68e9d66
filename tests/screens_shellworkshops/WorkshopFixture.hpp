// A shell workshop on the test's own program folder (the generated pictures linked in from the
// build's program folder, interface sounds that tell their number), a user with an asset and the
// free-mode hub, the drag sprite recorded, and the process-wide workshop state reset around each
// test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/shellworkshops/ShellWorkshop.hpp"
#include "tests/support/ModelTestFolder.hpp"
#include "tests/support/WavBuilder.hpp"

namespace workshop_test {

namespace fs = std::filesystem;

// A star of a kind and size with two gunpowder layers.
inline model::TStar MakeStar(int32_t id, model::TStarType kind, int32_t size) {
    model::TStar star(id, kind, "星" + std::to_string(id));
    star.size = size;
    for (const int32_t colour : {1, 8})
        star.layers.push_back(model::TKayakuWork::Create(0, colour));
    return star;
}

// The stock as the shell model sees it, with every star put back counted.
class RecordingStock : public model::TShellAssetLink {
  public:
    int putBack = 0;
    int taken = 0;
    int limit = -1;  // stars the stock still gives; -1 without end

    std::unique_ptr<model::TStar> TakeStar(const model::TStar& star) override {
        if (limit == 0) return nullptr;
        if (limit > 0) --limit;
        ++taken;
        return std::make_unique<model::TStar>(star);
    }
    void PutBackStar(std::unique_ptr<model::TStar> star) override {
        if (star) ++putBack;
    }
    bool AllContestsDone() const override { return false; }
};

class WorkshopTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("職人");
        // The generated pictures, read through the packed-file library of the build.
        fs::create_directories(program_ / "data");
        fs::create_directory_symlink(platform::fs::ProgramFolder() / "data" / "BMP",
                                     program_ / "data" / "BMP");
        WriteInterfaceSounds();
        model::LoadSoundEffects();
        model::SetSoundEffectPlayer([this](std::span<const uint8_t> image) {
            sounds.push_back(static_cast<int>((image.size() - 44) / 2));
        });
        model::SetGameMode(model::TGameMode::Free);
        screens::ResetWorkshopState();
        model::ClearPlaceState();
        view = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view);
        hub = std::make_unique<screens::TFormFree>(std::make_unique<model::TAsset>());
        hub->show();
        model::SetShellAssetLink(&stock);
    }

    void TearDown() override {
        for (QWidget* window : screens::TShellWorkshop::OpenWorkshops()) delete window;
        hub.reset();
        QApplication::processEvents();
        model::HeldStar.reset();
        if (model::IsDragActive()) model::EndDragImage();
        model::SetDragSpriteView(nullptr);
        model::SetShellAssetLink(nullptr);
        model::ClearPlaceState();
        screens::ResetWorkshopState();
        model::SetSoundEffectPlayer({});
        model::FreeSoundEffects();
        model::SetGameMode(model::TGameMode::Unloaded);
        ModelFolderTest::TearDown();
    }

    // Sound n is n × 2 bytes of samples, so a played image tells its number.
    void WriteInterfaceSounds() {
        const fs::path folder = program_ / "data" / "Se";
        fs::create_directories(folder);
        for (int n = 1; n <= 12; ++n) {
            const auto image =
                testwav::Wav({}, std::vector<uint8_t>(static_cast<size_t>(n) * 2, 0));
            std::ofstream out(folder / (std::string(model::SoundEffectNames[n]) + ".wav"),
                              std::ios::binary);
            out.write(reinterpret_cast<const char*>(image.data()),
                      static_cast<std::streamsize>(image.size()));
        }
    }

    // Opens a workshop the way the hub does: owned by the hub, shown.
    template <class Form>
    Form* Open() {
        auto* form = new Form(hub.get());
        form->show();
        QApplication::processEvents();
        return form;
    }

    // The star the player carries in from the palette.
    static void Carry(const model::TStar& star) {
        screens::CarryStar(std::make_unique<model::TStar>(star));
    }

    // A click, or a double click, on the shell picture at a point of the picture.
    static void ClickShell(screens::TShellWorkshop* form, QPoint at) {
        QTest::mouseClick(form->imgSorbelTama, Qt::LeftButton, {}, at);
    }
    // A double click as the window system delivers it: a click, then a second press that comes
    // as a double click, and its release.
    static void DoubleClickShell(screens::TShellWorkshop* form, QPoint at) {
        QTest::mouseClick(form->imgSorbelTama, Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->imgSorbelTama, Qt::LeftButton, {}, at);
        QTest::mouseRelease(form->imgSorbelTama, Qt::LeftButton, {}, at);
    }
    // The picture point of a point relative to the shell's centre.
    static QPoint At(int x, int y) {
        return {screens::TShellPicture::kWidth / 2 + x, screens::TShellPicture::kHeight / 2 + y};
    }

    [[nodiscard]] int LastSound() const { return sounds.empty() ? 0 : sounds.back(); }

    std::unique_ptr<screens::TFormFree> hub;
    std::shared_ptr<model::RecordingDragSpriteView> view;
    RecordingStock stock;
    std::vector<int> sounds;
};

}  // namespace workshop_test
