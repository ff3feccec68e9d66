// The four scripted scenes that play without the player: the story message (scene 144), the
// ending (160), the master's closing words with the airship (the demo, 161) and the staff roll
// (162). Each has an entry that loads its pictures and palettes, a per-frame step driven by the
// scene's ticks (15 a second of the engine clock) and frames (the engine's frames-in-scene), and
// an exit that releases the pictures. The ending runs on into the demo, the demo into the staff
// roll, and the staff roll and the story message end the engine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"

namespace showscreens {

using platform::display::Palette;
using platform::display::Rect;
using platform::display::Surface;

// The demo's text: 8 lines of 25 two-byte cells (one double-byte character or two blanks).
inline constexpr int32_t kDemoLines = 8;
inline constexpr int32_t kDemoCells = 25;
// The staff roll's last state, in which a key or its timer ends the engine.
inline constexpr int32_t kStaffRollLastState = 18;

class EventScenes {
  public:
    EventScenes();
    ~EventScenes();
    EventScenes(const EventScenes&) = delete;
    EventScenes& operator=(const EventScenes&) = delete;

    void StartStoryMessage();
    void DrawStoryMessage(uint32_t start);
    // The story message's scene timing; its timeline runs in DrawStoryMessage.
    void StoryMessageTimer(uint32_t start);
    void EndStoryMessage();

    void StartEnding();
    void DrawEnding(uint32_t start);
    void EndEnding();

    void StartDemo();
    void DrawDemo(uint32_t start);
    void EndDemo();

    void StartStaffRoll();
    void DrawStaffRoll(uint32_t start);
    void EndStaffRoll();
    // The staff strip for the right of the screen; null while no staff roll runs.
    [[nodiscard]] const Surface* StaffStrip() const { return strip_.get(); }

    [[nodiscard]] int32_t state() const { return state_; }
    [[nodiscard]] int32_t endLogoCounter() const { return endLogoCounter_; }
    [[nodiscard]] const Palette& scenePalette() const { return scenePalette_; }
    // The demo's text surface (tests look at what was typed).
    [[nodiscard]] const Surface* demoText() const { return demoText_.get(); }
    // Whether the staff picture carries a caption (the second entry's author).
    [[nodiscard]] bool staffCaptioned() const { return staffCaptioned_; }

    // Scene ticks since `start`: 15 a second of the engine clock.
    [[nodiscard]] static int32_t Ticks(uint32_t start);
    // The demo's text cells of line `line` (UTF-8; two blanks for an empty cell).
    [[nodiscard]] static std::array<std::string, kDemoCells> DemoLineCells(int32_t line);

  private:
    struct Picture {
        engine::SurfacePtr surface;
        Rect rect{};
        [[nodiscard]] const Surface* get() const { return surface.get(); }
    };

    // Loads a scene picture (colour key 0; a missing one ends the engine), its name taken from
    // the CD directory of the event scenes unless `asNamed`.
    static Picture Load(const std::string& name, bool asNamed = false);
    // The colour table of a scene picture into `palette` (the CD directory as with Load).
    static void ReadPalette(Palette& palette, const std::string& name);

    void DrawStoryPanel(int32_t panel, int32_t level, int32_t steps);
    void DrawEndingCraftsmen(Surface& back, int32_t t);
    void DrawEndingRival(Surface& back, int32_t t);
    void DrawDemoText(int32_t f);
    void DrawDemoAirship(Surface& back, int32_t f);
    // The demo's schedule step due in frame f, before or after the frame's pictures, if any.
    void RunDemoStep(int32_t f, bool afterPictures);
    void RenderStaffCaption();
    void DrawStaffStrip(int32_t f);
    void RunStaffRollSchedule(int32_t f);
    // The action of the staff roll's schedule step `index` (0 to its last step).
    void RunStaffRollStep(int32_t index);
    void DrawStaffHighlight();
    void StartStaffRollProgramme(int32_t k);
    void SwitchStaffRollBackground(int32_t background);
    void ReleaseAll();

    uint32_t staffStart_ = 0;
    int32_t endLogoStarted_ = 0;
    int32_t endLogoCounter_ = 0;
    int32_t state_ = 0;
    int32_t demoFadeFrames_ = 0;  // frames since the demo's fade to black began
    Palette endLogoPalette_{};
    Palette scenePalette_{};

    std::array<Picture, 4> storyPanels_;
    Picture ending_, rival_;
    std::array<Picture, 8> craftsmen_;
    std::array<Picture, 3> sunrise_;
    std::array<Picture, 2> kusudama_;
    Picture master_, mouth_, balloon_, airship_, airLights_;
    engine::SurfacePtr demoText_;
    Picture staff_, rollBack_, endLogo_;
    std::array<Picture, 2> rollEnds_;
    std::array<Picture, 4> highlights_;
    engine::SurfacePtr strip_;
    bool staffCaptioned_ = false;
};

}  // namespace showscreens
