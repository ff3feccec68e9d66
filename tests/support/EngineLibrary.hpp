// The real engine library, loaded through the platform loader from the program folder and run
// headless under the virtual clock with scripted input, as the main program runs a show.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Messages.hpp"
#include "tests/support/FreshRun.hpp"

namespace lumivar_test {

// Probe numbers of the library's test export.
namespace probe {
inline constexpr int32_t kShowKind = 4;
inline constexpr int32_t kRunMode = 5;
inline constexpr int32_t kScene = 8;
inline constexpr int32_t kLoadError = 10;
inline constexpr int32_t kPreviousScene = 11;
inline constexpr int32_t kFramesInShow = 12;
inline constexpr int32_t kLaunchesMade = 103;
inline constexpr int32_t kPanelMode = 3000;
inline constexpr int32_t kEntryIndex = 3001;
inline constexpr int32_t kEntryCount = 3002;
inline constexpr int32_t kScoreState = 3003;
inline constexpr int32_t kShownScore = 3004;
inline constexpr int32_t kWipeState = 3005;
inline constexpr int32_t kSeenEntries = 3006;
inline constexpr int32_t kPanelPictures = 3007;
inline constexpr int32_t kEventState = 3100;
inline constexpr int32_t kEndLogoCounter = 3101;
inline constexpr int32_t kSaverRunning = 3200;
inline constexpr int32_t kSaverIndex = 3201;
inline constexpr int32_t kSaverCount = 3202;
inline constexpr int32_t kSaverMessageLength = 3203;
inline constexpr int32_t kSkyLevel = 3300;
inline constexpr int32_t kBackgroundIndex = 3301;
inline constexpr int32_t kFramesInScene = 3302;
inline constexpr int32_t kLoopingLauncher = 3303;
}  // namespace probe

// The engine's exports resolved from one load of the library; a missing export stays null.
struct EngineLibrary {
    using SorbelMainFn = int32_t (*)(int32_t);
    using SetConfigurationFn = int32_t (*)(int32_t, int32_t, int32_t);
    using SetProgramFn = int32_t (*)(ShowRequest*);
    using ProbeFn = int32_t (*)(int32_t);

    // The test probe of a library loaded elsewhere (the program's own load of the engine).
    static ProbeFn ProbeOf(const platform::library::Library& engine) {
        return reinterpret_cast<ProbeFn>(engine.Symbol("LumivarEngineProbe"));
    }

    platform::library::Library library = platform::library::Library::Load("Sorb_Dll.dll");
    SorbelMainFn sorbelMain = reinterpret_cast<SorbelMainFn>(library.Symbol("SorbelMain"));
    SetConfigurationFn setConfiguration =
        reinterpret_cast<SetConfigurationFn>(library.Symbol("SetConfiguration"));
    SetProgramFn setProgram = reinterpret_cast<SetProgramFn>(library.Symbol("SetProgram"));
    ProbeFn probe = ProbeOf(library);

    [[nodiscard]] bool loaded() const { return library.loaded(); }
    [[nodiscard]] bool complete() const {
        return sorbelMain != nullptr && setConfiguration != nullptr && setProgram != nullptr &&
               probe != nullptr;
    }
    void Unload() {
        library.Unload();
        sorbelMain = nullptr;
        setConfiguration = nullptr;
        setProgram = nullptr;
        probe = nullptr;
    }
    // One show as the main program runs it: default qualities, the request, then the run mode.
    int32_t Run(int32_t runMode, ShowRequest* request) {
        (void)setConfiguration(0, 1, 0);
        if (request != nullptr) (void)setProgram(request);
        return sorbelMain(runMode);
    }
    [[nodiscard]] int32_t Probe(int32_t what) const { return probe(what); }
};

// A scratch folder with the scripted input of one run; the run starts at virtual time 0.
class LibraryRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivar_test::StartFreshRun();
        scratch = std::filesystem::temp_directory_path() /
                  ("lumivar_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        inProgram.emplace(platform::fs::ProgramFolder());
        ASSERT_TRUE(inProgram->ok());
    }
    void TearDown() override {
        unsetenv("LUMIVAR_INPUT_SCRIPT");
        unsetenv("LUMIVAR_CAPTURE");
        unsetenv("LUMIVAR_CAPTURE_FRAMES");
        platform::input::ResetMessagesForTest();
        inProgram.reset();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    void Script(const std::string& text) {
        const std::filesystem::path file = scratch / "input.txt";
        std::ofstream(file) << text;
        setenv("LUMIVAR_INPUT_SCRIPT", file.c_str(), 1);
    }
    void Capture(const std::string& frames) {
        setenv("LUMIVAR_CAPTURE", (scratch / "frames").c_str(), 1);
        setenv("LUMIVAR_CAPTURE_FRAMES", frames.c_str(), 1);
    }

    std::filesystem::path scratch;
    std::optional<platform::fs::ScopedCurrentDirectory> inProgram;
};

}  // namespace lumivar_test
