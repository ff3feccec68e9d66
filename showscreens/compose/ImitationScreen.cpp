/*
 * Runs the imitation test as a state machine: Move, Key, Mouse and Draw each switch on state_, and
 * ready, play, result and name entry hand over through the Enter functions, StartPlay and
 * FinishPlay. During play, PlayMove steps phase_ through launching a model, composing, waiting and
 * showing the marks, then loops or finishes. model_ and composer_ supply the two shell records
 * that AnswerQuestion compares, and total_ gathers the weighted points. EnterReady has to come
 * before each game, since it resets both launchers and the total.
 */
#include "showscreens/compose/ImitationScreen.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "showscreens/compose/ComposeScreen.hpp"
#include "showscreens/compose/ScreenSupport.hpp"
#include "showscreens/keylaunchers/KeyLaunchServices.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {

constexpr const char* kPlayMainKey = "fn2_KeyScoreMain";
constexpr const char* kPlaySubKey = "fn2_KeyScoreSub";
constexpr int32_t kPanelY = 319;
constexpr int32_t kDisplayX = 304;
constexpr int32_t kReadyMessage = 1;
constexpr int32_t kFirstQuestionMessage = 12;
constexpr int32_t kPlayMusic = 10;
constexpr int32_t kBalloonNarrow = 1;
constexpr int32_t kBalloonWide = 2;
// Only picks the sound. The reachable points around it are 66 (two body layers, two tail stars)
// and 75, so in practice 75 is the lowest that passes.
constexpr int32_t kPassPoints = 71;

}  // namespace

ImitationScreen::ImitationScreen() : ImitationScreen(EngineKeyLaunchServices()) {}

ImitationScreen::ImitationScreen(KeyLaunchServices& services)
    : model_(std::make_unique<ModelShells>(services)),
      composer_(std::make_unique<ComposeController>(services, 1)) {
    // A test without models cannot be played: the menu stays.
    if (!model_->Load()) {
        opened_ = false;
        return;
    }
    engine::Sounds().EnableDistanceDelay();
    EnterReady();
}

ImitationScreen::~ImitationScreen() {
    engine::Music().SelectTrack(0);
    nameEntry_.reset();
    FreePictures();
    composer_->FreeDisplay();
    scores_.reset();
    // The composer's and the model's shells go with the screen.
    if (opened_) ClearSky();
}

void ImitationScreen::LoadPlayPictures() {
    FreePictures();
    BlankScreen();
    SetPaletteFromKeyPicture(IndexedKey(kPlayMainKey, 0));
    for (int32_t i = 0; i < 3; ++i) {
        pictures_[static_cast<size_t>(i)] = LoadKeyPicture(IndexedKey(kPlayMainKey, i));
    }
    for (int32_t i = 0; i < 2; ++i) {
        pictures_[static_cast<size_t>(3 + i)] = LoadKeyPicture(IndexedKey(kPlaySubKey, i));
    }
}

void ImitationScreen::FreePictures() {
    for (KeyPicture& p : pictures_) p.Release();
    // Emptied with the pictures, so old button areas do not outlive them.
    buttonRects_ = {};
}

void ImitationScreen::EnterReady() {
    state_ = 0;
    ClearChoice();
    phase_ = 0;
    phaseStart_ = 0;
    total_ = 0;
    rank_ = kNoRank;
    showingAnswer_ = 0;
    engine::TheEngine().ChangeScene(engine::scene::kShow);
    (void)engine::Music().DetectDisc();
    // The shells are reset under an empty sky, so that no star burns with reset records.
    ClearSky();
    // Reset also draws another random model set. On failure the composer and pictures stay
    // untouched, and Move returns 0 from then on.
    if (!model_->Reset()) {
        ended_ = true;
        return;
    }
    composer_->ResetAll();
    LoadPlayPictures();
    AdvisorSays(kBalloonWide, kReadyMessage);
    LockInput();
}

void ImitationScreen::StartPlay() {
    state_ = 1;
    actionPending_ = 1;
    question_ = 0;
    engine::Music().Play(kPlayMusic);
    AdvisorSays(kBalloonNarrow, kAdvisorSilent);
    composer_->LoadStarSet(composer_->Launcher().Services().Rand() % kImitationStarSets);
    composer_->PrepareDisplay();
    composer_->SetDisplayPosition(kDisplayX, kPanelY);
    // ResultMove drops the table before a replay, so each game opens it anew.
    if (!scores_) scores_ = std::make_unique<HighScoreTable>();
}

void ImitationScreen::AnswerQuestion(int32_t frames) {
    if (const KeyLayerRecord* m = model_->LastRecord()) modelRecord_ = *m;
    if (const KeyLayerRecord* p = composer_->LastRecord()) playerRecord_ = *p;
    // A timeout marks all six slots wrong and skips the comparison, whatever was composed.
    if (timedOut_ != 0) {
        marks_.SetAll(1);
        lastPoints_ = 0;
    } else {
        lastPoints_ = Compare(modelRecord_, playerRecord_, marks_);
    }
    if (lastPoints_ < kPassPoints) {
        engine::Sounds().PlayPartyError();
    } else {
        engine::Sounds().PlayClick5();
    }
    AdvisorSays(AnswerMessage(lastPoints_));
    model_->MarkLaunched();
    // question_ was already raised in phase 0, so here it is the number 1 to 8: 58 points on
    // question 3 add 58 × 8 = 464.
    total_ += lastPoints_ * QuestionWeight(question_);
    showingAnswer_ = 1;
    phaseStart_ = frames;
    phase_ = 3;
}

void ImitationScreen::FinishPlay() {
    FreePictures();
    composer_->FreeDisplay();
    engine::Engine& e = engine::TheEngine();
    engine::EditShownPalette(e, [&](platform::display::Palette& shown) {
        engine::Palettes().Reset(shown, e.workSurface.get(), e.stripSurface.get());
    });
    engine::Music().Stop();
    // The weights add up to 100, so dividing by 100 brings the total back to 0-100; 7350 becomes
    // 73.
    score_ = total_ / 100;
    if (scores_) rank_ = scores_->Insert(kImitationTable, score_);
    // Ranks below 20 are the shown twenty; kNoRank itself goes straight to the result.
    if (rank_ < kNoRank) {
        EnterNameEntry();
    } else {
        EnterResult();
    }
}

void ImitationScreen::PlayMove(int32_t frames) {
    switch (phase_) {
        case 0:
            AdvisorSays(kFirstQuestionMessage + question_);
            model_->Launch(question_);
            limit_.SetLimit(QuestionSeconds(question_));
            limit_.Start();
            composer_->Enable();
            // From here question_ counts the questions started; the message, model and time limit
            // above needed the index from 0.
            ++question_;
            phase_ = 1;
            break;
        case 1:
            composer_->Update();
            timedOut_ = limit_.Expired() ? 1 : 0;
            if (composer_->LaunchReported() || timedOut_ != 0) {
                composer_->ClearReport();
                composer_->Disable();
                // Phase 2 waits for more than 90 frames. Backdating the start by 74 lets a timeout
                // answer 17 frames on, where a launch takes 91.
                phaseStart_ = timedOut_ != 0 ? frames - kTimeoutShift : frames;
                limit_.Stop();
                phase_ = 2;
            }
            break;
        case 2:
            if (frames - phaseStart_ > kAnswerFrames) AnswerQuestion(frames);
            break;
        case 3:
            if (frames - phaseStart_ > kShowAnswerFrames) {
                showingAnswer_ = 0;
                if (question_ < kImitationQuestions) {
                    composer_->ClearSymbols();
                    phase_ = 0;
                } else {
                    phase_ = 4;
                    // The end of play is sent as button 0: TakeDueButton below reports it when
                    // due, and FinishPlay runs then.
                    chosenButton_ = 0;
                    LockInput();
                }
            }
            break;
        default:
            break;
    }
    // Both launchers tick in every phase, so shells in the air keep going while the marks are
    // shown.
    model_->Tick();
    composer_->Tick();
    limit_.Update();
    const int32_t button = TakeDueButton();
    if (button == kNoAction) return;
    if (button == 0) FinishPlay();
}

// Returns 0 to end the screen. The lock counts down first, so it runs in every state.
int32_t ImitationScreen::Move(int32_t frames) {
    CountDownLock();
    if (ended_) return 0;
    switch (state_) {
        case 1:
            PlayMove(frames);
            return ended_ ? 0 : 1;
        case 2:
            return ResultMove();
        case 3:
            NameEntryMove();
            return ended_ ? 0 : 1;
        default:
            return 1;
    }
}

// Any key starts the game in state 0, while the result screen answers to the mouse alone.
void ImitationScreen::Key(int32_t key) {
    if (!InputOpen()) return;
    switch (state_) {
        case 0:
            StartPlay();
            break;
        case 1:
            composer_->Key(static_cast<uint32_t>(key));
            break;
        case 3:
            if (nameEntry_) nameEntry_->Key(key);
            break;
        default:
            break;
    }
}

void ImitationScreen::Mouse(int32_t x, int32_t y) {
    if (!InputOpen()) return;
    switch (state_) {
        case 0:
            StartPlay();
            break;
        case 2:
            ResultMouse(x, y);
            break;
        case 3:
            if (nameEntry_) nameEntry_->Mouse(x, y);
            break;
        default:
            break;
    }
}

void ImitationScreen::Draw() {
    switch (state_) {
        case 0:
        case 1:
            DrawPlay();
            break;
        case 2:
            DrawResult();
            break;
        case 3:
            if (nameEntry_) nameEntry_->Draw();
            break;
        default:
            break;
    }
}

void ImitationScreen::DrawPlay() {
    DrawOpaque(pictures_[0], kDisplayX, kPanelY);
    DrawOpaque(pictures_[1], 468, kPanelY);
    DrawOpaque(pictures_[2], 0, kPanelY);
    if (state_ == 1) {
        DrawKeyed(pictures_[3], 5, 286);
        DrawKeyed(pictures_[4], 325, 286);
        limit_.Draw(206, 326);
    }
    DrawScreenAdvisor();
    // The player's shell and its marks stay on screen until the next question although the
    // keys are off.
    if (state_ == 1) composer_->Draw(showingAnswer_ != 0, marks_.Slots());
}

}  // namespace showscreens
