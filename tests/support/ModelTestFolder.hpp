// A fresh program folder under the test's private home, and the model's globals reset around
// each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

class ModelFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model::ResetUserFolders();
        platform::dialog::ClearRecordedForTest();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        program_ = platform::fs::HomeFolder() / "program" /
                   (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(program_);
        std::filesystem::create_directories(program_);
    }
    void TearDown() override {
        model::ResetUserFolders();
        std::error_code ec;
        std::filesystem::permissions(program_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }

    // Sets up the common folders and the folders of `name` (answering the new-user question OK).
    void MakeUser(const std::string& name) {
        ASSERT_TRUE(model::SetupDataFolders(program_));
        model::UserName = name;
        ASSERT_TRUE(model::SetupUserFolders());
        platform::dialog::ClearRecordedForTest();
    }

    std::filesystem::path program_;
};
