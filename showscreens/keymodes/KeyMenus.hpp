// The three menus of the key-launch games: their pictures, where their buttons sit and what each
// button does.
#pragma once

#include <array>
#include <cstdint>

#include "showscreens/keymodes/KeyScreenKinds.hpp"

namespace showscreens {

struct KeyMenuLayout {
    const char* background;  // picture key; its colour table becomes the palette
    const char* overlay;     // copied over the background at (0, 0) without colour key, or null
    const char* buttonKey;   // lit-button pictures: key + button number
    int32_t buttonCount;
    std::array<std::array<int32_t, 2>, 5> buttonPositions;  // left, top on the screen
};

// By KeyMenu Top, Single, Series.
inline constexpr std::array<KeyMenuLayout, 3> kKeyMenuLayouts{{
    {"fn2_KeyAdmMain", nullptr, "fn2_KeyAdmButton", 3, {{{5, 345}, {5, 410}, {485, 410}}}},
    {"fn2_KeyAdmRenBack",
     "fn2_KeyAdmTanBack",
     "fn2_KeyAdmTanButton",
     5,
     {{{235, 150}, {235, 215}, {235, 280}, {235, 345}, {485, 410}}}},
    {"fn2_KeyAdmRenBack",
     nullptr,
     "fn2_KeyAdmRenButton",
     5,
     {{{235, 150}, {235, 215}, {235, 280}, {235, 345}, {485, 410}}}},
}};

enum class KeyMenuAction : int32_t { SingleMenu, SeriesMenu, Quit, TopMenu, OpenScreen };

struct KeyMenuButton {
    KeyMenuAction action;
    KeyScreenKind screen;  // with OpenScreen
    int32_t argument;      // table or page
};

// By menu and button.
inline constexpr std::array<std::array<KeyMenuButton, 5>, 3> kKeyMenuButtons{{
    {{{KeyMenuAction::SingleMenu, KeyScreenKind::HighScore, 0},
      {KeyMenuAction::SeriesMenu, KeyScreenKind::HighScore, 0},
      {KeyMenuAction::Quit, KeyScreenKind::HighScore, 0},
      {KeyMenuAction::Quit, KeyScreenKind::HighScore, 0},
      {KeyMenuAction::Quit, KeyScreenKind::HighScore, 0}}},
    {{{KeyMenuAction::OpenScreen, KeyScreenKind::Imitation, 0},
      {KeyMenuAction::OpenScreen, KeyScreenKind::Compose, 0},
      {KeyMenuAction::OpenScreen, KeyScreenKind::HighScore, 0},
      {KeyMenuAction::OpenScreen, KeyScreenKind::Tutorial, 0},
      {KeyMenuAction::TopMenu, KeyScreenKind::HighScore, 0}}},
    {{{KeyMenuAction::OpenScreen, KeyScreenKind::Rhythm, 0},
      {KeyMenuAction::OpenScreen, KeyScreenKind::RhythmFree, 0},
      {KeyMenuAction::OpenScreen, KeyScreenKind::HighScore, 1},
      {KeyMenuAction::OpenScreen, KeyScreenKind::Tutorial, 1},
      {KeyMenuAction::TopMenu, KeyScreenKind::HighScore, 0}}},
}};

}  // namespace showscreens
