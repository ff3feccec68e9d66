// What the shell workshops ask of the windows around them: the hub, the star-warehouse palette,
// the star-info and shell-info palettes, the image window and the tail-star editor. Each call does
// nothing when its window does not exist.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace screens::shellworkshop {

// The tail-star editor is open.
[[nodiscard]] bool TailEditorOpen();
// Creates the tail-star editor when missing (owned by `workshop`), horizontally centred over
// `shellPicture` with its top at the workshop's client origin, and shows it on top.
void OpenTailEditor(QWidget* workshop, QWidget* shellPicture);
// The tail-star editor's OK told to the open workshop: the round one, else the pokamono, else
// the shaped one.
void TellWorkshopTailStarsChanged();

// The visible palettes show the current state: shell info (WorkTama), star info (the held
// star) and the image window's animation.
void RefreshPalettes();
// The shell-info and star-info palettes only.
void RefreshInfoPalettes();
// When a workshop shows: the star-info palette (flag "star info") and the image window (flag
// "image"), created when missing with the hub as owner, and the shell-info palette (flag "shell
// info") with the shell, each brought to the top.
void ShowPalettesByFlags();
// When a workshop closes: the star-info palette emptied and hidden, the image window's animation
// stopped and the window hidden, the shell-info palette emptied and hidden.
void EmptyAndHidePalettes();
// After a test launch: the star-info palette and the image window topmost and shown, the
// shell-info palette shown, each as its flag says.
void ShowPalettesAfterLaunch();
// The windows a test launch hides besides the workshop: the star-warehouse palette, the palettes,
// the image window and the hub.
[[nodiscard]] std::vector<QWidget*> LaunchWindows(QWidget* workshop);

// The star-warehouse palette offers the star sizes of a shell of this size.
void TellPaletteShellSize(int32_t size);
// The star-warehouse palette made topmost and shown.
void ShowStarPalette();

// The hub: its menu items "層をクリア" and "段をクリア"; its whole menu and client area (a
// disabled hub takes no clicks, while its workshop windows stay usable); its five workshop menus;
// its menu bar and size back to the hub's own after a workshop closed.
void EnableHubSheafItems(bool on);
void SetHubEnabled(bool on);
void EnableHubWorkshopMenu(bool on);
// The open tool windows at the top of the z-order, or not topmost around a modal dialog.
void SetToolWindowsTopmost(bool top);
void RestoreHubAfterWorkshop();

// The user record's flags (off without a user record).
[[nodiscard]] bool StarInfoFlag();
[[nodiscard]] bool ShellInfoFlag();
[[nodiscard]] bool ImageFlag();
[[nodiscard]] bool MentorFlag();

}  // namespace screens::shellworkshop
