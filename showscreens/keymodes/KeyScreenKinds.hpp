// The screens the key-mode menus open, and where each is made.
#pragma once

#include <cstdint>
#include <memory>

#include "showscreens/keybase/KeyScreen.hpp"

namespace showscreens {

enum class KeyScreenKind : int32_t {
    Imitation = 0,   // the imitation test (single-shell menu)
    Compose = 1,     // free composing (single-shell menu)
    Rhythm = 2,      // the rhythm game (series menu)
    RhythmFree = 3,  // free rhythm launching (series menu)
    HighScore = 4,   // a high-score table (argument: table 0 or 1)
    Tutorial = 5,    // a tutorial page (argument: page 0 or 1)
};

// The four game screens start on the engine palette the key modes began with.
[[nodiscard]] constexpr bool IsGameScreen(KeyScreenKind kind) {
    return kind == KeyScreenKind::Imitation || kind == KeyScreenKind::Compose ||
           kind == KeyScreenKind::Rhythm || kind == KeyScreenKind::RhythmFree;
}

// Builds the screen of `kind` (its constructor loads what it needs); null when the screen does
// not exist or could not be made.
[[nodiscard]] std::unique_ptr<KeyScreen> CreateKeyScreen(KeyScreenKind kind, int32_t argument);

// The four game screens (KeyScreenKind Imitation to RhythmFree); null for a game that is not
// there.
[[nodiscard]] std::unique_ptr<KeyScreen> CreateGameScreen(KeyScreenKind kind);

// Tests put their own screens behind the menu buttons; null restores the real ones.
using KeyScreenMaker = std::unique_ptr<KeyScreen> (*)(KeyScreenKind kind, int32_t argument);
void SetKeyScreenMakerForTest(KeyScreenMaker maker);

}  // namespace showscreens
