/*
 * Reads generated files from the program folder and cuts their bytes into lines or fields, which
 * checks count against what the game's reader took.
 */
#include "tests/assetgen_datafiles/DataFileText.hpp"

#include "platform/core/Fs.hpp"

namespace datafiles {

std::optional<std::vector<uint8_t>> ReadProgramFile(std::string_view windowsPath) {
    return platform::fs::ReadFile(
        platform::fs::Resolve(std::string(windowsPath), platform::fs::ProgramFolder()));
}

bool ProgramFileExists(std::string_view windowsPath) {
    // With an error code the query does not throw; a missing path or a folder gives false.
    std::error_code ec;
    return std::filesystem::is_regular_file(
        platform::fs::Resolve(std::string(windowsPath), platform::fs::ProgramFolder()), ec);
}

std::vector<std::string> TextLines(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one step past the end so that a last line without a break is stored too. Empty input
    // therefore gives one empty line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // For "a\r\nb\n" the loop stores a, b and an empty line; this drops the last.
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) lines.pop_back();
    return lines;
}

std::vector<std::string> TextFields(std::span<const uint8_t> bytes) {
    std::vector<std::string> fields;
    std::string field;
    for (const uint8_t b : bytes) {
        // Control bytes, zero included, separate fields as well; bytes from 0x80 up are unsigned
        // here and stay in the field.
        if (b <= ' ') {
            if (!field.empty()) fields.push_back(std::move(field));
            field.clear();
        } else {
            field.push_back(static_cast<char>(b));
        }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    return fields;
}

std::string Mismatch(std::string_view what, size_t read, size_t there) {
    return std::string(what) + ": " + std::to_string(read) + " read of " + std::to_string(there) +
           "\n";
}

}  // namespace datafiles
