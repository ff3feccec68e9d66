// The programme workshop's timeline editor "プログラム工房": the programme being composed
// (CurrentProgram) as a vertical chart, time running down and launch position across. Shells
// carried from the shell-warehouse palette are dropped on the chart to add launches and picked up
// again to move or remove them; the chart zooms and scrolls; playback runs a time bar over the
// chart with burning markers and the programme's CD track; 音楽設定 chooses the music, 打ち上げ
// launches the whole programme as a show and 完成 stores it through the hub.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

#include "model/pictures/BitmapSet.hpp"
#include "platform/forms/BusyFlag.hpp"
#include "platform/forms/MediaPlayer.hpp"
#include "screens/programmeworkshop/ProgramChart.hpp"
#include "screens/shared/PictureControl.hpp"

namespace model {
class TProgram;
class TProgramSorbel;
}  // namespace model

namespace screens {

// The series of burn frames a marker burns with.
enum TBurnSeries : uint8_t {
    kBurnShells = 0,
    kBurnThrowOutShells = 1,
    kBurnSetPieces = 2,
    kBurnSeriesCount = 3,
};

// Playback: 0 stopped, 1 playing, 2 paused, 3 fast-forward and 4 rewind while playing.
enum TPlayState : uint8_t {
    kPlayStopped = 0,
    kPlayPlaying = 1,
    kPlayPaused = 2,
    kPlayForward = 3,
    kPlayRewind = 4,
};

class TFormB1 : public QDialog {
  public:
    static constexpr int kClientWidth = 422;
    static constexpr int kClientHeight = 383;
    static constexpr int kTimerIntervalMs = 55;

    explicit TFormB1(QWidget* owner);
    ~TFormB1() override;

    QLabel* imgPGIcon;
    QGroupBox* GroupMusic;  // "音楽"
    QPushButton* btnSelMusic;
    QLineEdit* Edit1;
    QGroupBox* GroupControl;  // "操作"
    QPushButton* BitBtnPlus;
    QPushButton* BitBtnMinus;
    QPushButton* BitBtnRewind;
    QPushButton* BitBtnPlay;
    QPushButton* BitBtnStop;
    QPushButton* BitBtnFF;
    QPushButton* btnTest;
    QPushButton* btnKansei;
    QWidget* Panel1;
    TPictureControl* imgProgram;  // the chart, drawn into; every quick click is a click
    QSlider* TimeTrackBar;
    QScrollBar* TimeScrollBar;
    QWidget* imgTimeBar;
    std::array<QLabel*, kTimeLabels> lblTime{};
    platform::forms::MediaPlayer MediaPlayer1;
    bool MediaPlayerEnabled = false;
    QTimer Timer1;

    // Playback state, ticks of 0.2 s.
    uint8_t PlayState = kPlayStopped;
    int32_t PlayTime = 0;
    int32_t PlayEnd = 0;
    TProgramChart Chart;

    // Handlers.
    void FormShow();
    void imgProgramMouseDown(QPoint p);
    void imgProgramClick();
    void BitBtnPlusClick();
    void BitBtnMinusClick();
    void TimeScrollBarChange();
    // A line-down scroll of the time scroll bar.
    void TimeScrollBarLineDown();
    void btnPlayClick();
    void btnStopClick();
    // The stop routine itself: 停止 runs it, and so do the end of the programme and of the CD
    // track.
    void StopPlayback();
    void BitBtnFFMouseDown();
    void BitBtnRewindMouseDown();
    void FormMouseUp();
    void Timer1Timer();
    void MediaPlayer1Notify();
    void btnSelMusicClick();
    void btnTestClick();
    void btnKanseiClick();
    // True when the editor may close (asks whether to save an unsaved programme).
    bool FormCloseQuery();
    void FormClose();
    void FormActivate();

    // Operations.
    void Redraw();
    void DrawEntries();
    void DrawEntry(const model::TProgramSorbel& entry);
    // The chart background restored in a rect of the chart, with the entries in it drawn again.
    void RedrawArea(const QRect& area);
    // The chart background restored in a rect of the chart; returns the rect within the chart.
    QRect RestoreBackground(const QRect& area);
    // The rect of an entry's last burn frame gets the chart background back.
    void WipeBurn(const model::TProgramSorbel& entry);
    void RedrawBurning();
    void UpdateTimeLabels();
    void ApplyZoom();
    void ScrollToTime();
    // Takes the entry near (x, t) off the chart and carries its shell; true when it took one.
    bool PickEntry(ChartPoint at);
    // Plays the programme's track from its start; a track that cannot be played is named in a box
    // and the chart plays without music.
    void StartCd();
    void StopCd();
    int32_t GetCdTrackCount();
    void RaiseInfoPalettes();

    // The finished flag: the programme was stored or dropped, so closing asks nothing more.
    void SetFinished() { finished_ = true; }
    // The icon shown and stored as the programme's picture.
    [[nodiscard]] const QImage& Icon() const { return icon_; }
    // The burn frames of a series, frames 1 to kBurnFrames.
    [[nodiscard]] const model::TBitmapSet& BurnFrame(int series, int frame) const;
    // The chart that the editor draws (the picture of imgProgram).
    [[nodiscard]] const QImage& ChartImage() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void FormCreate();
    void BuildControls();
    void WatchMouse(QWidget* widget);
    void LoadPictures();
    void SetIcon(const QImage& picture);
    void UpdateButtons();
    void UpdateProgramInfo();
    // The playback position as the track bar shows it and the chart follows.
    void ShowPlayPosition();
    // Playback time from the start time and the clock.
    [[nodiscard]] int32_t ElapsedTicks() const;
    void PlayCdFrom(int32_t time);
    void SetPlayCaption(bool playing);
    void ProcessMessagesBusy();
    [[nodiscard]] const model::TBitmapSet* BurnSetFor(const model::TProgramSorbel& entry,
                                                      int32_t frame) const;
    [[nodiscard]] QRect EntryRect(const model::TProgramSorbel& entry) const;

    platform::forms::BusyFlag busy_;
    std::array<QImage, kChartZoomLevels.size()> backgrounds_;
    QImage background_;
    QImage icon_;
    std::array<std::array<model::TBitmapSet, kBurnFrames>, kBurnSeriesCount> burn_;
    QPoint pressed_;
    uint32_t startTime_ = 0;  // ms of the clock at playback time 0
    uint32_t pauseTime_ = 0;
    bool forwardHeld_ = false;
    bool rewindHeld_ = false;
    bool finished_ = false;
    bool musicWasOn_ = false;
    bool closing_ = false;
};

extern QPointer<TFormB1> FormB1;

}  // namespace screens
