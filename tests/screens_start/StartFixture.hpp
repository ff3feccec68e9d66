// A private program folder for each test, the application object, recorded sounds and dialogs,
// and the model's globals reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/common/SoundEffects.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "tests/support/ModelTestFolder.hpp"

// The application object the test main made.
inline QApplication& TestApplication() { return *qApp; }

class StartTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        // The program's start finds its folders through the platform: the test's own.
        const char* saved = std::getenv("LUMIVAR_PROGRAM_DIR");
        savedProgramDir_ = saved != nullptr ? saved : "";
        setenv("LUMIVAR_PROGRAM_DIR", program_.c_str(), 1);
        sounds_.clear();
        model::SetSoundEffectPlayer([this](std::span<const uint8_t> image) {
            // 44-byte header, then n × 2 bytes for sound n.
            sounds_.push_back(static_cast<int>((image.size() - 44) / 2));
        });
    }
    void TearDown() override {
        model::SetSoundEffectPlayer({});
        setenv("LUMIVAR_PROGRAM_DIR", savedProgramDir_.c_str(), 1);
        ModelFolderTest::TearDown();
    }

    std::string savedProgramDir_;
    std::vector<int> sounds_;
};

#include <fstream>

#include "tests/support/WavBuilder.hpp"

// Writes the twelve interface sounds into the test's program folder, sound n with n × 2 bytes of
// samples, so a played image tells its number.
inline void WriteInterfaceSounds(const std::filesystem::path& program) {
    const auto folder = program / "data" / "Se";
    std::filesystem::create_directories(folder);
    for (int n = 1; n <= 12; ++n) {
        const auto image = testwav::Wav({}, std::vector<uint8_t>(static_cast<size_t>(n) * 2, 0));
        std::ofstream out(folder / (std::string(model::SoundEffectNames[n]) + ".wav"),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
    }
}
