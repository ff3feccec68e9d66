// The game screens the menus hand over to: the imitation test and free composing from the
// single-shell menu, the rhythm game and free rhythm launching from the series menu. A kind
// without a screen gives null, and its menu stays.
#include "showscreens/compose/ComposeScreen.hpp"
#include "showscreens/compose/ImitationScreen.hpp"
#include "showscreens/keymodes/KeyScreenKinds.hpp"
#include "showscreens/rhythm/RhythmScreen.hpp"

namespace showscreens {

std::unique_ptr<KeyScreen> CreateGameScreen(KeyScreenKind kind) {
    switch (kind) {
        case KeyScreenKind::Rhythm:
            return std::make_unique<RhythmScreen>();
        case KeyScreenKind::RhythmFree:
            return std::make_unique<RhythmFreeScreen>();
        case KeyScreenKind::Imitation:
            return std::make_unique<ImitationScreen>();
        case KeyScreenKind::Compose:
            return std::make_unique<ComposeScreen>();
        default:
            return nullptr;
    }
}

}  // namespace showscreens
