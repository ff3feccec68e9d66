// The key-mode manager on the in-process engine: started as a run mode starts it, driven by
// clicks and keys through the engine window, one frame at a time.
#pragma once

#include "platform/media/Input.hpp"
#include "showscreens/keymodes/KeyModeManager.hpp"
#include "tests/support/ScreensFixture.hpp"

namespace showscreens::test {

class KeyModesFixture : public ScreensFixture {
  protected:
    void TearDown() override {
        SetKeyScreenMakerForTest(nullptr);
        ScreensFixture::TearDown();
    }
    // The start of run mode `runMode` up to a key-mode manager in its top menu.
    void StartKeyModes(int32_t runMode = engine::run_mode::kKeyGames) {
        Start(runMode, nullptr);
        startPalette = e().paletteEntries;
        e().screens->CreateKeyModeManager();
        ASSERT_NE(manager(), nullptr);
    }
    static KeyModeManager* manager() { return glue::Screens().keyModeManager.get(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A click on the middle of a screen rectangle (the engine shifts x 7 pixels right).
    void ClickRect(const platform::display::Rect& r) {
        Click((r.left + r.right) / 2 - 7, (r.top + r.bottom) / 2);
    }
    void ClickButton(int32_t i) { ClickRect(manager()->buttonRect(i)); }
    void PressKey(uint32_t key) {
        const platform::input::Hwnd w = engine::Values().mainWindow;
        platform::input::InjectKey(w, key, true);
        platform::input::InjectKey(w, key, false);
        Pump();
    }
    // Frames until the lock has run out, so that input counts.
    void WaitForInput() {
        while (manager()->inputLock() >= 0) Frame();
    }

    platform::display::Palette startPalette{};
};

}  // namespace showscreens::test
