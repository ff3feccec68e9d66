/*
 * Small helpers that pass screen requests to the engine's cursor, the current advisor and the
 * simulation, doing nothing when there is no advisor or simulation.
 */
#include "showscreens/compose/ScreenSupport.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "showscreens/keybase/CurrentAdvisor.hpp"

namespace showscreens {

void ShowScreenCursor(bool shown) {
    engine::CursorSprite& cursor = engine::Globals().cursorSprite;
    if (shown) {
        cursor.Show();
    } else {
        cursor.Hide();
    }
}

void AdvisorSays(int32_t balloon, int32_t message) {
    if (Advisor* a = CurrentAdvisor()) {
        a->SetBalloon(balloon);
        a->SetMessage(message);
    }
}

// Sets the message alone, for a change of words that needs no new balloon.
void AdvisorSays(int32_t message) {
    if (Advisor* a = CurrentAdvisor()) a->SetMessage(message);
}

void DrawScreenAdvisor() {
    if (Advisor* a = CurrentAdvisor()) a->Draw(kScreenAdvisorX, kScreenAdvisorY);
}

void ClearSky() {
    // Checked before TheEngine() is asked, so a call without engine globals does nothing.
    if (!engine::EngineGlobalsExist()) return;
    if (engine::ShowSimulation* sim = engine::TheEngine().simulation) {
        sim->KillAllStars();
        sim->ClearScheduledSounds();
    }
}

}  // namespace showscreens
