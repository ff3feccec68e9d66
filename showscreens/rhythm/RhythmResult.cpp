// The rhythm game's result screen and the name entry for a score that reached the table.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"
#include "showscreens/rhythm/RhythmAdvisor.hpp"
#include "showscreens/rhythm/RhythmLayout.hpp"
#include "showscreens/rhythm/RhythmScreen.hpp"

namespace showscreens {

namespace layout = rhythm_layout;

// NameEntryMove ends here, whether or not a name was typed. A click on a result button is only
// noted by ResultMouse; ResultMove acts on it once its lock has run out.
void RhythmScreen::EnterResult() {
    state_ = kResult;
    ClearChoice();
    engine::Globals().cursorSprite.Show();
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    LoadResultImages();
    // The score has to be set first: the advisor's message below is the first result message plus
    // the index the rank picture gives for this score.
    rankPicture_.SetScore(score_);
    Advise(layout::kAdvisorBalloon, layout::kFirstResultMessage + rankPicture_.Index());
    controller_.Launcher().StopRecording();
    LockInput();
}

void RhythmScreen::LoadResultImages() {
    FreeResultImages();
    BlankScreen();
    SetPaletteFromKeyPicture(layout::kScoreMain);
    background_ = LoadKeyPicture(layout::kScoreMain);
    for (size_t i = 0; i < resultPictures_.size(); ++i) {
        const layout::ResultButtonPlace& b = layout::kResultButtons[i];
        KeyPicture& p = resultPictures_[i];
        p = LoadKeyPicture(IndexedKey(layout::kScoreButton, static_cast<int32_t>(i)));
        // A button picture holds its cells side by side, so the click area is one cell wide: a
        // 200-pixel strip with 2 cells gives a rectangle 100 wide.
        resultRects_[i] = {b.left, b.top, b.left + p.rect.width() / b.cells,
                           b.top + p.rect.height()};
    }
    scoreDigits_.Load();
    recentDigits_.Load();
}

void RhythmScreen::FreeResultImages() {
    background_.Release();
    for (KeyPicture& p : resultPictures_) p.Release();
    scoreDigits_.Free();
    recentDigits_.Free();
}

void RhythmScreen::ResultMouse(int32_t x, int32_t y) {
    for (size_t i = 0; i < resultRects_.size(); ++i) {
        if (!engine::PointInRect(resultRects_[i], x, y)) continue;
        engine::Sounds().PlayClick5();
        ChooseButton(static_cast<int32_t>(i));
        return;
    }
    // A click beside the buttons takes back the highlight.
    chosenButton_ = -1;
}

int32_t RhythmScreen::ResultMove() {
    const int32_t button = TakeDueButton();
    if (button < kReplayButton || button > kLeaveButton) return 1;
    // Frees before the next state is entered, because background_ is shared with the start menu:
    // freeing after EnterStartMenu would release the picture it has just loaded.
    FreeResultImages();
    if (button == kLeaveButton) return 0;
    if (button == kReplayButton) {
        EnterReplay();
    } else {
        EnterStartMenu();
    }
    return 1;
}

void RhythmScreen::ResultDraw() {
    DrawOpaque(background_, 0, 0);
    const KeyPicture& replay = resultPictures_[kReplayButton];
    if (replay) {
        const platform::display::Rect& at = resultRects_[kReplayButton];
        // The replay button is drawn whether chosen or not: with a cell 100 wide, columns 0-100
        // are copied normally and 100-200 while it is chosen.
        const int32_t cell = chosenButton_ == kReplayButton ? 1 : 0;
        DrawCellOpaque(replay, {at.width() * cell, 0, at.width() * (cell + 1), at.height()},
                       at.left, at.top);
    }
    // These two have a picture for the chosen look only; otherwise the background shows in their
    // place.
    for (const int32_t b : {kAgainButton, kLeaveButton}) {
        const auto u = static_cast<size_t>(b);
        if (chosenButton_ == b)
            DrawOpaque(resultPictures_[u], resultRects_[u].left, resultRects_[u].top);
    }
    scoreDigits_.DrawNumber(layout::kScoreX, layout::kScoreY, score_, layout::kScoreDigits);
    rankPicture_.Draw(layout::kRankX, layout::kRankY);
    if (Advisor* advisor = CurrentAdvisor()) advisor->Draw(layout::kAdvisorX, layout::kAdvisorY);
    // Without tables the score and rank still appear, just not the list of recent games.
    if (!highScores_) return;
    // Recent entry 0 is the game just played; the five before it are listed.
    for (int32_t k = 0; k < layout::kRecentShown; ++k) {
        recentDigits_.DrawNumber(layout::kRecentX, layout::kRecentY + layout::kRecentStep * k,
                                 highScores_->Recent(kHighScoreTable, k + 1).score,
                                 layout::kScoreDigits);
    }
}

// ---- Name entry ----

void RhythmScreen::EnterNameEntry() {
    state_ = kNameEntry;
    engine::Globals().cursorSprite.Show();
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    // The name-entry screen takes the tables over: one object holds them while the name is typed.
    nameEntry_ = std::make_unique<NameEntryScreen>(kHighScoreTable, std::move(highScores_));
    (void)nameEntry_->SetRank(rank_);
    engine::Music().Play(layout::kNameEntryTrack);
    LockInput();
}

void RhythmScreen::NameEntryMove() {
    // Without a name-entry object there is nothing to wait for, so the result follows at once.
    if (!nameEntry_) {
        EnterResult();
        return;
    }
    if (nameEntry_->Move(0) != 0) return;
    // The tables are taken back before the reset destroys the object that held them.
    highScores_ = nameEntry_->TakeTable();  // written with the name
    nameEntry_.reset();
    // If nothing came back, a new object stands in, so ResultDraw still has recent scores to ask
    // for.
    if (!highScores_) highScores_ = std::make_unique<HighScoreTable>();
    EnterResult();
}

}  // namespace showscreens
