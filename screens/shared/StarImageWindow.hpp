// The star image window "イメージ": a night-sky picture with the animation control over it that
// shows the held star burning, rising and bursting, step by step.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

class QLabel;

namespace model {
class TStar;
}

namespace screens {

class TCharaAnime;

class TForm7 : public QDialog {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 121;
    static constexpr int kClientHeight = 165;

    explicit TForm7(QWidget* owner = nullptr);
    ~TForm7() override;

    // The star selected in the star-warehouse palette (null for none). Set by the palette while
    // it exists; unset, there is no palette.
    static std::function<const model::TStar*()> SelectedPaletteStar;
    // Whether a shell workshop, the tail-star editor or the set-piece workshop is open; unset,
    // the hub's ScreenState tells.
    static std::function<bool()> WorkshopOpen;

    // Shows the burning of the held star (or names the palette's star in the caption).
    void UpdateAnime();
    // Shows only the background and stops; caption "イメージ".
    void StopAnime();
    // Loads the background picture and stops (also a double click on the picture).
    void FormCreate();

    // The two scripts over the twelve pictures: A (23 steps) for stars that burst at the end
    // (先割, 小割, 分砲), B (18 steps) for the others.
    [[nodiscard]] static const std::string& ScriptA();
    [[nodiscard]] static const std::string& ScriptB();

    QLabel* Image1 = nullptr;
    TCharaAnime* CharaAnime1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The image window while it exists.
extern QPointer<TForm7> Form7;

}  // namespace screens
