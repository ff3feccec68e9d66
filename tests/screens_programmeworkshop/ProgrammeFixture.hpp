// The programme workshop on the test's own program folder (the generated pictures linked in from
// the build's program folder, interface sounds that tell their number), a user with an asset and
// the free-mode hub, the drag sprite recorded, and round shells to compose with.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFrame.hpp"
#include "screens/shared/HeldShell.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/model_bridge/BridgeFixtures.hpp"
#include "tests/screens_start/StartFixture.hpp"

namespace programme_test {

namespace fs = std::filesystem;

// A round 5 号 shell of one layer of twelve red-to-gold stars round the equator.
inline std::unique_ptr<model::TSorbelTama> RoundShell(const std::string& name) {
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->type = model::TTamaType::Warimono;
    shell->name = name;
    shell->size = 5;
    shell->wariyaku = shell->ageyaku = shell->tamakawa = shell->doukasen = 5;
    const size_t entry = bridgetest::AddEntry(
        *shell, bridgetest::MakeStar(1, model::TStarType::STAR_KAKEBOSHI, 5, {{1}, {8}}), 12);
    model::TSlot& ring = bridgetest::AddRing(*shell, bridgetest::AddLayer(*shell, 60), 0);
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        bridgetest::Place(*shell, ring, entry, static_cast<int32_t>(std::lround(80 * std::cos(a))),
                          static_cast<int32_t>(std::lround(80 * std::sin(a))));
    }
    return shell;
}

class ProgrammeTest : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        // The engine and the disc stay the build's; the pictures are linked in.
        setenv("LUMIVAR_PROGRAM_DIR", savedProgramDir_.c_str(), 1);
        MakeUser("taro");
        fs::create_directories(program_ / "data");
        fs::create_directory_symlink(platform::fs::ProgramFolder() / "data" / "BMP",
                                     program_ / "data" / "BMP");
        WriteInterfaceSounds(program_);
        model::LoadSoundEffects();
        model::SetGameMode(model::TGameMode::Free);
        screens::ResetWorkshopState();
        view = std::make_shared<model::RecordingDragSpriteView>();
        model::SetDragSpriteView(view);
        auto asset = std::make_unique<model::TAsset>();
        asset->LoadForMode();
        hub = std::make_unique<screens::TFormFree>(std::move(asset));
        hub->show();
        platform::forms::ClearRecordedFileDialogsForTest();
    }

    void TearDown() override {
        (void)screens::TakeHeldShell();
        if (screens::FormB1) delete screens::FormB1.data();
        if (screens::FormB0) delete screens::FormB0.data();
        hub.reset();
        QApplication::processEvents();
        screens::CurrentProgram.reset();
        model::ProgramSokoGlobal.reset();
        model::SetDragSpriteView(nullptr);
        screens::ResetWorkshopState();
        model::FreeSoundEffects();
        model::SetGameMode(model::TGameMode::Unloaded);
        StartTest::TearDown();
    }

    // Pending events, windows closed with WA_DeleteOnClose and deleteLater included.
    static void Settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The hub's programme-workshop hotspot.
    screens::TFormB1* OpenWorkshop() {
        hub->FormMouseMove({210, 250});
        hub->FormClick({210, 250});
        QApplication::processEvents();
        return screens::FormB1;
    }

    // A shell carried in from the palette and dropped on the chart at launch (x, t).
    static void Drop(screens::TFormB1* form, const std::string& name, int32_t x, int32_t t) {
        screens::CarryShell(RoundShell(name), QImage());
        const screens::ChartPixel at = form->Chart.PixelOf(x, t);
        QTest::mouseClick(form->imgProgram, Qt::LeftButton, {}, QPoint(at.x, at.y));
    }

    // The programme's launches as (x, time), in order.
    static std::vector<std::pair<int32_t, int32_t>> Launches(const model::TProgram& programme) {
        std::vector<std::pair<int32_t, int32_t>> launches;
        for (const auto& e : programme.entries) launches.emplace_back(e->x, e->time);
        return launches;
    }

    std::unique_ptr<screens::TFormFree> hub;
    std::shared_ptr<model::RecordingDragSpriteView> view;
};

}  // namespace programme_test
