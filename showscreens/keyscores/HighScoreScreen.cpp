/*
 * Shows one score table as rows of letter and digit cells over a few loaded pictures, with a
 * single button to leave. The base class holds the input lock and the chosen button: Key and Mouse
 * only make the choice, and Move reports the end with 0 once the base class says the wait is over.
 * The table number lives in the inherited state_, which must be set before Load because it selects
 * the plate picture.
 */
#include "showscreens/keyscores/HighScoreScreen.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"

namespace showscreens {

namespace {
constexpr const char* kMainKey = "fn2_KeyHighScoreMain";
constexpr const char* kPlateKey = "fn2_KeyHighScorePlate";
constexpr const char* kButtonKey = "fn2_KeyHighScoreButton";
constexpr int32_t kEnter = 13;
// Row layout: rank i in column i / 10, line i mod 10.
constexpr int32_t kColumnStep = 248;
constexpr int32_t kLineStep = 40;
constexpr int32_t kNameX = 56, kNameY = 81, kLetterStep = 15;
constexpr int32_t kScoreX = 177, kScoreY = 95, kScoreDigits = 3;

// Numbers outside the range go to the nearest table, so -1 becomes 0.
int32_t ClampTable(int32_t table) { return std::clamp(table, 0, HighScoreTable::kTableCount - 1); }

// Draws nothing without a back buffer or when the picture did not load, so a missing picture
// leaves a gap and the rest still appears.
void DrawPlain(const KeyPicture& p, int32_t x, int32_t y) {
    platform::display::Surface* back = engine::TheEngine().backBuffer();
    if (back != nullptr && p) (void)engine::BltFastWait(*back, x, y, *p.surface, p.rect);
}
}  // namespace

// Loads no pictures and sets no lock; the public constructor adds both after delegating here.
HighScoreScreen::HighScoreScreen(int32_t table, std::unique_ptr<HighScoreTable> scores)
    : scores_(scores ? std::move(scores) : std::make_unique<HighScoreTable>()) {
    state_ = ClampTable(table);
}

HighScoreScreen::HighScoreScreen(int32_t table) : HighScoreScreen(table, nullptr) {
    Load();
    LockInput();
}

HighScoreScreen::~HighScoreScreen() { FreePictures(); }

void HighScoreScreen::Load() {
    BlankScreen();
    SetPaletteFromKeyPicture(kMainKey);
    main_ = LoadKeyPicture(kMainKey);
    plate_ = LoadKeyPicture(IndexedKey(kPlateKey, state_));
    button_ = LoadKeyPicture(kButtonKey);
    // Needs the button picture loaded above, as its size sets the clickable area.
    buttonRect_ = {kButtonX, kButtonY, kButtonX + button_.rect.width(),
                   kButtonY + button_.rect.height()};
    scoreDigits_.Load();
    smallLetters_.Load();
}

void HighScoreScreen::FreePictures() {
    main_.Release();
    plate_.Release();
    button_.Release();
    scoreDigits_.Free();
    smallLetters_.Free();
}

int32_t HighScoreScreen::Move(int32_t /*frames*/) {
    if (!MoveToBackButton()) return 1;
    // The pictures go as soon as the screen ends, so the destructor later calls FreePictures a
    // second time.
    FreePictures();
    return 0;
}

void HighScoreScreen::Key(int32_t key) {
    // Enter counts only while input is open, and then makes the same choice as a click on the
    // button.
    if (!InputOpen() || key != kEnter) return;
    engine::Sounds().PlayClick5();
    ChooseButton(0);
}

void HighScoreScreen::Mouse(int32_t x, int32_t y) {
    if (ClickBackButton(engine::PointInRect(buttonRect_, x, y))) engine::Sounds().PlayClick5();
}

void HighScoreScreen::Draw() {
    DrawPlain(main_, 0, kMainY);
    DrawPlain(plate_, 0, 0);
    if (chosenButton_ == 0) DrawPlain(button_, buttonRect_.left, buttonRect_.top);
    // Once the tables are handed back the pictures are still drawn, but no rows.
    if (!scores_) return;
    for (int32_t i = 0; i < kShownRows; ++i) {
        const HighScoreEntry entry = scores_->Entry(state_, i);
        const int32_t column = i / 10;
        const int32_t line = i % 10;
        // A stored name may hold anything; only the letters a to z have cells.
        int32_t k = 0;
        for (const char c : entry.name) {
            // A skipped character takes no cell, because k moves on only after a drawn letter:
            // "a-b" puts b directly beside a.
            if (c < 'a' || c > 'z') continue;
            smallLetters_.DrawLetter(kNameX + kColumnStep * column + kLetterStep * k,
                                     kNameY + kLineStep * line, c);
            ++k;
        }
        scoreDigits_.DrawNumber(kScoreX + kColumnStep * column, kScoreY + kLineStep * line,
                                entry.score, kScoreDigits);
    }
}

}  // namespace showscreens
