// The engine's per-frame trace (LUMIVAR_TRACE), read back by a test: a line a presented frame of
// "key=value" fields ("frame=12 scene=100 stars=40 ...").
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lumivar_test {

using TraceLine = std::map<std::string, long long>;

// Every line of the trace file; a word that is not key=value is a failure of the test.
inline std::vector<TraceLine> ReadTrace(const std::filesystem::path& file) {
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        TraceLine fields;
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            const size_t eq = word.find('=');
            if (eq == std::string::npos) {
                ADD_FAILURE() << "not key=value: " << word;
                continue;
            }
            fields[word.substr(0, eq)] = std::stoll(word.substr(eq + 1));
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

// Field `key` of a line; 0 when the line has none.
inline long long FieldOf(const TraceLine& line, const std::string& key) {
    const auto it = line.find(key);
    return it != line.end() ? it->second : 0;
}

}  // namespace lumivar_test
