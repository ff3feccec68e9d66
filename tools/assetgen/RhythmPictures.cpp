// Generates the rhythm screens' own pictures in the key modes' master palette: the start menu
// (the firework set's well, the track chooser's place, the rhythm game's title and the unlit
// start and back buttons), the two hit markers drawn over the sky (a ring while the
// music is in a timing window, a lit burst once a shell went up in it) and the result screen's
// two-cell replay button.
#include <string>
#include <string_view>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyModeArt.hpp"
#include "tools/assetgen/RhythmNames.hpp"

namespace {

using namespace assetgen::key_modes;
namespace sa = assetgen::show_screens;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPanelTop = 319;
constexpr float kButtonWidth = 150, kButtonHeight = 58;
constexpr float kStartX = 455, kStartY = 345, kBackX = 485, kBackY = 410;
constexpr float kReplayX = 305, kReplayY = 345, kReplayWidth = 140;
// The presets' 3 × 3 cells of 102 pixels at (88, 11).
constexpr float kPresetsX = 88, kPresetsY = 11, kPresetsSize = 306;
constexpr int kMarker = 24;
constexpr float kTitleX = assetgen::rhythm::kStartTitleX, kTitleY = assetgen::rhythm::kStartTitleY;

const Colour kGold{255, 226, 140};
const Colour kPale{224, 224, 255};

CoveredPicture StartMain(Lettering& letters) {
    SpriteCanvas c(kWidth, kHeight);
    PaintNight(c, 131);
    PaintBurst(c, 385, 420, 36, Colour{140, 220, 255}, 18);
    PaintWell(c, kPresetsX - 4, kPresetsY - 4, kPresetsX + kPresetsSize + 4,
              kPresetsY + kPresetsSize + 4);
    CentredText(c, letters, "花", 52, 120, 28, kGold, sa::kMincho);
    CentredText(c, letters, "火", 52, 152, 28, kGold, sa::kMincho);
    CentredText(c, letters, "組", 52, 184, 28, kGold, sa::kMincho);
    // The rhythm game's title, clear of the next-set arrow (388-444, 251-307). Free launching
    // draws its night-scene chooser over it, which carries that screen's own title.
    CentredText(c, letters, "リズムモード", kTitleX, kTitleY, 30, kGold, sa::kMincho);
    CentredText(c, letters, "花火の組と曲を選んで", 540, 258, 13, kPale);
    CentredText(c, letters, "1～9のキーで打ち上げ", 540, 284, 13, kPale);
    PaintAdvisorPanel(c, 0, kPanelTop - 4, 300, kHeight);
    PaintButton(c, kStartX, kStartY, kButtonWidth, kButtonHeight, "スタート", false, letters);
    PaintButton(c, kBackX, kBackY, kButtonWidth, kButtonHeight, "戻る", false, letters);
    return c.Resolve();
}

// Marker 0: a thin ring (the music is in a window); marker 1: a lit burst inside the ring.
CoveredPicture Marker(bool lit) {
    SpriteCanvas c(kMarker, kMarker);
    const float m = kMarker / 2.0f;
    c.Disc(m, m, m - 1, Colour{255, 200, 90});
    c.Disc(m, m, m - 4, lit ? Colour{120, 40, 10} : Colour{20, 20, 50});
    if (lit) {
        c.Star(m, m, m - 5, Colour{255, 245, 170});
        c.Glow(m, m, m - 3, Colour{255, 200, 90}, 0.7f);
    }
    return c.Resolve();
}

// Two cells: the replay button as it rests, then lit.
CoveredPicture ReplayButton(Lettering& letters) {
    SpriteCanvas c(static_cast<int>(kReplayWidth * 2), static_cast<int>(kButtonHeight));
    PaintButton(c, 0, 0, kReplayWidth, kButtonHeight, "リプレイ", false, letters);
    PaintButton(c, kReplayWidth, 0, kReplayWidth, kButtonHeight, "リプレイ", true, letters);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(rhythm_pictures) {
    Lettering letters;
    bool ok = SaveKeyPicture(programFolder, "rhythm\\startmain.bmp", StartMain(letters));
    ok = SavePlayPicture(programFolder, "rhythm\\shootpoint0.bmp", Marker(false)) && ok;
    ok = SavePlayPicture(programFolder, "rhythm\\shootpoint1.bmp", Marker(true)) && ok;
    ok = SaveKeyPicture(programFolder, "rhythm\\replaybutton.bmp", ReplayButton(letters), true) &&
         ok;
    return LetteringOk(letters, "rhythm_pictures") && ok;
}
