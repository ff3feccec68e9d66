// Scene 161: the master speaks his closing words in a balloon while the airship crosses the sky
// over the demo list's fireworks; then the screen fades to black and the staff roll follows.
#include <algorithm>
#include <array>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/scenes/EventScenes.hpp"

namespace showscreens {

namespace {

// The demo's text, in two-byte cells (a double-byte character or two blanks).
constexpr const char* kDemoText[kDemoLines] = {
    "  素晴らしい花火だった・・・・。これでお前は世界一",
    "の花火職人だ。もうワシの言うことは何もない。これか",
    "らも花火の心を忘れないように、新しい時代をつくって",
    "いってくれ。                                      ",
    "  お前にまぼろしの花火、５尺玉の玉皮をさずけよう。",
    "フリーモードで作れるようになっているだろう。いまだ",
    "かつて、誰も打ち上げたことのない花火だ。お前ならき",
    "っと打ち上げることができるだろう。                ",
};

constexpr int32_t kFirstSceneEntry = 80;
constexpr int32_t kSceneEntryEnd = 127;
constexpr uint32_t kWholePalette = 0u | (256u << 16);
constexpr uint32_t kSceneRange = uint32_t{kFirstSceneEntry} | (uint32_t{kSceneEntryEnd} << 16);
constexpr int32_t kFadeSteps = 32;
constexpr int32_t kMasterX = 490, kMasterY = 120;
constexpr int32_t kMouthCell = 150;
constexpr int32_t kBalloonX = 8, kBalloonY = 324, kBalloonMiddle = 380;
constexpr int32_t kTextWidth = 520, kTextHeight = 200;
constexpr int32_t kCellWidth = 20, kLineHeight = 25, kTextFontHeight = 20;
constexpr Rect kTextClip{14, 330, 514, 430};
constexpr int32_t kAirshipY = 80, kAirshipStartX = -216;
constexpr int32_t kLightCell = 3;

// The demo's timeline in scene frames.
constexpr int32_t kMasterFrame = 40;        // the master stands at the right from here
constexpr int32_t kBalloonFrame = 90;       // his balloon opens from its middle row ...
constexpr int32_t kBalloonOpenFrames = 14;  // ... over this many frames
constexpr int32_t kTalkFrame = 120;         // the text types and the mouth moves from here
constexpr int32_t kMouthEndFrame = 480;     // the mouth stops
constexpr int32_t kTextEndFrame = 520;      // the text is all typed; it stands high
constexpr int32_t kTextScrollFrame = 270;   // the text rises a pixel every two frames
constexpr int32_t kTextStandY = 205;        // the text's top once it is all typed
constexpr int32_t kFramesPerCell = 2;       // one cell typed every other frame
constexpr int32_t kFadeOutFrames = 36;      // from the fade to black to the staff roll

// The demo's schedule: the scene's state is the number of the step it waits in; a step waits for
// its scene frame, then does its action and the next step begins, at most one step in each half
// of a frame (before the pictures and after them). Past the last step the fade to black runs
// kFadeOutFrames frames and the staff roll follows.
enum class DemoAction : uint8_t {
    FadeIn,        // the whole palette fades in
    MasterComes,   // the master's entries go black and the palette animation runs
    MasterFadeIn,  // the master's entries fade in
    LaunchesEnd,   // nothing more is launched
    FadeOut,       // the whole palette fades to black and the animation stops
};
struct DemoStep {
    DemoAction action;
    int32_t frame;       // the scene frame from which the action runs
    bool afterPictures;  // looked at after the frame's pictures, not before them
};

constexpr std::array<DemoStep, 5> kDemoSteps = {{
    {DemoAction::FadeIn, 8, false},
    {DemoAction::MasterComes, kMasterFrame, false},
    {DemoAction::MasterFadeIn, 51, false},
    {DemoAction::LaunchesEnd, 521, true},
    {DemoAction::FadeOut, 571, true},
}};
constexpr int32_t kDemoOver = static_cast<int32_t>(kDemoSteps.size());

}  // namespace

std::array<std::string, kDemoCells> EventScenes::DemoLineCells(int32_t line) {
    std::array<std::string, kDemoCells> cells{};
    if (line < 0 || line >= kDemoLines) return cells;
    const std::string_view text = kDemoText[line];
    size_t at = 0;
    for (std::string& cell : cells) {
        if (at >= text.size()) {
            cell = "  ";
            continue;
        }
        if (text[at] == ' ') {
            cell = "  ";
            at += 2;
            continue;
        }
        // One UTF-8 character.
        const auto lead = static_cast<uint8_t>(text[at]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        cell = std::string(text.substr(at, length));
        at += length;
    }
    return cells;
}

void EventScenes::StartDemo() {
    engine::Engine& e = engine::TheEngine();
    const settings::EngineSettings& s = engine::Settings();
    state_ = 0;
    demoFadeFrames_ = 0;
    scenePalette_ = Palette{};
    ReadPalette(scenePalette_, s.File("palette_bun", 1));
    master_ = Load(s.File("bunbase"));
    mouth_ = Load(s.File("bunpaku"));
    balloon_ = Load(s.File("bunfuki"));
    demoText_ = engine::Engine::CreateSurface(kTextWidth, kTextHeight);
    if (demoText_) demoText_->SetColorKey(0);
    airship_ = Load(s.File("airship"));
    airLights_ = Load(s.File("airlight"));
    std::fill(e.paletteEntries.begin() + 10, e.paletteEntries.begin() + kSceneEntryEnd,
              platform::display::Rgb{});
    if (e.display) e.display->SetPalette(Palette{});
}

void EventScenes::DrawDemoText(int32_t f) {
    if (!demoText_ || f < kTalkFrame || f >= kTextEndFrame) return;
    if ((f - kTalkFrame) % kFramesPerCell != 0) return;
    const int32_t n = (f - kTalkFrame) / kFramesPerCell;
    const int32_t c = n % kDemoCells;
    const int32_t l = n / kDemoCells;
    const std::string cell = DemoLineCells(l)[static_cast<size_t>(c)];
    if (cell == "  ") return;
    engine::TheEngine().DrawText(*demoText_, cell, kCellWidth * c, kLineHeight * l, kTextFontHeight,
                                 "ＭＳ ゴシック", platform::display::Rgb{255, 255, 255});
}

void EventScenes::DrawDemoAirship(Surface& back, int32_t f) {
    if (airship_.get() == nullptr) return;
    const int32_t x = f + kAirshipStartX;
    (void)engine::BltClippedToScreenKeyed(back, x, kAirshipY, *airship_.get(), airship_.rect);
    int32_t k = f % 10;
    if (k > 4) k = 9 - k;
    if (k == 4 || airLights_.get() == nullptr) return;
    const Rect cell{k * kLightCell, 0, k * kLightCell + kLightCell, kLightCell};
    const int32_t spots[3][2] = {{x - 3, 108}, {x + 180, 108}, {x + 90, 145}};
    for (const auto& spot : spots) {
        (void)engine::BltClippedToScreenKeyed(back, spot[0], spot[1], *airLights_.get(), cell);
    }
}

void EventScenes::RunDemoStep(int32_t f, bool afterPictures) {
    if (state_ < 0 || state_ >= kDemoOver) return;
    const DemoStep& step = kDemoSteps[static_cast<size_t>(state_)];
    if (step.afterPictures != afterPictures || f < step.frame) return;
    engine::Engine& e = engine::TheEngine();
    engine::EngineValues& v = engine::Values();
    engine::PaletteEffects& fx = engine::Palettes();
    switch (step.action) {
        case DemoAction::FadeIn:
            fx.StartRangeFade(engine::FadeDirection::LevelToPalette, 0, kWholePalette, kFadeSteps,
                              e.paletteEntries);
            break;
        case DemoAction::MasterComes:
            if (e.display) {
                Palette shown = e.display->palette();
                std::fill(shown.begin() + kFirstSceneEntry, shown.begin() + kSceneEntryEnd,
                          platform::display::Rgb{});
                e.display->SetPalette(shown);
            }
            v.PaletteAnimationEnabled = 1;
            break;
        case DemoAction::MasterFadeIn:
            fx.StartRangeFade(engine::FadeDirection::LevelToPalette, 0, kSceneRange, kFadeSteps,
                              scenePalette_);
            break;
        case DemoAction::LaunchesEnd:
            if (e.simulation != nullptr) e.simulation->StopLauncher();
            break;
        case DemoAction::FadeOut: {
            const Palette shown = e.display ? e.display->palette() : Palette{};
            fx.StartRangeFade(engine::FadeDirection::PaletteToLevel, 0, kWholePalette, kFadeSteps,
                              shown);
            v.PaletteAnimationEnabled = 0;
            break;
        }
    }
    ++state_;
}

void EventScenes::DrawDemo(uint32_t /*start*/) {
    engine::Engine& e = engine::TheEngine();
    engine::EngineValues& v = engine::Values();
    const int32_t f = e.framesInScene;

    RunDemoStep(f, false);

    Surface* back = e.backBuffer();
    if (back != nullptr) {
        if (f >= kMasterFrame && master_.get() != nullptr) {
            (void)engine::BltClippedToScreenKeyed(*back, kMasterX, kMasterY, *master_.get(),
                                                  master_.rect);
        }
        if (f >= kBalloonFrame && balloon_.get() != nullptr) {
            // The balloon opens from its middle row.
            Rect clip{0, 0, engine::kScreenWidth, engine::kScreenHeight};
            if (f < kBalloonFrame + kBalloonOpenFrames) {
                const int32_t k = f - kBalloonFrame;
                clip =
                    Rect{0, kBalloonMiddle - 4 * k, engine::kScreenWidth, kBalloonMiddle + 4 * k};
            }
            (void)engine::BltClippedToRectKeyed(*back, kBalloonX, kBalloonY, clip, *balloon_.get(),
                                                balloon_.rect);
        }
        if (f >= kTalkFrame && f < kMouthEndFrame && mouth_.get() != nullptr) {
            const int32_t r = v.random.Next() % 4;
            if (r < 2) {
                (void)engine::BltClippedToScreenKeyed(
                    *back, kMasterX, kMasterY, *mouth_.get(),
                    Rect{r * kMouthCell, 0, r * kMouthCell + kMouthCell, kMouthCell});
            }
        }
    }
    DrawDemoText(f);
    if (back != nullptr && demoText_ && f >= kTalkFrame) {
        int32_t y = kTextClip.top;
        if (f >= kTextEndFrame) {
            y = kTextStandY;
        } else if (f >= kTextScrollFrame) {
            y = kTextClip.top - (f - kTextScrollFrame) / 2;
        }
        (void)engine::BltClippedToRectKeyed(*back, kTextClip.left, y, kTextClip, *demoText_,
                                            demoText_->view().bounds());
    }
    if (back != nullptr) DrawDemoAirship(*back, f);

    RunDemoStep(f, true);
    if (state_ >= kDemoOver) {
        ++demoFadeFrames_;
        if (demoFadeFrames_ >= kFadeOutFrames) e.ChangeScene(engine::scene::kStaffRoll);
    }
}

}  // namespace showscreens
