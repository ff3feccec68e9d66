// The free-mode hub of a user with a shell warehouse and a programme folder, interface sounds
// that tell their number, modal dialogs answered from the test, and shells built with placed
// stars so that the engine gets a record for each.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/programmes/ProgramSorbel.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "screens/hub/Hotspots.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "tests/model_bridge/BridgeFixtures.hpp"
#include "tests/screens_shellworkshops/WorkshopFixture.hpp"
#include "tests/support/ProgramSaveTime.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace warehouse_test {

namespace fs = std::filesystem;

class WarehouseTest : public workshop_test::WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        model::Asset->warehouse = std::make_unique<model::TSorbelSoko>();
        model::ProgramSokoGlobal.reset();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != hub.get() && w->isVisible()) w->close();
        }
        screens::CurrentProgram.reset();
        model::ProgramSokoGlobal.reset();
        WorkshopTest::TearDown();
    }

    model::TSorbelSoko& Soko() { return *model::Asset->warehouse; }

    // A shell of the type with one placed star; `lift` (0-9) tells it apart in the records.
    static std::unique_ptr<model::TSorbelTama> MakeShell(const std::string& name,
                                                         model::TTamaType type, int32_t lift = 5) {
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->SetType(type);
        shell->SetSize(type == model::TTamaType::Shikake ? 8 : 5);
        shell->name = name;
        shell->ageyaku = lift;
        const model::TStar star =
            bridgetest::MakeStar(1, model::TStarType::STAR_KAKEBOSHI, 5, {{1}, {8}});
        const size_t entry = bridgetest::AddEntry(*shell, star, 1);
        const size_t layer = bridgetest::AddLayer(*shell, 40);
        bridgetest::Place(*shell, bridgetest::AddRing(*shell, layer, 0), entry, 40, 0);
        return shell;
    }

    // Adds shells to the warehouse and writes them into the user's warehouse folder.
    model::TSokoSorbel* Store(std::unique_ptr<model::TSorbelTama> shell) {
        model::TSokoSorbel* entry = Soko().Add(std::move(shell));
        EXPECT_NE(entry, nullptr);
        if (entry != nullptr) (void)entry->SaveToFolder(model::FreeWarehouseFolder);
        return entry;
    }

    // A programme of one launch saved as `file` in the programme folder.
    static void SaveProgramme(const std::string& name, const std::string& file) {
        model::TProgram programme;
        programme.name = name;
        programme.musicIndex = 1;
        auto launch = std::make_unique<model::TProgramSorbel>();
        launch->shell = MakeShell("玉", model::TTamaType::Warimono);
        launch->x = 0;
        launch->time = 5;
        programme.AddEntry(std::move(launch));
        ASSERT_EQ(programme.SaveToFile(model::FreeProgramFolder / file),
                  model::WriteResult::Written);
    }

    // The file the programme "花火A" is listed from, and the file of its name spelt in another
    // case that may stand beside it.
    static constexpr const char* kListedFile = "花火A.prg";
    static constexpr const char* kOtherCaseFile = "花火A.PRG";

    // What can befall the file kListedFile, and the box that opening or launching "花火A" then
    // shows.
    struct ListedFileFault {
        const char* what;
        bool otherCaseBeside;  // kOtherCaseFile beside it, left out as the older one
        std::function<void()> damage;
        std::string said;
    };
    static std::vector<ListedFileFault> ListedFileFaults() {
        const std::filesystem::path file = model::FreeProgramFolder / kListedFile;
        const std::string gone = "プログラム「花火A」のファイル\n" + file.string() +
                                 "\nがありません。一覧を読んだ後で移されたか、削除されました。";
        const auto remove = [file] { std::filesystem::remove(file); };
        return {
            {"cut inside its launches", false,
             [file] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10); },
             "プログラム「花火A」を読み込めませんでした。"},
            {"removed after the warehouse listed it", false, remove, gone},
            {"removed, another case of its name beside it", true, remove, gone},
        };
    }
    // kListedFile saved whole, and for that fault kOtherCaseFile saved earlier beside it.
    static void SaveListedProgramme(const ListedFileFault& fault) {
        const std::filesystem::path otherCase = model::FreeProgramFolder / kOtherCaseFile;
        std::filesystem::remove(otherCase);
        SaveProgramme("花火A", kListedFile);
        if (!fault.otherCaseBeside) return;
        SaveProgramme("花火A", kOtherCaseFile);
        SetProgramSaveTime(otherCase, 1.0);
    }

    // Shows run through the real engine under the virtual clock and end by an Esc at `frame`.
    void ScriptShows(int frame) {
        scripted_.emplace(program_ / "input.txt", lumivar_test::EscAt(frame));
    }
    void EndScriptedShows() { scripted_.reset(); }

    // Runs `answer` on the next modal dialog once it is shown.
    static void WhenModal(std::function<void(QWidget*)> answer) {
        QTimer::singleShot(0, [answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                answer(modal);
            } else {
                WhenModal(answer);
            }
        });
    }

    // A click on the hub's hotspot of `code` (its rectangle's centre).
    void ClickHotspot(screens::HotspotCode code) {
        for (const screens::Hotspot& h : screens::kHotspots) {
            if (h.code != code) continue;
            const QPoint at((h.left + h.right) / 2, (h.top + h.bottom) / 2);
            hub->FormMouseMove(at);
            hub->FormClick(at);
        }
    }

    std::optional<lumivar_test::ScriptedShows> scripted_;
};

}  // namespace warehouse_test
