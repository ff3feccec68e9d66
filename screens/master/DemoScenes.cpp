/*
 * Answers what the master says, plays and lights for a scene number and a step counted from 1,
 * without touching widgets. ValidStep guards the lookups, taking the range of steps from the
 * length of the scene's line table. SceneScript and NextStepScript pick a TDemoScript, and
 * ScriptText turns that into the text an animation loads. The one lasting state is the set of
 * static script strings inside ScriptText.
 */
#include "screens/master/DemoScenes.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "screens/shared/CharacterData.hpp"

namespace screens::demo {
namespace {

// A script over `pictures` (names in "data\bmp\demo\" without ".bmp") with steps of
// (frame, ticks of 1/60 s).
std::string MakeScript(const std::vector<std::string>& pictures,
                       const std::vector<std::pair<int, int>>& steps) {
    // Each field closes with "/": the picture count, the paths, the step count, then the steps.
    // The sobbing script ends in "2/0,10/1,10/": two steps, ten ticks on each frame.
    std::string script = std::to_string(pictures.size()) + "/";
    for (const std::string& picture : pictures) script += "data\\bmp\\demo\\" + picture + ".bmp/";
    script += std::to_string(steps.size()) + "/";
    for (const auto& [frame, ticks] : steps) {
        script += std::to_string(frame) + "," + std::to_string(ticks) + "/";
    }
    return script;
}

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

std::span<const std::string_view> Table(int32_t scene) {
    switch (scene) {
        case 1:
            return SerifuDemoScene1;
        case 2:
            return SerifuDemoScene2;
        case 3:
            return SerifuDemoScene3;
        default:
            // An unknown scene has an empty table, so ValidStep refuses whatever step comes with
            // it.
            return {};
    }
}

}  // namespace

bool ValidStep(int32_t scene, int32_t step) {
    return step >= 1 && step <= static_cast<int32_t>(Table(scene).size());
}

std::optional<TDemoScript> SceneScript(int32_t scene, int32_t step) {
    if (!ValidStep(scene, step)) return std::nullopt;
    if (scene != 2) return TDemoScript::Talk;
    switch (step) {
        case 1:
        case 2:
            return TDemoScript::Cheer;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 15:
            return TDemoScript::Angry;
        case kCryStep:
            return TDemoScript::Cry;
        default:  // 10, 12-14, 16 and 18
            return TDemoScript::Talk;
    }
}

std::optional<TDemoScript> NextStepScript(int32_t scene, int32_t step) {
    // Step 18 is valid and has a line, yet gives nullopt here, so the sobbing that followed step
    // 17 goes on.
    if (scene == 2 && step > kCryStep) return std::nullopt;
    return SceneScript(scene, step);
}

const std::string& ScriptText(TDemoScript script) {
    // Talking: mouth shut, "a", "i", "e", then "a" again; 8 ticks each.
    static const std::string talk =
        "4/data\\bmp\\demo\\wl_0.bmp/data\\bmp\\demo\\wl_tlk_a.bmp/"
        "data\\bmp\\demo\\wl_tlk_i.bmp/data\\bmp\\demo\\wl_tlk_e.bmp/5/0,8/1,8/2,8/3,8/1,8/";
    // Frames run 0, 1, 2, 3, 2, 1 and loop back to 0, so neither end frame is shown twice in a
    // row.
    static const std::string angry =
        MakeScript(Numbered("wl_ang_", 4), {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {2, 8}, {1, 8}});
    static const std::string cheer = [] {
        std::vector<std::pair<int, int>> steps;
        for (int i = 0; i < 11; ++i) steps.emplace_back(i, 6);
        return MakeScript(Numbered("wl_cha_", 11), steps);
    }();
    // Six steps of 88 ticks in all, about 1.5 s, ending on a longer hold of frame 3.
    static const std::string cry =
        MakeScript({"wl_cry_0", "wl_cry_1", "wl_cry_2", "wl_cry_3"},
                   {{0, 12}, {1, 12}, {2, 12}, {3, 12}, {2, 10}, {3, 30}});
    // Frame numbers index this script's own list: frame 0 is wl_cry_4 and frame 1 is wl_cry_5.
    static const std::string sob = MakeScript({"wl_cry_4", "wl_cry_5"}, {{0, 10}, {1, 10}});
    switch (script) {
        case TDemoScript::Talk:
            return talk;
        case TDemoScript::Angry:
            return angry;
        case TDemoScript::Cheer:
            return cheer;
        case TDemoScript::Cry:
            return cry;
        case TDemoScript::Sob:
            return sob;
    }
    return talk;
}

bool Loops(TDemoScript script) { return script != TDemoScript::Cry; }

std::string Line(int32_t scene, int32_t step, std::string_view placeHolder) {
    if (!ValidStep(scene, step)) return {};
    // Steps count from 1 and the table from 0; ValidStep above keeps the index in range.
    const std::string_view line = Table(scene)[static_cast<size_t>(step - 1)];
    std::string text;
    for (const char c : line) {
        // "#" is ASCII and never a trail byte in UTF-8.
        if (c == '#') {
            text += placeHolder;
        } else {
            text += c;
        }
    }
    return text;
}

int32_t LitLanterns(int32_t scene, int32_t step) {
    // Scene 3 at step 2 gives min(2, 3) = 2 lanterns.
    return scene == 3 && ValidStep(scene, step) ? std::min(step, kLanterns) : 0;
}

}  // namespace screens::demo
