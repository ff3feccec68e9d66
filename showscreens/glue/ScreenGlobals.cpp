/*
 * Connects the engine to the screens: EngineShowScreens forwards engine calls to the control
 * panel, event scenes, saver or key-mode manager held in one ScreenGlobals object. Screens() is
 * the way in for all of them and builds that object on first use. CreateScreenGlobals hands the
 * engine a pointer to the object's view, and DestroyScreenGlobals withdraws it before the object
 * goes. The saver message and the key-mode manager are made and deleted on request, so their calls
 * check for them first. ProbeScreens reads values out by number.
 */
#include "showscreens/glue/ScreenGlobals.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/LibrarySlot.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"

namespace showscreens::glue {

namespace {

// constinit has the slot set up before any dynamic initialisation runs, so a call from another
// file's static initialiser finds it ready.
constinit engine::LibrarySlot<ScreenGlobals> g_screens;

// The saver message's characters go to the launcher's letter cursor.
class LauncherLetters final : public LetterSink {
  public:
    explicit LauncherLetters(engine::ShowSimulation& sim) : sim_(sim) {}
    void LaunchLetter(int32_t letter) override { sim_.LaunchLetter(letter); }
    void NewLine() override { sim_.LetterNewLine(); }
    void Skip() override { sim_.LetterSkip(); }
    void Reset() override { sim_.LetterReset(); }

  private:
    // Borrowed, not owned; the adapter lives only for one UpdateSaverMessage call.
    engine::ShowSimulation& sim_;
};

}  // namespace

void EngineShowScreens::OpenControlPanel(int32_t showKind) {
    Screens().controlPanel.Open(showKind);
}
void EngineShowScreens::DrawControlPanel() { Screens().controlPanel.Draw(); }
void EngineShowScreens::ControlPanelMouseDown(int32_t x, int32_t y) {
    Screens().controlPanel.MouseDown(x, y);
}
void EngineShowScreens::ControlPanelMouseUp(int32_t x, int32_t y) {
    Screens().controlPanel.MouseUp(x, y);
}
void EngineShowScreens::ReleaseControlPanelImages() { Screens().controlPanel.ReleaseImages(); }
int32_t EngineShowScreens::SelectedEntry() const { return Screens().controlPanel.entryIndex(); }

// The switches in StartEventScene, DrawEventScene and EndEventScene handle the same four scenes
// and ignore other ids. A further scene needs a case in all three, or it would start without being
// drawn or ended.
void EngineShowScreens::StartEventScene(int32_t scene) {
    EventScenes& s = Screens().eventScenes;
    switch (scene) {
        case engine::scene::kStoryMessage:
            s.StartStoryMessage();
            break;
        case engine::scene::kEnding:
            s.StartEnding();
            break;
        case engine::scene::kDemo:
            s.StartDemo();
            break;
        case engine::scene::kStaffRoll:
            s.StartStaffRoll();
            break;
        default:
            break;
    }
}

void EngineShowScreens::DrawEventScene(int32_t scene, uint32_t start) {
    EventScenes& s = Screens().eventScenes;
    switch (scene) {
        case engine::scene::kStoryMessage:
            s.DrawStoryMessage(start);
            break;
        case engine::scene::kEnding:
            s.DrawEnding(start);
            break;
        case engine::scene::kDemo:
            s.DrawDemo(start);
            break;
        case engine::scene::kStaffRoll:
            s.DrawStaffRoll(start);
            break;
        default:
            break;
    }
}

void EngineShowScreens::EndEventScene(int32_t scene) {
    EventScenes& s = Screens().eventScenes;
    switch (scene) {
        case engine::scene::kStoryMessage:
            s.EndStoryMessage();
            break;
        case engine::scene::kEnding:
            s.EndEnding();
            break;
        case engine::scene::kDemo:
            s.EndDemo();
            break;
        case engine::scene::kStaffRoll:
            s.EndStaffRoll();
            break;
        default:
            break;
    }
}

void EngineShowScreens::StoryMessageTimer(uint32_t start) {
    Screens().eventScenes.StoryMessageTimer(start);
}

const platform::display::Surface* EngineShowScreens::StaffStrip() const {
    return Screens().eventScenes.StaffStrip();
}

bool EngineShowScreens::StaffRollAtEnd() const {
    return Screens().eventScenes.state() == kStaffRollLastState;
}

// Start and UpdateSaverRotation read the same counter, framesInScene, so the rotation measures its
// time in frames of the current scene.
void EngineShowScreens::StartSaverRotation(int32_t useDefaults) {
    Screens().saverRotation.Start(useDefaults, engine::TheEngine().framesInScene);
}

void EngineShowScreens::UpdateSaverRotation() {
    Screens().saverRotation.Update(engine::TheEngine().framesInScene);
}

void EngineShowScreens::CreateSaverMessage() {
    Screens().saverMessage = std::make_unique<SaverMessage>();
}

void EngineShowScreens::StartSaverMessage() {
    // EngineElapsed is the clock here and in UpdateSaverMessage; the two must match or the message
    // would be out of step.
    if (Screens().saverMessage) Screens().saverMessage->Start(engine::EngineElapsed());
}

bool EngineShowScreens::HasSaverMessage() const { return Screens().saverMessage != nullptr; }

void EngineShowScreens::UpdateSaverMessage() {
    engine::ShowSimulation* sim = engine::TheEngine().simulation;
    // Needs both the message and a simulation, because every letter ends up as a call on the
    // simulation.
    if (!Screens().saverMessage || sim == nullptr) return;
    LauncherLetters letters(*sim);
    Screens().saverMessage->Update(engine::EngineElapsed(), letters);
}

void EngineShowScreens::DeleteSaverMessage() { Screens().saverMessage.reset(); }

void EngineShowScreens::CreateKeyModeManager() {
    ScreenGlobals& g = Screens();
    // The old manager is destroyed before the new one is built. Assigning alone would build first,
    // leaving two alive for a moment.
    g.keyModeManager.reset();
    g.keyModeManager = std::make_unique<KeyModeManager>(0);
    // Counts creations and is not lowered on deletion; ProbeScreens reports it as
    // kKeyManagersMade.
    ++g.keyModeManagersMade;
}
bool EngineShowScreens::HasKeyModeManager() const { return Screens().keyModeManager != nullptr; }
void EngineShowScreens::DeleteKeyModeManager() { Screens().keyModeManager.reset(); }
void EngineShowScreens::MoveKeyModes() {
    // Without a manager this call does nothing, as do the draw, key and mouse calls below.
    if (KeyModeManager* m = Screens().keyModeManager.get()) m->Move();
}
void EngineShowScreens::DrawKeyModes() {
    if (KeyModeManager* m = Screens().keyModeManager.get()) m->Draw();
}
void EngineShowScreens::KeyModesKey(int32_t key) {
    if (KeyModeManager* m = Screens().keyModeManager.get()) m->Key(key);
}
void EngineShowScreens::KeyModesMouse(int32_t x, int32_t y) {
    if (KeyModeManager* m = Screens().keyModeManager.get()) m->Mouse(x, y);
}

void CreateScreenGlobals() {
    DestroyScreenGlobals();
    CreateKeyStars();  // before the key screens, which compose from it
    g_screens.Reset(std::make_unique<ScreenGlobals>());
    // The engine keeps a bare pointer into the object, so it is set only once the object is in
    // place.
    engine::TheEngine().screens = &g_screens->view;
}

void DestroyScreenGlobals() {
    if (!g_screens) return;
    // The pointer is cleared while the object still exists, so the engine is not left with a
    // dangling view. The check covers a call made when the engine globals are already gone.
    if (engine::EngineGlobalsExist()) engine::TheEngine().screens = nullptr;
    g_screens.Reset();
    // Last, the reverse of creation, because the key screens compose from this table.
    DestroyKeyStars();
}

ScreenGlobals& Screens() {
    // Any first access builds the globals, so ProbeScreens creates them too when called early.
    // CreateScreenGlobals calls TheEngine(), so the engine must exist by then.
    if (!g_screens) CreateScreenGlobals();
    return *g_screens;
}

int32_t ProbeScreens(int32_t what) {
    ScreenGlobals& g = Screens();
    const ControlPanel& panel = g.controlPanel;
    engine::Engine& e = engine::TheEngine();
    const engine::EngineValues& v = engine::Values();
    // Each range holds one number per button: kButtonEnabled + 2 asks about button 2. The ranges
    // are tested before the switch, so they win over a single number that falls inside them.
    if (what >= probe::kButtonEnabled && what < probe::kButtonEnabled + 4) {
        return panel.button(what - probe::kButtonEnabled).enabled ? 1 : 0;
    }
    if (what >= probe::kButtonCode && what < probe::kButtonCode + 4) {
        return panel.button(what - probe::kButtonCode).code;
    }
    if (what >= probe::kButtonLamp && what < probe::kButtonLamp + 4) {
        return panel.button(what - probe::kButtonLamp).lamp ? 1 : 0;
    }
    if (what >= probe::kShownPaletteEntry && what < probe::kShownPaletteEntry + 256) {
        // -1 cannot be mistaken for a colour, as packed colours run from 0 to 0xFFFFFF.
        if (!e.display) return -1;
        const platform::display::Rgb c =
            e.display->palette()[static_cast<size_t>(what - probe::kShownPaletteEntry)];
        // Red lands in the high byte: r 1, g 2, b 3 give 0x010203.
        return (c.r << 16) | (c.g << 8) | c.b;
    }
    switch (what) {
        case probe::kPanelMode:
            return panel.panelMode();
        case probe::kEntryIndex:
            return panel.entryIndex();
        case probe::kEntryCount:
            return panel.entryCount();
        case probe::kScoreState:
            return static_cast<int32_t>(panel.scoreState());
        case probe::kShownScore:
            return panel.shownScore();
        case probe::kWipeState:
            return static_cast<int32_t>(panel.wipeState());
        case probe::kSeenEntries: {
            int32_t n = 0;
            for (int32_t i = 0; i < panel.entryCount(); ++i) n += panel.entry(i).seen ? 1 : 0;
            return n;
        }
        case probe::kPanelPictures:
            return panel.picturesLoaded() ? 1 : 0;
        case probe::kEventState:
            return g.eventScenes.state();
        case probe::kEndLogoCounter:
            return g.eventScenes.endLogoCounter();
        case probe::kStaffCaptioned:
            return g.eventScenes.staffCaptioned() ? 1 : 0;
        case probe::kSaverRunning:
            return g.saverRotation.running() ? 1 : 0;
        case probe::kSaverIndex:
            return g.saverRotation.index();
        case probe::kSaverCount:
            return g.saverRotation.count();
        case probe::kSaverMessageLength:
            // -1 stands for no message, which keeps it apart from a length of 0.
            return g.saverMessage ? g.saverMessage->length() : -1;
        case probe::kSaverMessagePosition:
            return g.saverMessage ? g.saverMessage->position() : -1;
        case probe::kSkyLevel:
            return v.SkyLevel;
        case probe::kBackgroundIndex:
            return v.BackgroundIndex;
        case probe::kFramesInScene:
            return e.framesInScene;
        case probe::kLoopingLauncher:
            return e.simulation != nullptr && e.simulation->LauncherLooping() ? 1 : 0;
        case probe::kKeyManagersMade:
            return g.keyModeManagersMade;
        case probe::kKeyMenuState:
            return g.keyModeManager ? static_cast<int32_t>(g.keyModeManager->state()) : -1;
        case probe::kKeyChosenButton:
            return g.keyModeManager ? g.keyModeManager->chosenButton() : -1;
        case probe::kKeyInputLock:
            return g.keyModeManager ? g.keyModeManager->inputLock() : -1;
        case probe::kKeyScreenRunning:
            // Three answers: -1 without a manager, 0 with a manager but no screen, 1 with a
            // screen.
            return g.keyModeManager ? (g.keyModeManager->screen() != nullptr ? 1 : 0) : -1;
        case probe::kKeyAdvisorMessage:
            return g.keyModeManager && g.keyModeManager->advisor()
                       ? g.keyModeManager->advisor()->message()
                       : -1;
        default:
            return 0;
    }
}

}  // namespace showscreens::glue
