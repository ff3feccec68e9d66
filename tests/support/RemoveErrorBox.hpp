// The error box a delete shows when a file it must remove stays.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Dialog.hpp"

// Checks that `box` is that error box with `text`.
inline void ExpectRemoveErrorBox(const platform::dialog::Request& box, const std::string& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, "削除エラー");
    EXPECT_EQ(box.icon, platform::dialog::Icon::Error);
    EXPECT_EQ(box.buttons, platform::dialog::Buttons::Ok);
}
