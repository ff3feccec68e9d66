// The high-score screens of the key-launch games. HighScoreScreen shows the top 20 of one table
// (0 the imitation test, 1 the rhythm game) in two columns of ten with a back button (or Enter).
// NameEntryScreen is a high-score screen on which the player types the name of a new entry: the
// game screens open it after a game whose score entered the table.
//
// The screen is the one owner of its HighScoreTable while it runs: it reads the table when it is
// built (or takes over its opener's), and the table reaches the settings store when the screen
// is deleted (or hands it back).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/Surface.hpp"
#include "showscreens/highscore/HighScoreTable.hpp"
#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"
#include "showscreens/keywidgets/KeyStrips.hpp"

namespace showscreens {

class HighScoreScreen : public KeyScreen {
  public:
    static constexpr int32_t kShownRows = 20;  // ranks 20-23 of a table are never shown
    static constexpr int32_t kButtonX = 485;
    static constexpr int32_t kButtonY = 410;
    static constexpr int32_t kMainY = 70;  // where the main picture lies

    // Reads the tables from the store and loads the pictures of table `table` (0 or 1; others
    // count as the nearest).
    explicit HighScoreScreen(int32_t table);
    // Frees the pictures; the table writes itself to the store.
    ~HighScoreScreen() override;

    int32_t Move(int32_t frames) override;
    void Key(int32_t key) override;
    void Mouse(int32_t x, int32_t y) override;
    void Draw() override;

    [[nodiscard]] int32_t table() const { return state_; }
    // The tables the screen shows; null once they were handed back.
    [[nodiscard]] HighScoreTable* scores() const { return scores_.get(); }

  protected:
    // For NameEntryScreen: the strips and tables without the pictures. A null `scores` reads
    // the tables from the store.
    HighScoreScreen(int32_t table, std::unique_ptr<HighScoreTable> scores);

    void Load();
    void FreePictures();

    SmallAlphabetStrip smallLetters_;
    ScoreDigitStrip scoreDigits_;
    std::unique_ptr<HighScoreTable> scores_;
    KeyPicture main_;
    KeyPicture plate_;
    KeyPicture button_;
    platform::display::Rect buttonRect_{};
};

class NameEntryScreen final : public HighScoreScreen {
  public:
    static constexpr size_t kMaxLetters = 8;
    static constexpr int32_t kNoRank = -1;

    // Reads the tables from the store (the opener has written and dropped its own).
    explicit NameEntryScreen(int32_t table);
    // Takes over the opener's tables, so that one object alone holds them while names are typed.
    NameEntryScreen(int32_t table, std::unique_ptr<HighScoreTable> scores);
    ~NameEntryScreen() override;

    // The rank being named and that entry's score. Only the shown ranks 0-19 are taken; any
    // other rank is refused (false): then no row blinks and typed letters are stored nowhere.
    bool SetRank(int32_t rank);
    // Writes the tables (with the name typed so far) to the store and hands them back to the
    // opener; the screen then shows and stores nothing more.
    [[nodiscard]] std::unique_ptr<HighScoreTable> TakeTable();

    void Key(int32_t key) override;
    void Draw() override;

    [[nodiscard]] int32_t rank() const { return rank_; }
    [[nodiscard]] int32_t score() const { return score_; }
    [[nodiscard]] const std::string& name() const { return name_; }

  private:
    void LoadNameEntry();
    void StoreName();

    AlphabetStrip letters_;
    int32_t rank_ = kNoRank;
    int32_t score_ = 0;
    std::string name_;  // lower-case a-z, at most 8
    KeyPicture namePanel_;
};

}  // namespace showscreens
