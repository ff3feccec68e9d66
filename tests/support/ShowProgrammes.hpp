// Show requests for the engine's own screens: entries of a few real shells each (so the scored
// kinds give real results and the shows burst), with authors, titles and music tracks. Every
// record is its own allocation, kept until the request is destroyed, as the main program does.
#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Text.hpp"
#include "tests/support/ShellTrees.hpp"

namespace showscreens::test {

class ShowProgrammes {
  public:
    struct EntrySpec {
        int shells = 2;      // launched 1 s apart from 0.5 s on
        std::string author;  // UTF-8
        std::string title;   // UTF-8
        int32_t music = 0;
        int32_t body = 32;  // round shell
    };

    ShowProgrammes(int32_t kind, const std::vector<EntrySpec>& entries) {
        entries_ = std::make_unique<ShowEntry[]>(entries.size());
        for (size_t e = 0; e < entries.size(); ++e) {
            const EntrySpec& spec = entries[e];
            ShowEntry& entry = entries_[e];
            auto& launches = launches_.emplace_back(
                std::make_unique<tagSorbel[]>(static_cast<size_t>(std::max(spec.shells, 1))));
            for (int s = 0; s < spec.shells; ++s) {
                launches[static_cast<size_t>(s)].x = (s % 3) * 200 - 200;
                launches[static_cast<size_t>(s)].time = 50 + s * 100;
                launches[static_cast<size_t>(s)].pTama = shells_.Add(spec.body, s % 4, (s + 1) % 4);
            }
            entry.numberLaunch = spec.shells;
            entry.pLaunch = launches.get();
            entry.music = spec.music;
            entry.author = Text(spec.author);
            entry.title = Text(spec.title);
            entry.result = -1;
        }
        request_.numberEntry = static_cast<int32_t>(entries.size());
        request_.pEntry = entries_.get();
        request_.kind = kind;
    }
    ShowProgrammes(const ShowProgrammes&) = delete;
    ShowProgrammes& operator=(const ShowProgrammes&) = delete;

    [[nodiscard]] ShowRequest* request() { return &request_; }
    [[nodiscard]] ShowEntry& entry(size_t i) { return entries_[i]; }

  private:
    // A Shift-JIS copy of the text that lives as long as the request.
    char* Text(const std::string& utf8) {
        if (utf8.empty()) return nullptr;
        const std::string cp932 = platform::text::ToCp932(utf8);
        auto& block = texts_.emplace_back(std::make_unique<char[]>(cp932.size() + 1));
        std::copy(cp932.begin(), cp932.end(), block.get());
        block[cp932.size()] = '\0';
        return block.get();
    }

    lumivar_test::ShellTrees shells_;
    std::vector<std::unique_ptr<tagSorbel[]>> launches_;
    std::vector<std::unique_ptr<char[]>> texts_;
    std::unique_ptr<ShowEntry[]> entries_;
    ShowRequest request_;
};

}  // namespace showscreens::test
