#include "screens/shellworkshops/WarimonoMentor.hpp"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "model/assets/Asset.hpp"
#include "model/common/MainRandom.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/master/MasterAnime.hpp"
#include "screens/shared/CharacterData.hpp"
#include "screens/shared/MentorSprites.hpp"
#include "screens/shared/SpeechBalloon.hpp"
#include "screens/shellworkshops/ShellPicture.hpp"
#include "screens/shellworkshops/WorkshopLinks.hpp"

namespace screens {

namespace {

// The standing pose's sprite; 0-5 are his looks.
constexpr int32_t kStanding = 6;
// The zones of the shell picture that turn his look (left, top, right, bottom), first match wins.
struct LookZone {
    QRect zone;
    int32_t look;
};
const std::array<LookZone, 5> kLookZones = {{
    {QRect(QPoint(120, 120), QPoint(279, 279)), 4},
    {QRect(QPoint(200, 200), QPoint(401, 409)), 2},
    {QRect(QPoint(200, 0), QPoint(401, 199)), 3},
    {QRect(QPoint(0, 0), QPoint(199, 199)), 5},
    {QRect(QPoint(0, 200), QPoint(199, 409)), 6},
}};

// The balloon "DATA\BMP\Anime\comm_u.bmp": its size, and where its text lies inside it.
constexpr int kBalloonWidth = 224;
constexpr int kBalloonHeight = 88;
constexpr int kTextLeft = 6;
constexpr int kTextTop = 7;
constexpr int kTextWidthLess = 12;
constexpr int kTextHeightLess = 25;
// The balloon closes this long after its line is typed, ms.
constexpr int kBalloonStays = 3000;

// The tutorial lines (SerifuTutorial) by what they answer.
constexpr size_t kLineIntroduction = 0;
constexpr size_t kLinePrompt = 1;
constexpr size_t kLineDoubleClick = 2;
constexpr size_t kLineFirstStar = 3;
constexpr size_t kLineRingFill = 4;
constexpr size_t kLineFirstCharge = 5;  // 割薬, 玉皮, 導火線, 打上薬 in turn
constexpr size_t kLineHowToLaunch = 9;
constexpr size_t kLineReminder = 10;
// The remarks (SerifuRemark) of a click on him: by the stars in the shell, or in game mode one
// of nine at random.
constexpr size_t kRemarkNone = 0;
constexpr size_t kRemarkOne = 1;
constexpr size_t kRemarkMany = 2;
constexpr size_t kRemarkRandomFirst = 5;
constexpr int32_t kRemarkRandomCount = 9;

bool InApprenticeTest() { return model::GameMode == model::TGameMode::ApprenticeTest; }

std::string WithNumber(std::string_view line, int32_t number) {
    std::string text(line);
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
        const std::string digits = std::to_string(number);
        text.replace(at, 1, digits);
        at += digits.size();
    }
    return text;
}

}  // namespace

TWarimonoMentor::TWarimonoMentor(TShellPicture* picture, TMasterAnime* anime, QLabel* balloonBack,
                                 THukidashi* balloon, QTimer* timer)
    : picture_(picture),
      anime_(anime),
      balloonBack_(balloonBack),
      balloon_(balloon),
      timer_(timer) {
    balloonBack_->setGeometry(0, 0, picture_->width(), picture_->height());
    balloonBack_->hide();
    balloon_->StrFukidashi = "DATA\\BMP\\Anime\\comm_u.bmp";
    balloon_->LeftOffset = kTextLeft;
    balloon_->TopOffset = kTextTop;
    balloon_->WidthDiff = kTextWidthLess;
    balloon_->HeightDiff = kTextHeightLess;
    balloon_->DelayedOff = kBalloonStays;
    balloon_->SetBackImage(balloonBack_);
    balloon_->OnNotify = [this](QObject*) { StopTalking(); };
    anime_->SetRoom(balloonBack_);
}

bool TWarimonoMentor::Wanted() {
    return model::GameMode != model::TGameMode::Free && shellworkshop::MentorFlag();
}

QRect TWarimonoMentor::PlaceFor(int32_t shellSize) {
    return shellSize == 30 ? QRect(20, 336, 24, 40) : QRect(40, 256, 72, 120);
}

int32_t TWarimonoMentor::LookAt(QPoint p) {
    for (const LookZone& z : kLookZones) {
        if (z.zone.contains(p)) return z.look;
    }
    return -1;
}

void TWarimonoMentor::TakeBackdrop() { balloonBack_->setPixmap(picture_->grab()); }

void TWarimonoMentor::Place(int32_t shellSize) {
    shellSize_ = shellSize;
    if (!Wanted()) {
        Hide();
        return;
    }
    LoadMentorSprites(shellSize);
    anime_->setGeometry(PlaceFor(shellSize));
    const QRect place = PlaceFor(shellSize);
    const int left = place.left();
    const int top = std::max(0, place.top() - kBalloonHeight);
    balloon_->setGeometry(left + kTextLeft, top + kTextTop, kBalloonWidth - kTextWidthLess,
                          kBalloonHeight - kTextHeightLess);
    TakeBackdrop();
    look_ = -1;
    ShowLook(kStanding);
    anime_->show();
}

void TWarimonoMentor::Hide() {
    StopTimer();
    if (talking_) balloon_->CloseBalloon();
    anime_->SetAnimeEnabled(false);
    anime_->hide();
}

bool TWarimonoMentor::Shown() const { return !anime_->isHidden(); }

void TWarimonoMentor::ShowLook(int32_t look) {
    if (talking_ || look < 0 || look == look_) return;
    look_ = look;
    const TCharacterScripts& scripts = CharacterScripts(shellSize_);
    const auto index = static_cast<size_t>(look);
    const std::string& script = look < kStanding && Look0 + index < scripts.opening.size()
                                    ? scripts.opening[Look0 + index]
                                    : scripts.idle[IdleStand];
    anime_->SetAnimeEnabled(false);
    anime_->SetHukidashi(nullptr);
    anime_->SetScript(script);
    anime_->Loop = false;
    anime_->ShowFrame(0);
}

void TWarimonoMentor::Speak(std::string_view line, int32_t number) {
    lastLine_ = WithNumber(line, number);
    if (!Shown()) return;
    TakeBackdrop();
    balloon_->SetStrSerifu(lastLine_);
    balloon_->LoadBalloon();
    const TCharacterScripts& scripts = CharacterScripts(shellSize_);
    anime_->SetAnimeEnabled(false);
    anime_->SetScript(scripts.gesture[GestureTalk]);
    anime_->Loop = true;
    anime_->LoopCounter = 0;
    anime_->SetHukidashi(balloon_);
    talking_ = true;
    look_ = -1;
    anime_->Start();
}

void TWarimonoMentor::StopTalking() {
    talking_ = false;
    anime_->SetAnimeEnabled(false);
    anime_->SetHukidashi(nullptr);
    ShowLook(kStanding);
}

void TWarimonoMentor::SpeakInTest(size_t line) {
    if (InApprenticeTest()) Speak(SerifuTutorial[line]);
}

void TWarimonoMentor::WorkshopShown() {
    if (introduced_ || !Shown() || !InApprenticeTest()) return;
    introduced_ = true;
    Speak(SerifuTutorial[kLineIntroduction]);
    reminderPending_ = false;
    timer_->start(kPromptDelay);
}

void TWarimonoMentor::StarPlaced(int32_t) {
    if (firstStarSeen_ || !Shown()) return;
    firstStarSeen_ = true;
    Speak(SerifuTutorial[kLineFirstStar]);
}

void TWarimonoMentor::DoubleClicked() {
    if (firstDblClickSeen_ || !Shown() || !InApprenticeTest()) return;
    firstDblClickSeen_ = true;
    SpeakInTest(kLineDoubleClick);
    reminderPending_ = true;
    timer_->start(kReminderDelay);
}

void TWarimonoMentor::RingFilled() {
    if (Shown()) Speak(SerifuTutorial[kLineRingFill]);
}

void TWarimonoMentor::MouseOver(QPoint onPicture) {
    if (Shown()) ShowLook(LookAt(onPicture));
}

void TWarimonoMentor::ChargeHover(TChargeBox::Charge charge) {
    if (!Shown() || talking_) return;
    Speak(SerifuTutorial[kLineFirstCharge + static_cast<size_t>(charge)]);
}

void TWarimonoMentor::Clicked(int32_t starCount, int32_t) {
    if (!Shown()) return;
    if (model::GameMode == model::TGameMode::Game) {
        const auto pick = static_cast<size_t>(model::MainRandom::Next(kRemarkRandomCount));
        Speak(SerifuRemark[kRemarkRandomFirst + pick]);
        return;
    }
    const size_t remark = starCount == 0 ? kRemarkNone : starCount == 1 ? kRemarkOne : kRemarkMany;
    Speak(SerifuRemark[remark], starCount);
}

void TWarimonoMentor::NothingToLaunch() {
    if (Shown()) Speak(SerifuTutorial[kLineHowToLaunch]);
}

void TWarimonoMentor::StopTimer() { timer_->stop(); }

void TWarimonoMentor::ShellRepainted() {
    if (!Shown()) return;
    TakeBackdrop();
    if (!talking_) anime_->ShowFrame(0);
}

void TWarimonoMentor::TimerTick(int32_t starCount) {
    if (!Shown()) return;
    if (reminderPending_) {
        reminderPending_ = false;
        if (starCount >= 2) Speak(SerifuTutorial[kLineReminder]);
        return;
    }
    if (starCount == 0) Speak(SerifuTutorial[kLinePrompt]);
}

}  // namespace screens
