// The rise model and what it says about one shell: burst delay, burst score, appraisal.
#include <algorithm>
#include <cstdlib>

#include "gradex/BurstTables.hpp"
#include "gradex/Gradex.hpp"
#include "gradex/RiseTables.hpp"
#include "gradex/Tree.hpp"
#include "model/records/RecordCodes.hpp"

using namespace gradex;

namespace {

constexpr int32_t kFramesPerSecond = 15;
constexpr int32_t kDragPerMille = 40;     // speed lost per frame
constexpr int32_t kGravityPerFrame = 40;  // 1/100 scene unit per frame per frame

// Vertical speed at the burst (negative: still rising).
int32_t BurstSpeed(int32_t ageyaku, int32_t doukasen, int32_t row, int32_t sizeCode) {
    int32_t v = ((150 - LaunchSpeed(row, ageyaku)) * SizeSpeed(sizeCode) / 100) * 2;
    const int32_t frames = RiseFrames(sizeCode, doukasen);
    for (int32_t i = 1; i < frames; ++i) v = v + (-kDragPerMille * v / 1000) + kGravityPerFrame;
    return v;
}

// 0-40: how near the top of its flight the shell bursts (a fast fall can take it below 0).
int32_t Closeness(int32_t v, int32_t bodySyurui) {
    if (bodySyurui == records::kShellPokamono) {
        if (v <= -4000 || v >= 0) return 0;
        return 40 - (std::abs(v + 2000) * 40) / 2000;
    }
    if (v <= -1900 || v >= 1900) return 0;
    return 40 - (std::abs(v + 100) * 40) / 1800;
}

// The first launch of the first entry, or null.
const tagSorbel* FirstLaunch(const ShowRequest* request) {
    if (request == nullptr || request->pEntry == nullptr || request->numberEntry <= 0)
        return nullptr;
    const auto launches = Launches(request->pEntry);
    return launches.empty() ? nullptr : &launches.front();
}

}  // namespace

extern "C" {

int32_t GetScore(int32_t* base, int32_t* closeness, int32_t wariyaku, int32_t tamakawa,
                 int32_t ageyaku, int32_t doukasen, int32_t launchSpeedRow, int32_t sizeCode,
                 int32_t bodySyurui) {
    const int32_t v = BurstSpeed(ageyaku, doukasen, launchSpeedRow, sizeCode);
    const auto& power =
        bodySyurui == records::kShellPokamono ? BurstPowerTable33 : BurstPowerTable32;
    const int32_t score = power[SizeClass(sizeCode)][Slider(tamakawa)][Slider(wariyaku)];
    if (base != nullptr) *base = score;
    if (score == 0) {
        if (closeness != nullptr) *closeness = 0;
        return 0;
    }
    const int32_t near = Closeness(v, bodySyurui);
    // The sign of the reported closeness tells that the shell burst while still rising.
    if (closeness != nullptr) *closeness = v < 0 ? -near : near;
    return score + near;
}

int32_t GetExplosionTime(int32_t doukasen, int32_t sizeCode) {
    return RiseFrames(sizeCode, doukasen) * 1000 / kFramesPerSecond;
}

int32_t GetStarNumberScore(const tagSorbel* launch) {
    const int32_t placements = std::max(BodyOf(launch).numberHoshi, 0);
    return placements <= 50 ? placements - 50 : 0;
}

int32_t GetCommentNumber(const ShowRequest* request) {
    // A request without a launch or shell appraises an empty shell: too few stars (18).
    const tagSorbel* launch = FirstLaunch(request);
    const Hoshibako& body = BodyOf(launch);
    const Sorbeldama* shell = ShellOf(launch);
    int32_t base = 0;
    int32_t closeness = 0;
    (void)GetScore(&base, &closeness, body.wariyaku, body.tamakawa,
                   shell != nullptr ? shell->ageyaku : 0, body.doukasen, kLaunchSpeedRow, body.size,
                   records::kShellRound);
    if (GetStarNumberScore(launch) < 0) return 18;
    const int32_t m = std::abs(closeness);
    if (base + m >= 100) return 17;
    if (base + m >= 80) return 16;
    if (3 * m >= 2 * base) return CommentTable[Slider(body.tamakawa)][Slider(body.wariyaku)];
    const int32_t c = closeness;
    if (c > -10 && c <= 0) return 11;
    if (c > -30 && c <= -10) return 12;
    if (c >= 1 && c <= 20) return 15;
    if (c >= 21 && c <= 29) return 14;
    return 13;  // c >= 30 or c <= -30
}

}  // extern "C"
