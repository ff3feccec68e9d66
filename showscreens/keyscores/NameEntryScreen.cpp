/*
 * Takes a typed name into one row of the score table: each letter key or backspace changes name_,
 * and the whole name is then stored again at state_ and rank_. SetRank has to choose a row first,
 * for without one the letters are still kept and drawn but reach no table. TakeTable ends the
 * entry by writing the table and handing it to the caller.
 */
#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"

namespace showscreens {

namespace {
constexpr const char* kNamePanelKey = "fn2_KeyHighScoreName";
constexpr int32_t kBackspace = 8;
constexpr int32_t kKeyA = 65;
constexpr int32_t kKeyZ = 90;
// The blinking row: the 226 × 34 part of the main picture over rank r's row.
constexpr int32_t kRowWidth = 226, kRowHeight = 34;
constexpr int32_t kRowColumnStep = 248, kRowLineStep = 40, kRowX = 7, kRowY = 9;
constexpr int32_t kScoreX = 573, kScoreY = 42, kScoreDigits = 3;
constexpr int32_t kLettersX = 298, kLettersY = 34, kLetterStep = 30;
}  // namespace

NameEntryScreen::NameEntryScreen(int32_t table) : NameEntryScreen(table, nullptr) {}

NameEntryScreen::NameEntryScreen(int32_t table, std::unique_ptr<HighScoreTable> scores)
    : HighScoreScreen(table, std::move(scores)) {
    LoadNameEntry();
    LockInput();
}

NameEntryScreen::~NameEntryScreen() { namePanel_.Release(); }

void NameEntryScreen::LoadNameEntry() {
    Load();
    namePanel_ = LoadKeyPicture(kNamePanelKey);
    letters_.Load();
}

bool NameEntryScreen::SetRank(int32_t rank) {
    // After TakeTable scores_ is null, so this test also refuses a rank once the table has gone.
    if (rank < 0 || rank >= kShownRows || !scores_) {
        rank_ = kNoRank;
        score_ = 0;
        return false;
    }
    rank_ = rank;
    score_ = scores_->Entry(state_, rank).score;
    return true;
}

std::unique_ptr<HighScoreTable> NameEntryScreen::TakeTable() {
    // The result of the write is dropped: the caller gets the table even when writing fails.
    if (scores_) (void)scores_->Write();
    rank_ = kNoRank;
    return std::move(scores_);
}

void NameEntryScreen::StoreName() {
    if (scores_ && rank_ != kNoRank) scores_->SetName(state_, rank_, name_);
}

void NameEntryScreen::Key(int32_t key) {
    if (!InputOpen()) return;
    // Backspace on an empty name fails both branches, so it neither clicks nor stores.
    if (key == kBackspace && !name_.empty()) {
        engine::Sounds().PlayClick();
        name_.pop_back();
        StoreName();
    } else if (key >= kKeyA && key <= kKeyZ && name_.size() < kMaxLetters) {
        engine::Sounds().PlayClick();
        // Key 67 gives 'a' + 2, which is 'c'.
        name_.push_back(static_cast<char>('a' + (key - kKeyA)));
        StoreName();
    }
    // The base screen gets the key in every case, also when it has just changed the name.
    HighScoreScreen::Key(key);
}

void NameEntryScreen::Draw() {
    HighScoreScreen::Draw();
    engine::Engine& e = engine::TheEngine();
    platform::display::Surface* back = e.backBuffer();
    if (back == nullptr) return;
    // Bit 1 of the frame count is clear for two frames and set for the next two, which makes the
    // blink.
    if (rank_ != kNoRank && (e.framesInScene & 2) != 0 && main_) {
        // Ten ranks fill a column: rank 13 gives x = 248 * 1 + 7 = 255 and y = 40 * 3 + 9 = 129.
        // Only the target is moved down by kMainY, as the source is the picture itself.
        const int32_t x = kRowColumnStep * (rank_ / 10) + kRowX;
        const int32_t y = kRowLineStep * (rank_ % 10) + kRowY;
        (void)engine::BltFastWait(*back, x, y + kMainY, *main_.surface,
                                  {x, y, x + kRowWidth, y + kRowHeight});
    }
    if (namePanel_) (void)engine::BltFastWait(*back, 0, 0, *namePanel_.surface, namePanel_.rect);
    if (rank_ != kNoRank) scoreDigits_.DrawNumber(kScoreX, kScoreY, score_, kScoreDigits);
    for (size_t k = 0; k < name_.size(); ++k) {
        letters_.DrawLetter(kLettersX + kLetterStep * static_cast<int32_t>(k), kLettersY, name_[k]);
    }
}

}  // namespace showscreens
