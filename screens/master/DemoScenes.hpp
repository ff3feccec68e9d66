// The scenes of the master's room, widget-free: which steps each scene has, which line the
// master says at a step, which animation he plays, and how many lanterns hang lit.
// Scenes: 1 the introduction (steps 1-2), 2 the verdict on the player's test shell (1-18),
// 3 the congratulation (1-3).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace screens::demo {

enum class TDemoScript {
    Talk,   // talking, looped until his line is said
    Angry,  // scolding
    Cheer,  // cheering; when it ends he holds frame kCheerRestFrame
    Cry,    // bursting into tears, once, with the balloon away
    Sob,    // sobbing while he says his line, after Cry
};

// The frame the cheering script leaves him in.
inline constexpr int32_t kCheerRestFrame = 7;
inline constexpr int32_t kLanterns = 3;
// Scene 2's step at which he cries.
inline constexpr int32_t kCryStep = 17;

[[nodiscard]] bool ValidStep(int32_t scene, int32_t step);
// The script ShowScene chooses (nullopt outside the valid steps).
[[nodiscard]] std::optional<TDemoScript> SceneScript(int32_t scene, int32_t step);
// The script NextStep chooses: the same, except that scene 2 chooses only up to step 17; past
// it he keeps the script he plays (nullopt).
[[nodiscard]] std::optional<TDemoScript> NextStepScript(int32_t scene, int32_t step);
// The animation script text (AnimeScript) over the pictures of "data\bmp\demo\".
[[nodiscard]] const std::string& ScriptText(TDemoScript script);
// Whether the script loops until his line is said (all but Cry).
[[nodiscard]] bool Loops(TDemoScript script);

// The master's line at a step (UTF-8), "#" replaced by `placeHolder`; empty outside.
[[nodiscard]] std::string Line(int32_t scene, int32_t step, std::string_view placeHolder);
// Lanterns hung lit: in scene 3 as many as the step, else none.
[[nodiscard]] int32_t LitLanterns(int32_t scene, int32_t step);

}  // namespace screens::demo
