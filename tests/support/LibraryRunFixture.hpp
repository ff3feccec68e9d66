// A scripted run of the real engine library (see ScriptedRun.hpp) in the program folder, as the
// main program runs a show.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Fs.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/EngineProbes.hpp"
#include "tests/support/ScriptedRun.hpp"

namespace lumivar_test {

class LibraryRunFixture : public ScriptedRunFixture {
  protected:
    void SetUp() override {
        ScriptedRunFixture::SetUp();
        inProgram.emplace(platform::fs::ProgramFolder());
        ASSERT_TRUE(inProgram->ok());
    }
    void TearDown() override {
        ScriptedRunFixture::TearDown();
        inProgram.reset();
    }

    std::optional<platform::fs::ScopedCurrentDirectory> inProgram;
};

}  // namespace lumivar_test
