// The master's room "ごんちゃんの部屋": the master craftsman, animated, talks to the player in a
// speech balloon in three scenes: 1 the introduction (with a demonstration show between its two
// lines), 2 the verdict on the player's test shell, 3 the congratulation, under lanterns that
// light up one by one. The apprentice test of the round-shell workshop shows it modally.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/ModalForm.hpp"
#include "screens/master/DemoScenes.hpp"

namespace screens {

class THukidashi;
class TMasterAnime;

class TFormDemo : public platform::forms::ModalForm {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 422;

    explicit TFormDemo(QWidget* owner = nullptr);
    ~TFormDemo() override;

    // The main music of the game mode's main window, when there is one: whether it plays, and
    // stopping and restarting it around the demonstration show. Unset: there is no main music.
    static std::function<bool()> MainMusicPlaying;
    static std::function<void()> StopMainMusic;
    static std::function<void()> StartMainMusic;
    // Where the game mode's main window stands (its saved place, else its place); unset or
    // nullopt: the room is centred on the screen.
    static std::function<std::optional<QPoint>()> MainWindowPlace;

    QLabel* ImgRoom;
    QLabel* ImgToro1;
    QLabel* ImgToro2;
    QLabel* Imgtoro3;
    QLabel* ImgQuit1;
    QLabel* ImgQuit2;
    QLabel* ImgHukidashi;
    TMasterAnime* CharaAnime1;
    THukidashi* Hukidashi1;
    QPushButton* btnOut;

    // The score the verdict lines name ("#" in scene 2); the other scenes name the player.
    int32_t Score = 0;

    [[nodiscard]] int32_t Scene() const { return scene_; }
    [[nodiscard]] int32_t Step() const { return step_; }
    [[nodiscard]] bool Crying() const { return crying_; }
    [[nodiscard]] demo::TDemoScript Script() const { return script_; }
    // The introduction was closed after its demonstration show: the test has started.
    [[nodiscard]] bool TestStarted() const { return testStarted_; }
    // Whether the balloon picture lies on the room now.
    [[nodiscard]] bool BalloonShown() const { return balloonShown_; }

    void FormCreate();
    // Sets the scene and step (false, nothing changed, outside the scene's steps), the line, the
    // master's script and the lanterns, draws the room and starts him.
    bool ShowScene(int32_t scene, int32_t step);
    // The same without drawing the room again.
    bool NextStep(int32_t scene, int32_t step);
    void FormShow();
    // The end of one of the master's scripts.
    void CharaAnime1Notify();
    // The mouse moved over `over` (the room, a lantern or a quit image).
    void ImgQuit1MouseMove(QWidget* over);
    void ImgQuit2Click();
    void btnOutClick();
    void Hukidashi1MouseDown();
    // True when the room may close. Closing the introduction's first line runs the
    // demonstration show instead and goes on to its second line.
    bool FormCloseQuery();

    // Shows the room modally until it closes (the demonstration show hides it for a while).
    int ShowModal();

  protected:
    bool CloseQuery() override { return FormCloseQuery(); }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlayScript(demo::TDemoScript script);
    void DrawRoom();
    void DrawLanterns();
    void DrawBalloonPicture(bool shown);
    [[nodiscard]] std::string PlaceHolder() const;
    void RunDemonstration();

    std::array<QLabel*, demo::kLanterns> lanterns_{};
    std::array<QLabel*, 2> quits_{};
    QImage room_;      // the room with the lanterns' light, without the balloon
    QImage composed_;  // what ImgRoom shows
    int32_t scene_ = 1;
    int32_t step_ = 1;
    bool crying_ = false;
    bool balloonShown_ = false;
    bool testStarted_ = false;
    bool showAgain_ = false;  // the demonstration show ended the modal run; run it again
    demo::TDemoScript script_ = demo::TDemoScript::Talk;
};

// The master's room while it exists.
extern QPointer<TFormDemo> FormDemo;

}  // namespace screens
