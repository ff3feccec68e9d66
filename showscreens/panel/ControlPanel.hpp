// The engine's scene 110: the result screen of the scored show kinds 0-4 (each programme entry
// with its author's portrait, author, title and a score that counts up, and the buttons that step
// through the entries, start the show of one or end), and the in-show control panel of every
// other kind (the kind of show, the sky level with its preview film, for kinds 7 and above the
// night scene and the music, and the buttons back to the show or out of it). The panel draws on
// the work surface and wipes open onto the back buffer, and wipes shut before it leaves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"
#include "showscreens/panel/PanelLayout.hpp"
#include "showscreens/streams/StreamSurface.hpp"

namespace showscreens {

using platform::display::Rect;
using platform::display::Surface;

enum class ScoreState : int32_t { Blank = 0, Counting = 1, Final = 2 };
enum class WipeState : int32_t { Opening = 0, Open = 1, Closing = 2 };

struct PanelButton {
    int32_t code = 0;
    bool enabled = false;
    bool visible = false;
    bool lamp = false;  // the lamp blinks over it
    Rect rect{};        // screen
};

struct SkyLevelButton {
    int32_t value = 0;  // 0, 2, 4: sky levels 2, 1, 0
    bool lit = false;
    bool enabled = true;
    bool visible = true;
    Rect rect{};
};

struct BarArrow {
    int32_t direction = 0;  // 0 back, 1 on
    int32_t pressCounter = 0;
    bool enabled = false;
    bool visible = false;
    Rect rect{};
};

// One programme entry as the result screen presents it.
struct PanelEntry {
    bool seen = false;
    int32_t result = 0;  // held to 0-999 for the display
    std::string author;  // UTF-8, cut to 16 Shift-JIS bytes
    std::string title;   // likewise
    int32_t portrait = 0;
};

class ControlPanel {
  public:
    ControlPanel();
    ~ControlPanel();
    ControlPanel(const ControlPanel&) = delete;
    ControlPanel& operator=(const ControlPanel&) = delete;

    // The entry of scene 110 for `showKind`.
    void Open(int32_t showKind);
    // One frame, drawn over the scene.
    void Draw();
    // A left press and release in the engine's mouse coordinates.
    void MouseDown(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);
    // Every picture and the transition film.
    void ReleaseImages();

    [[nodiscard]] int32_t panelMode() const { return panelMode_; }
    [[nodiscard]] int32_t entryIndex() const { return entryIndex_; }
    [[nodiscard]] int32_t entryCount() const { return static_cast<int32_t>(entries_.size()); }
    [[nodiscard]] const PanelEntry& entry(int32_t i) const {
        return entries_[static_cast<size_t>(i)];
    }
    [[nodiscard]] ScoreState scoreState() const { return scoreState_; }
    // The score the panel shows now (held to 999).
    [[nodiscard]] int32_t shownScore() const { return shownScore_; }
    [[nodiscard]] WipeState wipeState() const { return wipeState_; }
    [[nodiscard]] int32_t wipeHeight() const { return wipeHeight_; }
    [[nodiscard]] const PanelButton& button(int32_t i) const {
        return buttons_[static_cast<size_t>(i)];
    }
    [[nodiscard]] const SkyLevelButton& skyButton(int32_t i) const {
        return skyButtons_[static_cast<size_t>(i)];
    }
    [[nodiscard]] const BarArrow& arrow(int32_t bar, int32_t i) const {
        return arrows_[static_cast<size_t>(bar * 2 + i)];
    }
    [[nodiscard]] int32_t pendingButton() const { return pendingButton_; }
    [[nodiscard]] int32_t previewState() const { return previewState_; }
    [[nodiscard]] int32_t previewFilm() const;
    [[nodiscard]] int32_t previewFrame() const;
    [[nodiscard]] const StreamSurface* stream() const { return stream_.get(); }
    [[nodiscard]] bool picturesLoaded() const { return pictures_.controlBase.surface != nullptr; }

  private:
    struct Picture {
        engine::SurfacePtr surface;
        Rect rect{};
        explicit operator bool() const { return surface != nullptr; }
    };
    struct Pictures {
        Picture scoreBase, scoreCondition, scoreEntry, scoreNumber, controlBase, controlMenu,
            controlView, bgBar, musicBar, barButton, dud, bigDud, ten, themeLamp;
        std::array<Picture, panel::kPreviewFilms> previews;
        std::array<Picture, panel::kLamps> lamps;
        std::vector<Picture> portraits;  // one per entry
    };

    void LayOut();
    void TakeEntries();
    void LoadPictures();
    void WritePanelColours();
    void ClearLeftColours();
    void RestoreStarColours();
    [[nodiscard]] bool ScoredKind() const { return panelMode_ >= 0 && panelMode_ <= 4; }
    [[nodiscard]] bool HasBars() const { return panelMode_ >= 7; }
    [[nodiscard]] PanelEntry* CurrentEntry();
    // The score of the current entry at the panel's opening: final when seen, else counting.
    void StartScore();
    // The score of the current entry counted up again (final at once for a result of 0).
    void StartCounting();
    void UpdateScore();
    void UpdateScoredButtons();

    void StepStream();
    void DrawEntryBox(Surface& work);
    void DrawMenuBox(Surface& work);
    void DrawBars(Surface& work);
    void DrawScore(Surface& work, int32_t x, int32_t y, bool bigDud);
    void DrawCaption(Surface& work, const PanelButton& b, const char* caption);
    void DrawWipe();
    void StepPreview();
    void StepPress();

    void ClickSkyButton(int32_t i);
    void ClickArrow(int32_t i);
    void StartTransitionFilm(int32_t fromLevel, int32_t toLevel);
    void RunButton(int32_t code);
    void Leave();
    void HideBoxes();
    void ShowBoxes();

    int32_t panelMode_ = 0;
    int32_t entryIndex_ = 0;
    std::vector<PanelEntry> entries_;
    bool takeEntries_ = true;  // at the first open and after sending the player back to the show

    Rect entryBox_{}, menuBox_{}, bgBar_{}, musicBar_{};
    bool entryBoxShown_ = false;
    bool barsShown_ = false;
    bool boxesHidden_ = false;
    std::array<PanelButton, 4> buttons_{};
    std::array<SkyLevelButton, 3> skyButtons_{};
    std::array<BarArrow, 4> arrows_{};  // background bar 0-1, music bar 2-3

    ScoreState scoreState_ = ScoreState::Blank;
    int32_t countFrame_ = 0;
    int32_t shownScore_ = 0;
    uint32_t frameCounter_ = 0;
    int32_t pendingButton_ = -1;  // index of the pressed button, -1 none
    int32_t pendingCountdown_ = 0;
    int32_t leaveCode_ = -1;  // the code whose action closes the panel
    // The stars' colours the display had when the panel opened.
    std::array<platform::display::Rgb, panel::kStarEntries> starColours_{};
    WipeState wipeState_ = WipeState::Opening;
    int32_t wipeCounter_ = 0;
    int32_t wipeHeight_ = 0;
    int32_t previewState_ = 0;
    int32_t previewCounter_ = 0;
    bool musicRestart_ = false;

    Pictures pictures_;
    std::unique_ptr<StreamSurface> stream_;
};

}  // namespace showscreens
