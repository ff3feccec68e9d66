// The imitation test, from the single-shell menu. A model shell rises on the left of the sky and
// the player has 15 seconds (20 from the sixth question on) to compose the same shell with the
// key composer and launch it on the right; eight questions are scored against the model,
// weighted 3 to 20, and the total (at most 100) goes into high-score table 0, with the name
// entry when it ranks among the shown twenty. The whole game runs over the show scene; the result
// screen (scene 1024) plays again or ends the screen.
//
// States: 0 waiting for a key or click, 1 the eight questions (phases 0-4), 2 the result, 3 the
// name entry. A model file that cannot be read keeps the screen from opening (its load error
// stays readable), and a later game that cannot read it ends the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "showscreens/compose/ImitationScoring.hpp"
#include "showscreens/compose/ModelShells.hpp"
#include "showscreens/highscore/HighScoreTable.hpp"
#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"
#include "showscreens/keylaunchers/ComposeController.hpp"
#include "showscreens/keywidgets/KeyCounters.hpp"
#include "showscreens/keywidgets/KeyStrips.hpp"

namespace showscreens {

class NameEntryScreen;

class ImitationScreen final : public KeyScreen {
  public:
    static constexpr int32_t kImitationTable = 0;
    static constexpr int32_t kNoRank = 20;
    static constexpr int32_t kAnswerFrames = 90;  // from a launch to the answer
    static constexpr int32_t kTimeoutShift = 74;  // a timeout answers 74 frames sooner
    static constexpr int32_t kShowAnswerFrames = 30;
    // The player's stars come from one of the first 100 star sets (every set picks nine of the
    // shipped key stars; the compose screen offers only the first 30).
    static constexpr int32_t kImitationStarSets = 100;

    // The engine's launch services.
    ImitationScreen();
    explicit ImitationScreen(KeyLaunchServices& services);
    // Track 0 selected again; the name entry, the pictures and the composer and model go, and
    // the table is written.
    ~ImitationScreen() override;

    int32_t Move(int32_t frames) override;
    void Key(int32_t key) override;
    void Mouse(int32_t x, int32_t y) override;
    void Draw() override;
    [[nodiscard]] bool Opened() const override { return opened_; }

    void EnterReady();
    void StartPlay();
    void PlayMove(int32_t frames);
    [[nodiscard]] static int32_t Compare(const KeyLayerRecord& model, const KeyLayerRecord& player,
                                         AnswerMarks& marks) {
        return CompareAnswers(model, player, marks);
    }
    void EnterResult();
    int32_t ResultMove();
    void ResultMouse(int32_t x, int32_t y);
    void EnterNameEntry();
    void NameEntryMove();

    [[nodiscard]] int32_t phase() const { return phase_; }
    [[nodiscard]] int32_t question() const { return question_; }
    [[nodiscard]] int32_t total() const { return total_; }
    [[nodiscard]] int32_t score() const { return score_; }
    [[nodiscard]] int32_t rank() const { return rank_; }
    [[nodiscard]] int32_t lastPoints() const { return lastPoints_; }
    [[nodiscard]] bool showingAnswer() const { return showingAnswer_ != 0; }
    [[nodiscard]] bool timedOut() const { return timedOut_ != 0; }
    [[nodiscard]] const AnswerMarks& marks() const { return marks_; }
    [[nodiscard]] ModelShells& model() { return *model_; }
    [[nodiscard]] LimitTimer& limitTimer() { return limit_; }
    [[nodiscard]] HighScoreTable* scores() const { return scores_.get(); }
    [[nodiscard]] NameEntryScreen* nameEntry() const { return nameEntry_.get(); }
    [[nodiscard]] const platform::display::Rect& resultButton(int32_t i) const {
        return buttonRects_.at(static_cast<size_t>(i));
    }

  private:
    void LoadPlayPictures();
    void FreePictures();
    void FinishPlay();
    void AnswerQuestion(int32_t frames);
    void DrawPlay();
    void DrawResult() const;

    std::unique_ptr<NameEntryScreen> nameEntry_;
    std::unique_ptr<HighScoreTable> scores_;
    ScoreRank rankPicture_;
    LimitTimer limit_;
    DigitStrip scoreDigits_;
    SmallDigitStrip recentDigits_;
    std::unique_ptr<ModelShells> model_;
    std::unique_ptr<ComposeController> composer_;
    int32_t phase_ = 0;
    int32_t phaseStart_ = 0;
    int32_t total_ = 0;
    int32_t score_ = 0;
    int32_t rank_ = kNoRank;
    int32_t showingAnswer_ = 0;
    int32_t question_ = 0;
    AnswerMarks marks_;
    int32_t timedOut_ = 0;
    int32_t lastPoints_ = 0;
    KeyLayerRecord modelRecord_;
    KeyLayerRecord playerRecord_;
    // Play: the three panels and the two sky labels; result: the background and its buttons.
    std::array<KeyPicture, 5> pictures_;
    std::array<platform::display::Rect, 2> buttonRects_{};
    bool opened_ = true;
    bool ended_ = false;  // a later game could not read its models: the screen ends
};

}  // namespace showscreens
