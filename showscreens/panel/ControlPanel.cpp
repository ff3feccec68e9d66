// The panel's opening: layout, the entries of the request, pictures, colours and music.
#include "showscreens/panel/ControlPanel.hpp"

#include <algorithm>
#include <string>

#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/KeyedSurface.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/core/Text.hpp"
#include "showscreens/panel/PortraitIndex.hpp"
#include "showscreens/panel/ScoreCountCurve.hpp"

namespace showscreens {

using namespace panel;

namespace {

// Author and title show at most this many Shift-JIS bytes.
constexpr size_t kEntryTextBytes = 16;
constexpr int32_t kMaxShownScore = 999;

Rect At(int32_t x, int32_t y, int32_t w, int32_t h) { return Rect{x, y, x + w, y + h}; }

// A copy of a record's text cut at a character boundary, in UTF-8; the record stays as it is.
std::string EntryText(const char* cp932) {
    if (cp932 == nullptr) return {};
    // The cut comes before the conversion because the limit counts Shift-JIS bytes; the same text
    // may take more bytes in UTF-8.
    return platform::text::ToUtf8(platform::text::TruncateCp932(cp932, kEntryTextBytes));
}

}  // namespace

// Gives every box and button a rectangle before the first Open(), which lays them out again for
// its kind.
ControlPanel::ControlPanel() { LayOut(); }

ControlPanel::~ControlPanel() = default;

// Works from panelMode_, so that must be set first. The boxes and bars come before the buttons and
// arrows, which are placed relative to them. Lamps and press counters are cleared here, so a
// caller that needs lamps has to set them afterwards, as Open() does through StartScore().
void ControlPanel::LayOut() {
    entryBoxShown_ = ScoredKind();
    barsShown_ = HasBars();
    entryBox_ = At(kBoxX, kEntryBoxY, kBoxWidth, kEntryBoxHeight);
    menuBox_ = At(kBoxX, ScoredKind() ? kMenuBoxYScored : kMenuBoxY, kBoxWidth, kMenuBoxHeight);
    bgBar_ = At(kBoxX, kBackgroundBarY, kBoxWidth, kBarHeight);
    musicBar_ = At(kBoxX, kMusicBarY, kBoxWidth, kBarHeight);

    const auto specs = ButtonsForKind(panelMode_);
    for (size_t k = 0; k < buttons_.size(); ++k) {
        PanelButton& b = buttons_[k];
        b.code = specs[k].code;
        b.enabled = specs[k].enabled;
        b.visible = specs[k].visible;
        b.lamp = false;
        b.rect = At(menuBox_.left + kButtonX,
                    menuBox_.top + kButtonY0 + kButtonStepY * static_cast<int32_t>(k), kButtonWidth,
                    kButtonHeight);
    }
    for (size_t k = 0; k < skyButtons_.size(); ++k) {
        SkyLevelButton& b = skyButtons_[k];
        // The values run 0, 2, 4 and so on; Open() halves them again to find the lit button.
        b.value = 2 * static_cast<int32_t>(k);
        b.enabled = true;
        b.visible = true;
        b.rect = At(menuBox_.left + kSkyButtonX0 + kSkyButtonStepX * static_cast<int32_t>(k),
                    menuBox_.top + kSkyButtonY, kSkyButtonWidth, kSkyButtonHeight);
    }
    for (size_t i = 0; i < arrows_.size(); ++i) {
        BarArrow& a = arrows_[i];
        // Arrows 0 and 1 belong to the background bar, the later ones to the music bar. Within a
        // bar the even arrow has direction 0 and the odd one direction 1, one step further along.
        const Rect& bar = i < 2 ? bgBar_ : musicBar_;
        a.direction = static_cast<int32_t>(i % 2);
        a.pressCounter = 0;
        a.enabled = barsShown_;
        a.visible = barsShown_;
        a.rect = At(bar.left + kArrowX0 + kArrowStepX * a.direction, bar.top + kArrowY, kArrowWidth,
                    kArrowHeight);
    }
}

// Copies the request's entries into the panel. The built-in shows get one entry even without a
// request; in other modes no request means no entries.
void ControlPanel::TakeEntries() {
    const engine::EngineValues& v = engine::Values();
    const ShowRequest* request = v.showRequest;
    int32_t count = 0;
    if (v.RunMode == engine::run_mode::kBuiltinShows) {
        count = 1;
    } else if (request != nullptr) {
        count = request->numberEntry;
    }
    // The indicator has a cell for each entry the screen presents.
    count = std::clamp(count, 0, kMaxEntries);
    // The clamp has removed negative counts, so the cast cannot turn one into a huge size. Fresh
    // entries also drop what was seen before.
    entries_.assign(static_cast<size_t>(count), PanelEntry{});
    for (int32_t i = 0; i < count; ++i) {
        PanelEntry& entry = entries_[static_cast<size_t>(i)];
        // An entry without a source record keeps its default values but still counts as an entry.
        if (request == nullptr || request->pEntry == nullptr || i >= request->numberEntry) continue;
        const ShowEntry& source = request->pEntry[i];
        // Results are held to 0 to 999: -5 becomes 0, which StartScore() shows as a dud, and 1500
        // becomes 999.
        entry.result = std::clamp(source.result, 0, kMaxShownScore);
        entry.author = EntryText(source.author);
        entry.title = EntryText(source.title);
        // The portrait is looked up from the full author text, not from the shortened copy.
        entry.portrait = PortraitIndex(source.author != nullptr ? source.author : "");
    }
    entryIndex_ = 0;
}

// Returns null when there are no entries or the index is outside them. The pointer goes stale when
// TakeEntries() refills the list.
PanelEntry* ControlPanel::CurrentEntry() {
    if (entryIndex_ < 0 || entryIndex_ >= entryCount()) return nullptr;
    return &entries_[static_cast<size_t>(entryIndex_)];
}

// The order matters: the kind before the layout, the entries before the pictures (one portrait is
// loaded per entry), and the star colours saved before WritePanelColours() changes the palette.
void ControlPanel::Open(int32_t showKind) {
    engine::EngineValues& v = engine::Values();
    engine::Engine& e = engine::TheEngine();
    panelMode_ = showKind;
    LayOut();
    // The entries are taken once per request of this flag, so opening again without it keeps the
    // results already seen.
    if (takeEntries_) {
        TakeEntries();
        takeEntries_ = false;
    }
    LoadPictures();
    // The display's own palette is preferred as the source; the engine's copy serves when there is
    // no display.
    const platform::display::Palette& shown = e.display ? e.display->palette() : e.paletteEntries;
    std::copy_n(shown.begin() + panel::kFirstStarEntry, panel::kStarEntries, starColours_.begin());
    WritePanelColours();

    engine::BgmPlayer& music = engine::Music();
    music.SetBackgroundTrack(v.BackgroundIndex);
    music.QueueBackgroundTrack();
    if (e.simulation != nullptr) e.simulation->SetLauncherLooping(false);

    // Sky level 2 lights the button of value 0, level 1 that of value 2 and level 0 that of value
    // 4.
    for (SkyLevelButton& b : skyButtons_) b.lit = b.value / 2 == 2 - v.SkyLevel;
    pendingButton_ = -1;
    pendingCountdown_ = 0;
    leaveCode_ = -1;
    wipeState_ = WipeState::Opening;
    wipeCounter_ = 0;
    wipeHeight_ = 0;
    previewState_ = 0;
    previewCounter_ = 0;
    frameCounter_ = 0;
    musicRestart_ = false;
    boxesHidden_ = false;
    StartScore();
    // The panel is drawn afresh on an empty work surface.
    engine::Engine::FillSurface(e.workSurface.get(), 0);
}

// Shows the current entry, counting up only if it has not been seen. It must follow LayOut(),
// because UpdateScoredButtons() replaces the button states set there.
void ControlPanel::StartScore() {
    countFrame_ = 0;
    shownScore_ = 0;
    const PanelEntry* entry = CurrentEntry();
    // Kinds above 6 and an empty list show no score, and their buttons stay as laid out.
    if (panelMode_ > 6 || entry == nullptr) {
        scoreState_ = ScoreState::Blank;
        return;
    }
    scoreState_ = entry->seen ? ScoreState::Final : ScoreState::Counting;
    // A result of 0 has nothing to count: the dud mark shows at once.
    if (entry->result <= 0) scoreState_ = ScoreState::Final;
    if (scoreState_ == ScoreState::Final) {
        shownScore_ = entry->result;
        entries_[static_cast<size_t>(entryIndex_)].seen = true;
    }
    UpdateScoredButtons();
}

// Starts the count from 0 even for a seen entry, which is where it differs from StartScore().
void ControlPanel::StartCounting() {
    countFrame_ = 0;
    shownScore_ = 0;
    PanelEntry* entry = CurrentEntry();
    if (panelMode_ > 6 || entry == nullptr) {
        scoreState_ = ScoreState::Blank;
        return;
    }
    // A seen entry counts again but stays seen.
    scoreState_ = entry->result > 0 ? ScoreState::Counting : ScoreState::Final;
    if (scoreState_ == ScoreState::Final) entry->seen = true;
    UpdateScoredButtons();
}

// Advances the count by one frame per call and does nothing outside the Counting state. The
// buttons are not touched here; they follow at the next UpdateScoredButtons().
void ControlPanel::UpdateScore() {
    if (scoreState_ != ScoreState::Counting) return;
    PanelEntry* entry = CurrentEntry();
    if (entry == nullptr) return;
    shownScore_ = CountedScore(countFrame_, entry->result);
    ++countFrame_;
    if (shownScore_ >= entry->result) {
        // The curve may step past the result: if it gives 60 for a result of 57, 57 is shown and
        // the count ends.
        shownScore_ = entry->result;
        scoreState_ = ScoreState::Final;
        entry->seen = true;
    }
}

// Sets which of the four buttons work and lights exactly one: start during the count, next or
// previous while entries remain unseen, end once all are seen.
void ControlPanel::UpdateScoredButtons() {
    if (!ScoredKind()) return;
    const int32_t count = entryCount();
    const bool allSeen =
        std::all_of(entries_.begin(), entries_.end(), [](const PanelEntry& e) { return e.seen; });
    PanelButton& next = buttons_[0];
    PanelButton& previous = buttons_[1];
    PanelButton& start = buttons_[2];
    PanelButton& end = buttons_[3];
    next.enabled = entryIndex_ + 1 < count;
    previous.enabled = entryIndex_ > 0;
    // A single entry can be left at once; with several, each must have been seen first.
    end.enabled = allSeen || count <= 1;
    // All lamps go off first, so the one from the previous state does not stay lit.
    for (PanelButton& b : buttons_) b.lamp = false;
    if (scoreState_ == ScoreState::Counting) {
        // Otherwise, on the last of three entries with the first unseen, next is disabled and the
        // lamp goes to previous.
        start.lamp = true;
    } else if (!allSeen) {
        (next.enabled ? next : previous).lamp = true;
    } else {
        end.lamp = true;
    }
}

void ControlPanel::LoadPictures() {
    ReleaseImages();
    const engine::CrateonApi crateon = engine::ResolveCrateon(engine::Values().crateon);
    engine::SurfaceLoadReporter& reporter = engine::LoadReporter();
    const settings::EngineSettings& s = engine::Settings();
    const auto load = [&](Picture& p, const std::string& name) {
        p.surface = engine::LoadKeyedSurface(crateon, reporter, name, p.rect);
    };
    Pictures& p = pictures_;
    load(p.scoreBase, s.File("ScoreBase"));
    // There is one portrait per entry at the same index, so entries_ must be filled before this
    // runs.
    p.portraits.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        load(p.portraits[i], s.File("ScoreCharacter", entries_[i].portrait));
    }
    load(p.scoreCondition, s.File("ScoreCondition"));
    load(p.scoreEntry, s.File("ScoreEntry"));
    load(p.scoreNumber, s.File("ScoreNumber"));
    load(p.controlBase, s.File("ControlBase"));
    load(p.controlMenu, s.File("ControlMenu"));
    load(p.controlView, s.File("ControlView"));
    for (size_t i = 0; i < p.previews.size(); ++i) {
        load(p.previews[i], s.File("ControlPreview", static_cast<int>(i)));
    }
    for (size_t i = 0; i < p.lamps.size(); ++i) {
        load(p.lamps[i], s.File("ControlLamp", static_cast<int>(i)));
    }
    load(p.bgBar, s.File("BGBarBase"));
    load(p.musicBar, s.File("MusicBarBase"));
    load(p.barButton, s.File("BarButton"));
    load(p.dud, s.File("Fuhatu"));
    load(p.bigDud, s.File("FuhatuBig"));
    load(p.ten, s.File("CharTen"));
    load(p.themeLamp, settings::LookupSettingString("fn2_BGThemeLamp"));
}

void ControlPanel::WritePanelColours() {
    // The panel's pictures draw with entries 10-123, whose colours the menu box's picture
    // carries; the lamps are reset and their animation is off while the panel is open.
    engine::Engine& e = engine::TheEngine();
    const engine::CrateonApi crateon = engine::ResolveCrateon(engine::Values().crateon);
    // The picture's colours are read into a copy, so a failed load leaves the engine palette and
    // the display unchanged.
    platform::display::Palette colours = e.paletteEntries;
    if (engine::LoadPaletteFromBmp(crateon, colours, engine::Settings().File("ControlBase")) == 0) {
        return;
    }
    // The last entry is inclusive, hence the + 1: entries 10 to 123 make 114 colours, and those
    // outside keep their values.
    std::copy(colours.begin() + kFirstPanelEntry, colours.begin() + kLastPanelEntry + 1,
              e.paletteEntries.begin() + kFirstPanelEntry);
    // The same range goes to the display, so that it and the engine's copy agree.
    if (e.display) {
        e.display->SetPaletteEntries(
            kFirstPanelEntry,
            std::span(e.paletteEntries)
                .subspan(kFirstPanelEntry, kLastPanelEntry - kFirstPanelEntry + 1));
    }
}

void ControlPanel::ReleaseImages() {
    // A stream that is still open is closed before the pictures go, and the boxes are brought back
    // with it.
    if (stream_) {
        stream_.reset();
        ShowBoxes();
    }
    // Assigning an empty set drops every picture at once, including the portraits, so a new
    // picture member needs no line here.
    pictures_ = Pictures{};
}

}  // namespace showscreens
