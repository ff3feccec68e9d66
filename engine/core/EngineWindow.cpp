#include <cstdio>
#include <string>

#include "engine/base/EngineMessages.hpp"
#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/ShowScreens.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/math/ReleaseObject.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/KeyedSurface.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Window.hpp"

namespace engine {

namespace input = platform::input;
namespace dialog = platform::dialog;
using platform::display::Display;
using platform::display::WindowMode;

namespace {

// The code the display failure box shows; the display reports its reason as text on stderr.
constexpr unsigned long kDisplayFailureCode = 0x80004005ul;

void ReportDisplayFailure() {
    char text[512];
    std::snprintf(text, sizeof text, messages::kDisplayInitFailedFormat, kDisplayFailureCode);
    dialog::MessageBox(text, messages::kDisplayInitFailedCaption, dialog::Buttons::Ok,
                       dialog::Icon::None);
}

// The display palette and the eight star palettes. The display palette starts from the 3-3-2
// colour cube with the system palette picture's colours over it, so a missing picture leaves the
// cube on screen; a star palette picture that cannot be read leaves that palette as it was.
void LoadPalettes(Engine& e) {
    const settings::EngineSettings& s = Settings();
    const CrateonApi crateon = ResolveCrateon(Values().crateon);
    const std::string& systemName = s.File("palette_system");
    e.paletteEntries = CreatePaletteFromBitmap(systemName);
    e.ApplyPaletteEntries();
    for (int i = 0; i < kStarPaletteCount; ++i) {
        const std::string& name = s.File(i < 4 ? "palette_kiku" : "palette_saki", i % 4);
        (void)LoadPaletteFromBmp(crateon, e.starPalettes[static_cast<size_t>(i)], name);
    }
    (void)LoadPaletteFromBmp(crateon, e.paletteEntries, systemName);
    e.ApplyPaletteEntries();
}

}  // namespace

bool Engine::InitWindowAndDirectDraw() {
    EngineValues& v = Values();
    const settings::EngineSettings& s = Settings();
    const bool fullScreen = s.Int("bFullscreen") != 0;

    if (!fullScreen && platform::display::DesktopBitsPerPixel() != 8) {
        dialog::MessageBox(messages::kNeeds256Colours, messages::kErrorCaption, dialog::Buttons::Ok,
                           dialog::Icon::Error);
    }
    if (input::FindWindowByClass(kWindowClass) != input::Hwnd::None) return false;

    const input::Hwnd hwnd = input::CreateWindow(
        kWindowClass, kWindowTitle, IsSaverRunMode(v.RunMode) ? SaverWindowProc : MainWindowProc);
    if (hwnd == input::Hwnd::None) return false;
    v.mainWindow = hwnd;
    input::ShowWindow(hwnd);
    v.random.Seed(platform::clock::Milliseconds());

    ClearMode = 0;
    Palettes().ClearSlots();

    if (display) ReleaseDirectDraw();
    std::string error;
    display =
        Display::Open(hwnd, fullScreen ? WindowMode::FullScreen : WindowMode::Windowed, &error);
    if (!display) {
        std::fprintf(stderr, "lumivar: the engine display cannot open: %s\n", error.c_str());
        ReportDisplayFailure();
        ReleaseDirectDraw();
        Globals().soundBanks.ReleaseDirectSound();
        input::DestroyWindow(hwnd);
        return false;
    }

    workSurface = CreateSurface(kScreenWidth, kScreenHeight);
    stripSurface = CreateSurface(kScreenWidth, 120);
    textSurface = CreateSurface(320, 24);
    textSurface->SetColorKey(0);

    LoadPalettes(*this);

    // Without a sound device the engine runs silently. The flag is inverted: it stays set only
    // when nothing was loaded here, which tells the demo scene to load the sound and sprite sets.
    SoundManager& sounds = Sounds();
    (void)sounds.InitDirectSound(SoundQuality);
    if (v.SpriteLoadFlag != 0) {
        sounds.LoadSoundSet(SoundQuality);
        soundSetLoaded = 1;
        LoadSpriteSets();
    }
    v.SpriteLoadFlag = v.SpriteLoadFlag != 0 ? 0 : 1;

    workSurface->SetColorKey(0);
    backBuffer()->SetColorKey(0);
    platform::display::Rect digitRect{};
    digitSurface =
        LoadKeyedSurface(ResolveCrateon(v.crateon), LoadReporter(), s.File("number"), digitRect);

    FillSurface(backBuffer(), kClearIndex);
    FillSurface(workSurface.get(), 0);

    if (s.Int("bBGM") != 0) {
        BgmPlayer& music = Music();
        music.OpenDevice(v.mainWindow);
        (void)music.DetectDisc();
    }
    if (simulation != nullptr) simulation->InitSkyFlash();
    ApplyPaletteEntries();
    if (simulation != nullptr) simulation->CreateSetPieceShow(v.showRequest);
    return true;
}

void Engine::ReleaseDirectDraw() {
    if (!display) return;
    if (simulation != nullptr && simulation->HasSetPieceShow()) simulation->ReleaseSetPieceImages();
    if (screens != nullptr) screens->ReleaseControlPanelImages();
    Globals().cursorSprite.Release();
    if (screens != nullptr) {
        screens->DeleteKeyModeManager();
        screens->DeleteSaverMessage();
    }
    ReleaseComObject(digitSurface);
    spriteSets = StarSpriteSets{};  // every sprite-set surface with the burst-glow pictures
    TheScenery().Release();
    ReleaseComObject(textSurface);
    ReleaseComObject(stripSurface);
    ReleaseComObject(workSurface);
    platform::clock::Sleep(100);
    ReleaseComObject(display);
}

}  // namespace engine
