// The box a save shows when the file it writes cannot be written.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Dialog.hpp"

// Checks that `box` is that box with `text`: a read-only file is told with the information icon,
// any other failure with the error icon.
inline void ExpectSaveErrorBox(const platform::dialog::Request& box, const std::string& text,
                               platform::dialog::Icon icon = platform::dialog::Icon::Error) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, "書き込みエラー");
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, platform::dialog::Buttons::Ok);
}
