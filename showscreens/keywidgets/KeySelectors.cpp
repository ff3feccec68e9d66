/*
 * Steps through the music tracks and the night scenes, stopping at both ends instead of wrapping.
 * A track step selects the track in the engine's player at once, whereas a scene step only changes
 * the number that Scene() returns. Both steps return 1 when they moved and 0 at an end.
 */
#include "showscreens/keywidgets/KeySelectors.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/scenery/Scenery.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {
constexpr int32_t kTrackTextHeight = 18;
constexpr int32_t kSceneTextHeight = 20;
}  // namespace

TrackSelector::TrackSelector() { Apply(); }

int32_t TrackSelector::Limit() const {
    return list_ == 0 ? static_cast<int32_t>(TrackList0.size())
                      : static_cast<int32_t>(TrackList1.size());
}

int32_t TrackSelector::Track() const {
    const auto p = static_cast<size_t>(std::clamp(position_, 0, Limit() - 1));
    return list_ == 0 ? TrackList0[p] : TrackList1[p];
}

// Does not call Apply(), so the player keeps its track until the next step. Going from list 1 at
// position 20 to list 0 gives position 4, track 2.
void TrackSelector::SetList(int32_t list) {
    list_ = list == 0 ? 0 : 1;
    // A shorter list never leaves the position past its end.
    position_ = std::clamp(position_, 0, Limit() - 1);
}

void TrackSelector::Apply() const {
    engine::BgmPlayer& music = engine::Music();
    // The disc is looked for only while its kind is 0, before the track is selected.
    if (music.DiscKind() == 0) (void)music.DetectDisc();
    music.SelectTrack(Track());
}

int32_t TrackSelector::Next() {
    int32_t result = 1;
    if (++position_ >= Limit()) {
        // At the end the position is put back, and Apply() below still selects the same track
        // again.
        position_ = Limit() - 1;
        result = 0;
    }
    Apply();
    return result;
}

int32_t TrackSelector::Previous() {
    int32_t result = 1;
    if (--position_ < 0) {
        position_ = 0;
        result = 0;
    }
    Apply();
    return result;
}

void TrackSelector::Draw(int32_t x, int32_t y) const {
    // The title comes from the player, so it follows what was last selected there and not the list
    // position.
    DrawWidgetText(engine::Music().TrackTitle(), x, y + 1, kTrackTextHeight);
}

int32_t SceneSelector::Next() {
    if (scene_ + 1 > kLast) return 0;
    ++scene_;
    return 1;
}

int32_t SceneSelector::Previous() {
    if (scene_ - 1 < kFirst) return 0;
    --scene_;
    return 1;
}

void SceneSelector::Draw(int32_t x, int32_t y) const {
    DrawOpaque(picture_, x, y);
    DrawWidgetText(engine::Scenery::BackgroundName(scene_), x + 40, y + 29, kSceneTextHeight);
}

}  // namespace showscreens
