// A fresh, empty folder under the test's home for each test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fs.hpp"

class FsTestFolder : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = platform::fs::HomeFolder() / "fs-test" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Read-only files left by a test are removable once the folder is writable.
        std::filesystem::remove_all(dir_, ec);
    }

    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

    static void Touch(const std::filesystem::path& p, std::string_view content = "x") {
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(platform::fs::WriteFileAtomic(
            p, {reinterpret_cast<const uint8_t*>(content.data()), content.size()}));
    }

    static std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

    // The names in a folder, sorted.
    static std::vector<std::string> Names(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path dir_;
};
