// The character animation: a picture control that plays frames loaded from packed picture files
// on a timer, as a script of steps (frame, duration) says, over an optional background picture,
// and can drive a speech balloon. Its drawing shows the held star burning: each step cuts the
// held star's gunpowder layers from the star-burn sheets (its frames) by colour and brightness.
// Every frame is composed into the control's own 105 x 145 work area and painted from there.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/stars/KayakuWork.hpp"
#include "model/stars/StarType.hpp"
#include "screens/shared/AnimeBitmap.hpp"
#include "screens/shared/SpeechBalloon.hpp"

namespace screens {

enum class TRedrawFlag { RedrawAlways, Redraw1stLoop, RedrawNone };

// One step of a script: the frame to show and for how long.
struct TAnimeStep {
    int32_t frame = 0;
    int32_t interval = 0;  // ms
};

class TCharaAnime : public QWidget {
  public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // The composed picture of a frame, pixels.
    static constexpr int kWorkWidth = 105;
    static constexpr int kWorkHeight = 145;
    // Side of a cell of the star-burn sheets, pixels.
    static constexpr int kCell = 20;

    explicit TCharaAnime(QWidget* parent = nullptr);
    ~TCharaAnime() override;

    // AnimeScript: fields separated by "/": n, n frame files, m, m steps "frame,ticks".
    std::string Script;
    // A file holding the same fields one per line, used when Script is empty.
    std::string ScriptName;
    bool Loop = false;
    int32_t LoopCounter = 0;
    model::TStarType StarType = model::TStarType::STAR_NONE;
    std::vector<model::TKayakuWork> Kayaku;  // the layers shown for kinds other than 掛星
    bool VisibleEnd = true;
    TRedrawFlag BackRedrawFlag = TRedrawFlag::RedrawAlways;  // kept; every value draws alike
    bool Center = false;  // the control keeps its centre when it changes size
    TNotifyEvent OnNotify;

    [[nodiscard]] bool AnimeEnabled() const { return timer_.isActive(); }
    void SetAnimeEnabled(bool on);
    [[nodiscard]] int Interval() const { return timer_.interval(); }
    void SetInterval(int ms) { timer_.setInterval(ms); }
    [[nodiscard]] THukidashi* Hukidashi() const { return hukidashi_; }
    void SetHukidashi(THukidashi* balloon) { hukidashi_ = balloon; }

    // Frames.
    bool AddFrameFile(const std::filesystem::path& path);
    void AppendFrame(std::unique_ptr<TAnimeBitmap> frame);
    void ClearFrames();
    [[nodiscard]] int32_t FrameCount() const { return static_cast<int32_t>(frames_.size()); }
    [[nodiscard]] const std::vector<TAnimeStep>& Steps() const { return steps_; }
    // The frame the last drawing was made for; -1 for the background alone.
    [[nodiscard]] int32_t ShownFrame() const { return shownFrame_; }

    void SetBackImage(QLabel* image) { background_ = image; }
    void SaveCenter();
    void FitToFrames();
    // Splits the trimmed text before the next separator off `text` into `field`, skipping empty
    // fields; `field` is empty when the text runs out.
    static void NextField(char separator, std::string& text, std::string& field);
    void ParseScript();
    void LoadScript();

    void Start();
    void Stop();
    // The timer's event.
    void Tick();
    // Draws frame `index`, or only the background when there is no such frame.
    void ShowFrame(int32_t index);
    void DrawBackground();
    void DrawFrame(int32_t index);

    // The last composed picture (null when none is held).
    [[nodiscard]] const QImage& WorkArea() const { return workArea_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DoNotify();
    [[nodiscard]] QImage BackgroundPicture() const;
    [[nodiscard]] QPoint OffsetInBackground() const;
    void AddScriptFrame(const std::string& windowsPath);
    void AddScriptStep(const std::string& field);
    void DrawHeldStar(int32_t x, int32_t y);
    void DrawCell(const TAnimeBitmap* sheet, int32_t column, int32_t row, int32_t x, int32_t y);

    QTimer timer_;
    std::vector<std::unique_ptr<TAnimeBitmap>> frames_;
    QPointer<QLabel> background_;
    QPointer<THukidashi> hukidashi_;
    int32_t step_ = 0;
    std::vector<TAnimeStep> steps_;
    int32_t burnProgress_ = 0;  // pixels the burning star has risen
    QPoint center_;
    QImage workArea_;
    QImage picture_;
    int32_t shownFrame_ = -1;
    // The sheets and rows chosen for the current step by the held star's kind.
    const TAnimeBitmap* sheet_ = nullptr;
    const TAnimeBitmap* secondSheet_ = nullptr;
    int32_t row_ = -1;
    int32_t secondRow_ = -1;
};

// Interval of a step of `ticks`, ms: a tick is 1/60 s, counted as 100 / 6 ms.
[[nodiscard]] constexpr int32_t TicksToInterval(int32_t ticks) { return ticks * 100 / 6; }

}  // namespace screens
