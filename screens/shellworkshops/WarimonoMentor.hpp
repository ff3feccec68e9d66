// The master craftsman beside the round shell (outside free mode, when the user record's mentor
// flag is set): he stands in a corner of the shell picture, turns his look towards the mouse,
// and speaks lines of the dialogue tables in a speech balloon while a talking animation loops.
// In the apprentice test he introduces the workshop, prompts when the player hesitates and
// comments on the first star, the first double click and each ring fill.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/shellworkshops/ChargeBox.hpp"

class QLabel;
class QTimer;
class QWidget;

namespace screens {

class TMasterAnime;
class THukidashi;
class TShellPicture;

class TWarimonoMentor {
  public:
    // The prompts of the apprentice test, ms.
    static constexpr int kPromptDelay = 7000;
    static constexpr int kReminderDelay = 20000;

    // The controls live on the shell picture `picture` and belong to the workshop; the balloon's
    // backdrop shows what the picture shows.
    TWarimonoMentor(TShellPicture* picture, TMasterAnime* anime, QLabel* balloonBack,
                    THukidashi* balloon, QTimer* timer);

    // Outside free mode with the mentor flag set.
    [[nodiscard]] static bool Wanted();
    // Where he stands on the shell picture for a shell size: the small figure for size 30, the
    // large one otherwise.
    [[nodiscard]] static QRect PlaceFor(int32_t shellSize);
    // The look (sprite index) for the mouse at a point of the shell picture; the first zone that
    // holds the point wins; -1 outside them all.
    [[nodiscard]] static int32_t LookAt(QPoint p);

    // Loads his sprites for the size and shows him when wanted; hides him otherwise.
    void Place(int32_t shellSize);
    void Hide();
    [[nodiscard]] bool Shown() const;

    // The workshop shows: the apprentice test's introduction and its prompt timer.
    void WorkshopShown();
    void StarPlaced(int32_t starCount);
    void DoubleClicked();
    void RingFilled();
    void MouseOver(QPoint onPicture);
    void ChargeHover(TChargeBox::Charge charge);
    // A click on him: a line by the number of stars, or in game mode one of nine at random.
    void Clicked(int32_t starCount, int32_t shellSize);
    // The apprentice test's launch button pressed while the shell holds no star.
    void NothingToLaunch();
    void StopTimer();
    void TimerTick(int32_t starCount);
    // The shell picture changed: he stands over what it shows now.
    void ShellRepainted();

    // Opens the balloon with a line (UTF-8; "#" replaced by `number`) and starts talking.
    void Speak(std::string_view line, int32_t number = 0);
    [[nodiscard]] const std::string& LastLine() const { return lastLine_; }

  private:
    void ShowLook(int32_t look);
    void StopTalking();
    void TakeBackdrop();
    void SpeakInTest(size_t line);

    TShellPicture* picture_;
    TMasterAnime* anime_;
    QLabel* balloonBack_;
    THukidashi* balloon_;
    QTimer* timer_;
    int32_t shellSize_ = 8;
    int32_t look_ = -1;
    std::string lastLine_;
    bool talking_ = false;
    bool introduced_ = false;
    bool firstStarSeen_ = false;
    bool firstDblClickSeen_ = false;
    bool reminderPending_ = false;
};

}  // namespace screens
