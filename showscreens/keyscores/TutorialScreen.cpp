/*
 * Shows a page picture until its back button has been used. A click inside buttonRect_ goes to
 * ClickBackButton, and Move, called over and over, returns 1 until MoveToBackButton gives true; it
 * then releases both pictures and returns 0.
 */
#include "showscreens/keyscores/TutorialScreen.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"

namespace showscreens {

namespace {
constexpr const char* kPictureKey = "fn2_KeyTutorialMain";
constexpr const char* kButtonKey = "fn2_KeyTutorialButton";
constexpr int32_t kCursorPicture = 3;
}  // namespace

TutorialScreen::TutorialScreen(int32_t page) : page_(std::clamp(page, 0, kPageCount - 1)) {
    SetPaletteFromKeyPicture(IndexedKey(kPictureKey, page_));
    picture_ = LoadKeyPicture(IndexedKey(kPictureKey, page_));
    button_ = LoadKeyPicture(IndexedKey(kButtonKey, page_));
    // The clickable area takes its size from the button picture, so button_ has to be loaded
    // before this.
    buttonRect_ = {kButtonX, kButtonY, kButtonX + button_.rect.width(),
                   kButtonY + button_.rect.height()};
    engine::EngineGlobals& g = engine::Globals();
    g.cursorSprite.Load(kCursorPicture, engine::ResolveCrateon(g.values.crateon),
                        g.engine.dataPaths, g.loadReporter);
    LockInput();
}

void TutorialScreen::FreePictures() {
    picture_.Release();
    button_.Release();
}

int32_t TutorialScreen::Move(int32_t /*frames*/) {
    if (!MoveToBackButton()) return 1;
    FreePictures();
    return 0;
}

void TutorialScreen::Key(int32_t /*key*/) {}

void TutorialScreen::Mouse(int32_t x, int32_t y) {
    // The sound depends on the answer of ClickBackButton, not on the hit test alone.
    if (ClickBackButton(engine::PointInRect(buttonRect_, x, y))) engine::Sounds().PlayClick5();
}

void TutorialScreen::Draw() {
    platform::display::Surface* back = engine::TheEngine().backBuffer();
    if (back == nullptr) return;
    if (picture_) (void)engine::BltFastWait(*back, 0, 0, *picture_.surface, picture_.rect);
    // The button picture is laid over the page only while button 0 is the chosen one.
    if (chosenButton_ == 0 && button_) {
        (void)engine::BltFastWait(*back, buttonRect_.left, buttonRect_.top, *button_.surface,
                                  button_.rect);
    }
}

}  // namespace showscreens
