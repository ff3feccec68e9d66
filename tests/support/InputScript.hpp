// The scripted input of the engine's runs (LUMIVAR_INPUT_SCRIPT): a file of lines such as
// "frame 3 close" or "frame 20 key press VK_ESCAPE", counted in presented frames.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lumivar_test {

// The line that presses Esc in frame `frame`.
inline std::string EscAt(int frame) {
    return "frame " + std::to_string(frame) + " key press VK_ESCAPE\n";
}

// Writes `text` into `file` and makes it the script of the runs that follow.
inline void UseInputScript(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    setenv("LUMIVAR_INPUT_SCRIPT", file.c_str(), 1);
}

}  // namespace lumivar_test
