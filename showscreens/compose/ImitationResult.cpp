// The imitation test after its eight questions: the result screen and the name entry.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/compose/ImitationScreen.hpp"
#include "showscreens/compose/ScreenSupport.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"
#include "showscreens/rhythm/RhythmLayout.hpp"

namespace showscreens {

namespace {

constexpr const char* kResultMainKey = "fn2_KeyScoreScoreMain";
constexpr const char* kResultButtonKey = "fn2_KeyScoreScoreButton";
// Left and top of each button; index 0 plays again and index 1 ends the screen, the same numbers
// ResultMove tests.
constexpr std::array<std::array<int32_t, 2>, 2> kResultButtons{{{455, 345}, {485, 410}}};
constexpr int32_t kFirstResultMessage = 28;
constexpr int32_t kNameEntryMusic = 11;
constexpr int32_t kBalloonWide = 2;
// The result picture is the rhythm game's too: the score, the comment and the recent scores
// stand where its layout puts them.
using rhythm_layout::kRankX, rhythm_layout::kRankY;
using rhythm_layout::kRecentX, rhythm_layout::kRecentY, rhythm_layout::kRecentStep,
    rhythm_layout::kRecentShown;
using rhythm_layout::kScoreX, rhythm_layout::kScoreY, rhythm_layout::kScoreDigits;

}  // namespace

// Reached straight from FinishPlay when the score did not rank, otherwise from NameEntryMove once
// the name entry has handed the table back.
void ImitationScreen::EnterResult() {
    state_ = 2;
    ShowScreenCursor(true);
    rankPicture_.SetScore(score_);
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    FreePictures();
    BlankScreen();
    SetPaletteFromKeyPicture(kResultMainKey);
    pictures_[0] = LoadKeyPicture(kResultMainKey);
    for (int32_t i = 0; i < 2; ++i) {
        const auto at = static_cast<size_t>(i);
        KeyPicture& b = pictures_[at + 1];
        // The picture has to be loaded before its rectangle is filled, since the right and bottom
        // edges come from its size.
        b = LoadKeyPicture(IndexedKey(kResultButtonKey, i));
        buttonRects_[at] = {kResultButtons[at][0], kResultButtons[at][1],
                            kResultButtons[at][0] + b.rect.width(),
                            kResultButtons[at][1] + b.rect.height()};
    }
    scoreDigits_.Load();
    recentDigits_.Load();
    AdvisorSays(kBalloonWide, kFirstResultMessage + rankPicture_.Index());
    LockInput();
}

// The first rectangle holding the point wins, and ResultMove acts on its number once TakeDueButton
// yields it. A click elsewhere drops the choice, so no button is drawn over the background.
void ImitationScreen::ResultMouse(int32_t x, int32_t y) {
    for (int32_t i = 0; i < 2; ++i) {
        if (!engine::PointInRect(buttonRects_[static_cast<size_t>(i)], x, y)) continue;
        engine::Sounds().PlayClick5();
        ChooseButton(i);
        return;
    }
    chosenButton_ = -1;
}

// Returns 1 while the screen goes on and 0 when it is to end. Nothing is freed until a button is
// due, because DrawResult still needs the pictures.
int32_t ImitationScreen::ResultMove() {
    const int32_t button = TakeDueButton();
    if (button == kNoAction) return 1;
    FreePictures();
    rankPicture_.Free();
    scoreDigits_.Free();
    recentDigits_.Free();
    scores_.reset();  // written as it goes
    if (button == 0) {
        EnterReady();
        // EnterReady sets ended_ when no model set can be read again, which turns playing again
        // into leaving.
        return ended_ ? 0 : 1;
    }
    return button == 1 ? 0 : 1;
}

void ImitationScreen::DrawResult() const {
    DrawOpaque(pictures_[0], 0, 0);
    if (chosenButton_ == 0 || chosenButton_ == 1) {
        const auto at = static_cast<size_t>(chosenButton_);
        DrawOpaque(pictures_[at + 1], buttonRects_[at].left, buttonRects_[at].top);
    }
    rankPicture_.Draw(kRankX, kRankY);
    DrawScreenAdvisor();
    scoreDigits_.DrawNumber(kScoreX, kScoreY, score_, kScoreDigits);
    if (!scores_) return;
    // Recent() is asked from 1 upwards: row 0 shows Recent(table, 1), and each later row stands
    // kRecentStep further along.
    for (int32_t k = 0; k < kRecentShown; ++k) {
        recentDigits_.DrawNumber(kRecentX, kRecentY + kRecentStep * k,
                                 scores_->Recent(kImitationTable, k + 1).score, kScoreDigits);
    }
}

// The table leaves scores_ here and comes back in NameEntryMove, so state 3 must not insert into
// or read scores_.
void ImitationScreen::EnterNameEntry() {
    state_ = 3;
    ShowScreenCursor(true);
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    // The name entry holds the table alone while the name is typed, and writes it when done.
    nameEntry_ = std::make_unique<NameEntryScreen>(kImitationTable, std::move(scores_));
    (void)nameEntry_->SetRank(rank_);
    engine::Music().Play(kNameEntryMusic);
    LockInput();
}

void ImitationScreen::NameEntryMove() {
    if (!nameEntry_ || nameEntry_->Move(0) != 0) return;
    // The table must be taken out before the reset destroys the name entry that holds it.
    scores_ = nameEntry_->TakeTable();
    nameEntry_.reset();
    // Without a returned table a new one is made, so that DrawResult still has recent scores to
    // ask for.
    if (!scores_) scores_ = std::make_unique<HighScoreTable>();
    EnterResult();
}

}  // namespace showscreens
