// Key-launch services without an engine: fixed settings, a counting random generator, its own
// key-star table, and a record of what went up (rising or bursting in place) at which play time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "showscreens/keylaunchers/KeyLaunchServices.hpp"

namespace showscreens::test {

// A small key-star file: star i has kind `kinds[i]`, size class i mod 3 and one flame stage of
// colour i mod 6 (a spark stage for the kinds listed as sparks).
inline std::string KeyStarText(const std::vector<int>& kinds) {
    std::string t = std::to_string(kinds.size()) + "\n";
    for (size_t i = 0; i < kinds.size(); ++i) {
        t += "0 1 " + std::to_string(kinds[i]) + " 5 " + std::to_string(i % 3) + "\n";
    }
    for (size_t i = 0; i < kinds.size(); ++i) {
        t += std::to_string(i % 6) + " 1 5 0 5\n";
        for (int k = 1; k < 5; ++k) t += "999 999 0 0 0\n";
    }
    return t;
}

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class FakeKeyServices final : public KeyLaunchServices {
  public:
    struct Launch {
        bool burst;  // true: burst in place; false: rose from the mortar
        int32_t x;
        int32_t kind;   // the body's kind
        int32_t stars;  // the body's placements
        int32_t time;   // play time
        const tagSorbel* item;
    };

    FakeKeyServices() {
        settings["speed"] = 2000;
        settings["position_y_uchiage"] = 0;
        settings["position_z_uchiage"] = 0;
        stars.LoadAllFrom(Bytes(KeyStarText(std::vector<int>(16, 9))));
    }

    [[nodiscard]] int32_t Setting(const char* name) const override {
        const auto it = settings.find(name);
        return it == settings.end() ? 0 : it->second;
    }
    [[nodiscard]] int32_t Rand() override {
        state = state * 214013u + 2531011u;
        return static_cast<int32_t>((state >> 16) & 0x7FFF);
    }
    [[nodiscard]] KeyShellStatics Statics() override { return {}; }
    [[nodiscard]] KeyStarTable& Stars() override { return stars; }
    void LaunchItem(tagSorbel& item) override { Record(item, false); }
    void BurstNow(tagSorbel& item) override { Record(item, true); }
    [[nodiscard]] int32_t PlayTime() const override { return playTime; }
    [[nodiscard]] bool RecordsInUse(const void* begin, const void* end) const override {
        for (const void* p : inUse) {
            if (p >= begin && p < end) return true;
        }
        return false;
    }

    std::map<std::string, int32_t> settings;
    uint32_t state = 1;
    KeyStarTable stars;
    std::vector<Launch> launches;
    int32_t playTime = 0;
    std::vector<const void*> inUse;  // records stars still point at

  private:
    void Record(tagSorbel& item, bool burst) {
        const Hoshibako* body = item.pTama->pSorbeldama->pHoshibako;
        launches.push_back({burst, item.x, body->syurui, body->numberHoshi, playTime, &item});
    }
};

}  // namespace showscreens::test
