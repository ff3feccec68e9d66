// Test runs of the real engine library from a fresh start (see FreshRun.hpp), with a scratch
// folder for their scripted input (see InputScript.hpp), their captured frames (LUMIVAR_CAPTURE),
// their trace (LUMIVAR_TRACE) and copies of the engine's data; the folder and the variables go
// when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Messages.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/support/InputScript.hpp"

namespace lumivar_test {

class ScriptedRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StartFreshRun();
        // One folder a case: a parameterised case's name ("Case/2") makes no subfolder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        scratch = std::filesystem::temp_directory_path() /
                  ("lumivar_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        unsetenv("LUMIVAR_INPUT_SCRIPT");
        unsetenv("LUMIVAR_CAPTURE");
        unsetenv("LUMIVAR_CAPTURE_FRAMES");
        unsetenv("LUMIVAR_TRACE");
        platform::input::ResetMessagesForTest();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }

    // The input of the next runs, in the script's words (see InputScript.hpp).
    void Script(const std::string& text) { UseInputScript(scratch / "input.txt", text); }
    void ScriptEscAt(int frame) { Script(EscAt(frame)); }
    // The next runs capture the listed frames ("3,30") into scratch/`folder`, which is returned.
    std::filesystem::path Capture(const std::string& frames, const std::string& folder = "frames") {
        const std::filesystem::path into = scratch / folder;
        setenv("LUMIVAR_CAPTURE", into.c_str(), 1);
        setenv("LUMIVAR_CAPTURE_FRAMES", frames.c_str(), 1);
        return into;
    }

    // The next runs write their per-frame trace (see FrameTrace.hpp) to `file`.
    static void Trace(const std::filesystem::path& file) {
        setenv("LUMIVAR_TRACE", file.c_str(), 1);
    }

    // A fresh load of the library for one more show: no queued input, virtual time 0. Null, a
    // failure of the test, when the library or one of its exports is missing.
    static std::unique_ptr<EngineLibrary> FreshLoad() {
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtualTime(0);
        auto engine = std::make_unique<EngineLibrary>();
        EXPECT_TRUE(engine->loaded());
        EXPECT_TRUE(engine->complete());
        if (!engine->complete()) return nullptr;
        return engine;
    }

    // A copy of the program folder's engine data (settings files and the engine's pictures) in
    // scratch/program, for runs that change a file.
    std::filesystem::path CopyOfEngineData() {
        namespace fs = std::filesystem;
        const fs::path folder = scratch / "program";
        const fs::path program = platform::fs::ProgramFolder();
        fs::create_directories(folder / "data");
        fs::copy(program / "sys", folder / "sys", fs::copy_options::recursive);
        fs::copy(program / "data" / "sorb", folder / "data" / "sorb", fs::copy_options::recursive);
        return folder;
    }

    std::filesystem::path scratch;
};

}  // namespace lumivar_test
