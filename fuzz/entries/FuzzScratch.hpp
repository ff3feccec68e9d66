// What every entry shares: the scratch folder its input is written to, the Shift-JIS form of a
// path, and the per-input reset that keeps a run of millions of inputs from piling anything up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// HomeFolder()/fuzz, created by Prepare.
[[nodiscard]] const std::filesystem::path& ScratchFolder();

// Writes the bytes to ScratchFolder()/name and returns the path. A plain write, never flushed:
// the file only lives until the next input.
std::filesystem::path WriteScratch(std::string_view name, std::span<const uint8_t> data);

// The path as the engine and the packed-file library take it (Shift-JIS).
[[nodiscard]] std::string Cp932Path(const std::filesystem::path& path);

// Removes everything inside the folder (the folder stays).
void RemoveFolderContents(const std::filesystem::path& folder);

// Lives for one input: the main program's random source starts from the same seed for every
// input (so a finding replays the same way), and afterwards the message boxes answered headless
// are forgotten and their log removed.
class InputScope {
  public:
    InputScope();
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;
};

}  // namespace fuzz
