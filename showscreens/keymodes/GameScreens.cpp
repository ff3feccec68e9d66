// The game screens the menus hand over to: the imitation test and free composing from the
// single-shell menu, the rhythm game and free rhythm launching from the series menu. A kind
// without a screen gives null, and its menu stays.
#include "showscreens/keymodes/KeyScreenKinds.hpp"

namespace showscreens {

std::unique_ptr<KeyScreen> CreateGameScreen(KeyScreenKind kind) {
    switch (kind) {
        case KeyScreenKind::Imitation:
        case KeyScreenKind::Compose:
        case KeyScreenKind::Rhythm:
        case KeyScreenKind::RhythmFree:
        default:
            return nullptr;
    }
}

}  // namespace showscreens
