/*
 * Passes the engine's calls on to the simulation objects held in g_ and turns the engine clock
 * into the launcher's 1/100 s. Calls that launch, step or draw first copy the scene values into
 * the pool and launcher contexts, since those work from their own copies. Starting or restarting a
 * list also clears the record of launch times, which UpdateLauncher then fills as the launcher
 * moves past items. Calls that need the built-in fireworks do nothing or return null while there
 * are none.
 */
#include "simulation/glue/EngineShowSimulation.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "simulation/glue/SimulationGlobals.hpp"
#include "simulation/scoring/ScoreShowEntries.hpp"

namespace simulation::glue {

namespace {

// The launcher's clock: the engine clock in 1/100 s.
int32_t Now() { return static_cast<int32_t>(engine::EngineElapsed() / 10); }

// A palette picture's colour table into the first entries of `entries`; the number of entries
// read, 0 when the picture does not load.
int32_t LoadPalettePicture(platform::display::Palette& entries, std::string_view nameCp932) {
    // The picture API is resolved on every call, so the loader follows the engine's current value.
    return engine::LoadPaletteFromBmp(engine::ResolveCrateon(engine::Values().crateon), entries,
                                      nameCp932);
}

}  // namespace

// The contexts hold copies, so a caller that skips this works with the run mode, sky level and
// quality of an earlier call. The last step also renews the set pieces' draw targets and does
// nothing when there is no set-piece drawing.
void EngineShowSimulation::RefreshScene() {
    const engine::EngineValues& v = engine::Values();
    SceneValues& scene = g_.pool.context().scene;
    scene.runMode = v.RunMode;
    scene.skyLevel = v.SkyLevel;
    scene.backgroundIndex = v.BackgroundIndex;
    scene.fireworksQuality = engine::TheEngine().FireworksQuality;
    g_.launcher.context().showKind = v.ShowKind;
    g_.launcher.context().runMode = v.RunMode;
    RefreshSetPieceTargets();
}

// The result stays in g_.scorer, where ScoreField and ScoreTotal read it, so this has to run
// before them.
void EngineShowSimulation::ScoreShow() {
    const engine::EngineValues& v = engine::Values();
    ScoreShowEntries(v.showRequest, v.ShowKind, g_.scorer, engine::TheEngine().RivalWon);
}

// A field number outside the scorer's list yields 0.
int32_t EngineShowSimulation::ScoreField(int32_t field) const {
    const auto fields = g_.scorer.Fields();
    if (field < 0 || field >= static_cast<int32_t>(fields.size())) return 0;
    return fields[static_cast<size_t>(field)];
}

int32_t EngineShowSimulation::ScoreTotal(int32_t mode) const { return g_.scorer.Total(mode); }

void EngineShowSimulation::BuildBuiltinFireworks() { g_.BuildBuiltin(); }

void EngineShowSimulation::InitSkyFlash() {
    g_.skyFlash.Init(engine::Settings(), LoadPalettePicture);
}

// One slot per launch, with -1 for not launched yet; a negative count gives an empty list. The
// entry must not be null, which the callers check.
void EngineShowSimulation::ResetLaunchTimes(const ShowEntry* entry) {
    g_.launchTimes.assign(static_cast<size_t>(std::max(entry->numberLaunch, 0)), -1);
}

// A null entry returns at once and leaves the current list and its launch times untouched.
void EngineShowSimulation::StartLauncher(ShowEntry* entry) {
    if (entry == nullptr) return;
    RefreshScene();
    g_.launcher.Start(entry, Now());
    ResetLaunchTimes(entry);
}

// UpdateLauncher records only from the next item onwards, so any items passed over by starting at
// t keep their -1.
void EngineShowSimulation::StartLauncherAt(ShowEntry* entry, int32_t t) {
    if (entry == nullptr) return;
    RefreshScene();
    g_.launcher.StartAt(entry, t, Now());
    ResetLaunchTimes(entry);
}

void EngineShowSimulation::StopLauncher() { g_.launcher.Stop(); }

// Finds out what was launched by comparing the launcher's next item before and after the step. If
// it moves from 3 to 5, items 3 and 4 both get this step's time: with a start at 1000 and now at
// 1250 that is 250, or 2.5 s into the list.
void EngineShowSimulation::UpdateLauncher() {
    RefreshScene();
    const ShowEntry* entry = g_.launcher.entry();
    const int32_t before = g_.launcher.nextItem();
    // Read once, so that the launcher and the recorded times use the same instant.
    const int32_t now = Now();
    g_.launcher.Update(now, engine::TheEngine().framesInShow);
    // If the step has switched lists, the indices no longer belong to the recorded one, so nothing
    // is written.
    if (entry == nullptr || entry != g_.launcher.entry()) return;
    // Capped at the size of the record, which keeps the writes below inside it whatever the
    // launcher reports.
    const int32_t after =
        std::min<int32_t>(g_.launcher.nextItem(), static_cast<int32_t>(g_.launchTimes.size()));
    for (int32_t i = std::max(before, 0); i < after; ++i) {
        g_.launchTimes[static_cast<size_t>(i)] = now - g_.launcher.startTime();
    }
}

bool EngineShowSimulation::LaunchesRunning() const {
    // Without a list the launcher reports itself running, so a show started without a request
    // runs until the player ends it.
    return g_.launcher.IsRunning();
}

void EngineShowSimulation::SetLauncherLooping(bool looping) { g_.launcher.SetLooping(looping); }

bool EngineShowSimulation::LauncherLooping() const { return g_.launcher.IsLooping(); }

// A list that is still running is left alone. After a restart the launch times return to -1, so
// the new pass does not mix with the last.
void EngineShowSimulation::RestartLauncherIfFinished() {
    const ShowEntry* entry = g_.launcher.entry();
    if (entry == nullptr || g_.launcher.IsRunning()) return;
    RefreshScene();
    g_.launcher.RestartIfFinished(Now());
    ResetLaunchTimes(entry);
}

void EngineShowSimulation::TickLetterCursor() { g_.launcher.letters().Tick(); }

// Letters are numbered 0 to 25; other numbers are ignored.
void EngineShowSimulation::LaunchLetter(int32_t letter) {
    if (g_.builtin == nullptr || letter < 0 || letter >= 26) return;
    RefreshScene();
    g_.launcher.letters().LaunchLetter(g_.launcher, g_.builtin->LetterItem(letter));
}

void EngineShowSimulation::LetterNewLine() { g_.launcher.letters().NewLine(); }

void EngineShowSimulation::LetterSkip() { g_.launcher.letters().Skip(); }

void EngineShowSimulation::LetterReset() { g_.launcher.letters().Reset(); }

// The list belongs to the built-in fireworks, so the caller must not free it.
ShowEntry* EngineShowSimulation::StoryList() {
    return g_.builtin != nullptr ? &g_.builtin->StoryList() : nullptr;
}

ShowEntry* EngineShowSimulation::DemoList() {
    return g_.builtin != nullptr ? &g_.builtin->DemoList() : nullptr;
}

void EngineShowSimulation::TickSounds() { g_.sounds.Tick(); }

void EngineShowSimulation::ClearScheduledSounds() { g_.sounds.Clear(); }

bool EngineShowSimulation::SoundsQuiet() const { return g_.sounds.IsQuiet(); }

void EngineShowSimulation::ResetProbeBudget() { g_.pool.ResetProbeBudget(); }

void EngineShowSimulation::UpdateStars() {
    RefreshScene();
    g_.pool.Update();
}

// The targets are set again before every draw, so the drawer does not hold on to a surface the
// engine has since replaced.
void EngineShowSimulation::DrawStars() {
    engine::Engine& e = engine::TheEngine();
    RefreshScene();
    g_.drawer.SetTargets(
        {e.workSurface.get(), e.backBuffer(), &engine::Globals().blitQueue, &g_.lampSlots});
    g_.pool.Draw();
}

void EngineShowSimulation::KillAllStars() { g_.pool.KillAll(); }

bool EngineShowSimulation::StarsEmpty() const { return g_.pool.IsEmpty(); }

void EngineShowSimulation::UpdateSkyFlash() {
    // The flash blends the background between the scenery's dark and lit palettes.
    const engine::Scenery& scenery = engine::TheScenery();
    g_.skyFlash.Update(engine::Values().SkyLevel, scenery.DarkPalette(), scenery.LitPalette());
}

void EngineShowSimulation::ApplySkyFlashPalette(platform::display::Palette& display,
                                                bool animationEnabled, int32_t backgroundIndex) {
    g_.skyFlash.ApplyPalette(display, animationEnabled, backgroundIndex);
}

void EngineShowSimulation::ResetSkyFlash(platform::display::Palette& display) {
    g_.skyFlash.Reset(display);
}

void EngineShowSimulation::DisableSkyFlash() { g_.skyFlash.Disable(); }

void EngineShowSimulation::EnableSkyFlash() { g_.skyFlash.Enable(); }

platform::display::Rgb EngineShowSimulation::SkyColour() const { return g_.skyFlash.FlashRgb(); }

bool EngineShowSimulation::SkyFlashLit() const { return g_.skyFlash.IsEnabled() != 0; }

// Reads the engine's values directly and so needs no RefreshScene. The offset is computed as for
// the set pieces' targets, which keeps glows and sparks shifted alike.
void EngineShowSimulation::DrawBurstGlows(platform::display::Surface& backBuffer) {
    const engine::EngineValues& v = engine::Values();
    g_.glow.Draw(backBuffer, engine::TheEngine().spriteSets,
                 StarPool::DrawOffsetY(v.BackgroundIndex, v.SkyLevel));
}

}  // namespace simulation::glue
