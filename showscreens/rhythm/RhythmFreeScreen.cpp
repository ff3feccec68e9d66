// Free rhythm launching: the rhythm game's start menu with a night-scene choice, then launching
// to the music without limit or score until the track ends or a click ends it.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"
#include "showscreens/rhythm/RhythmLayout.hpp"
#include "showscreens/rhythm/RhythmScreen.hpp"

namespace showscreens {

namespace layout = rhythm_layout;

RhythmFreeScreen::RhythmFreeScreen()
    : RhythmFreeScreen(EngineKeyLaunchServices(), std::make_unique<engine::Joystick>()) {}

RhythmFreeScreen::RhythmFreeScreen(KeyLaunchServices& services,
                                   std::unique_ptr<engine::Joystick> joystick)
    : RhythmScreen(services, std::move(joystick), 1) {}

// Unlike the scored play, this starts no recording and touches no rank or high scores. The counter
// is set once to kFreeShells and stays there, since PlayLaunches(false) never takes a shell from
// it.
void RhythmFreeScreen::EnterPlay() {
    state_ = kPlay;
    engine::Globals().cursorSprite.Hide();
    engine::Music().SetStartDelay(kStartDelayFrames);
    engine::TheEngine().ChangeScene(engine::scene::kShow);
    finished_ = 0;
    inputOn_ = 1;
    playTime_ = 0;
    controller_.Reset();
    LoadPlayImages();
    engine::Values().BackgroundIndex = scene_.Scene();
    engine::SetSceneryBackground(scene_.Scene());
    remaining_.Set(kFreeShells);
    engine::Palettes().StopFade();
}

void RhythmFreeScreen::PlayMove() {
    UpdatePlayTime();
    CheckTrackEnd();
    // Button 0 means the end of the play, chosen by CheckTrackEnd or by a click in PlayMouse;
    // until it comes due, launching goes on.
    if (TakeDueButton() == 0) {
        FreePlayImages();
        engine::Music().Stop();
        // Undoes the night scene that EnterPlay put in both places, before the start menu opens.
        engine::Values().BackgroundIndex = 0;
        engine::SetSceneryBackground(0);
        EnterStartMenu();
        return;
    }
    PlayLaunches(false);
}

void RhythmFreeScreen::PlayMouse(int32_t /*x*/, int32_t /*y*/) { ChooseButton(0); }

void RhythmFreeScreen::PlayDraw() {
    if (track_.Position() >= 5) return;
    remaining_.Draw(layout::kFreeCounterX, layout::kFreeCounterY);
    // The equality holds only while a window is open and nothing was launched in it; a launch adds
    // its flag, so the second marker replaces the first.
    if (hitFlags_ == kInWindow) DrawKeyed(markers_[0], layout::kFreeMarkerX, layout::kFreeMarkerY);
    if ((hitFlags_ & kLaunchedInWindow) != 0) {
        DrawKeyed(markers_[1], layout::kFreeMarkerX, layout::kFreeMarkerY);
    }
}

}  // namespace showscreens
