// The screens the key-mode menus open: the high-score tables and tutorials here, the games
// through CreateGameScreen.
#include "showscreens/keymodes/KeyScreenKinds.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keyscores/TutorialScreen.hpp"

namespace showscreens {

namespace {
KeyScreenMaker g_testMaker = nullptr;
}  // namespace

void SetKeyScreenMakerForTest(KeyScreenMaker maker) { g_testMaker = maker; }

std::unique_ptr<KeyScreen> CreateKeyScreen(KeyScreenKind kind, int32_t argument) {
    if (g_testMaker != nullptr) return g_testMaker(kind, argument);
    switch (kind) {
        case KeyScreenKind::Tutorial:
            return std::make_unique<TutorialScreen>(argument);
        case KeyScreenKind::HighScore:
            return std::make_unique<HighScoreScreen>(argument);
        default:
            return CreateGameScreen(kind);
    }
}

}  // namespace showscreens
