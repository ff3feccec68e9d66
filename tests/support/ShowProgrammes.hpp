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
                launches[static_cast<size_t>(s)].pTama = Shell(spec.body, s);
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
    static constexpr int kStars = 24;

    // A Shift-JIS copy of the text that lives as long as the request.
    char* Text(const std::string& utf8) {
        if (utf8.empty()) return nullptr;
        const std::string cp932 = platform::text::ToCp932(utf8);
        auto& block = texts_.emplace_back(std::make_unique<char[]>(cp932.size() + 1));
        std::copy(cp932.begin(), cp932.end(), block.get());
        block[cp932.size()] = '\0';
        return block.get();
    }

    Sorbeldama* Shell(int32_t body, int colour) {
        auto& stages = stages_.emplace_back(std::make_unique<Kayaku[]>(kStagesPerStar));
        for (int k = 0; k < kStagesPerStar; ++k) stages[k] = {kNoStage, kNoStage, 0, 0, 0};
        stages[0] = {colour % 4, 1, 5, 0, 5};
        stages[1] = {(colour + 1) % 4, 1, 5, 0, 5};
        auto& star = stars_.emplace_back(std::make_unique<Hoshibako>());
        star->doukasen = 2;
        star->size = 2;
        star->syurui = 9;
        star->kayaku = stages.get();
        auto& places = placements_.emplace_back(std::make_unique<Sorbelhoshi[]>(kStars));
        auto& hiki = hiki_.emplace_back(std::make_unique<int32_t[]>(kStars));
        for (int j = 0; j < kStars; ++j) {
            const int32_t a = (j * 1000) / kStars - 500;
            places[j] = {{a, 1000 - 2 * std::abs(a), j % 2 == 0 ? 500 : -500}, 1000, 1, star.get()};
            hiki[j] = -1;
        }
        auto& shellBody = bodies_.emplace_back(std::make_unique<Hoshibako>());
        *shellBody =
            Hoshibako{0, 2, 5, body, &bodyStage_, 0, kStars, places.get(), 0, hiki.get(), 5, 5};
        auto& root = roots_.emplace_back(std::make_unique<Sorbelhoshi>());
        *root = {{0, -100, 0}, 0, 1, shellBody.get()};
        auto& shell = shells_.emplace_back(std::make_unique<Sorbeldama>());
        shell->pSorbeldama = root.get();
        shell->ageyaku = 5;
        shell->angle = 2;
        return shell.get();
    }

    Kayaku bodyStage_{0, kNoStage, 256, 0, 0};
    std::vector<std::unique_ptr<Kayaku[]>> stages_;
    std::vector<std::unique_ptr<Hoshibako>> stars_;
    std::vector<std::unique_ptr<Sorbelhoshi[]>> placements_;
    std::vector<std::unique_ptr<int32_t[]>> hiki_;
    std::vector<std::unique_ptr<Hoshibako>> bodies_;
    std::vector<std::unique_ptr<Sorbelhoshi>> roots_;
    std::vector<std::unique_ptr<Sorbeldama>> shells_;
    std::vector<std::unique_ptr<tagSorbel[]>> launches_;
    std::vector<std::unique_ptr<char[]>> texts_;
    std::unique_ptr<ShowEntry[]> entries_;
    ShowRequest request_;
};

}  // namespace showscreens::test
