// The speech balloon: a borderless, read-only memo that types a line of dialogue into itself one
// character at a time on a timer, over a balloon picture that is blended onto a backdrop with the
// picture's corner colour transparent. "/" in the line starts a new memo line.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

namespace screens {

class THukidashi : public QPlainTextEdit {
  public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // Typing interval at creation, ms.
    static constexpr int kTypingInterval = 100;

    // Hidden, with the balloon image (0 x 0, hidden) parented to the memo's owner.
    explicit THukidashi(QWidget* owner = nullptr);
    ~THukidashi() override;

    // The timer that types (and, after the line, may close the balloon).
    [[nodiscard]] bool TimerEnabled() const { return timer_.isActive(); }
    void SetTimerEnabled(bool on);
    [[nodiscard]] int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);

    // The balloon picture's top-left lies this far left of and above the memo; the memo is this
    // much narrower and lower than the picture.
    int32_t LeftOffset = 0;
    int32_t TopOffset = 0;
    int32_t WidthDiff = 0;
    int32_t HeightDiff = 0;
    // The balloon picture's file (a path below the program folder, "DATA\BMP\Anime\comm_u.bmp").
    std::string StrFukidashi;
    bool AutoOff = false;    // close as soon as the line is typed
    int32_t DelayedOff = 0;  // close this many ms after the line is typed; 0 stays open
    TNotifyEvent OnNotify;   // told when the balloon closes

    // The line of dialogue (UTF-8); setting it does not type anything yet.
    [[nodiscard]] const std::string& StrSerifu() const { return serifu_; }
    void SetStrSerifu(const std::string& utf8);
    // Characters typed so far; a double-byte character counts once.
    [[nodiscard]] int32_t GetCharIndex() const;
    void SetCharIndex(int32_t characters);
    // The Shift-JIS byte position behind the typed characters.
    [[nodiscard]] size_t BytePosition() const { return pos_; }
    [[nodiscard]] bool SerifuEnd() const { return serifuEnd_; }

    // The picture control whose picture lies behind the balloon (not owned).
    void SetBackImage(QLabel* image);
    // Loads the balloon picture and blends it over the backdrop (only with a backdrop).
    void LoadBalloon();
    // Blends `picture` into the balloon image at `point`, its corner areas showing what is under.
    void DrawBalloon(QPoint point, const QImage& picture);

    // Shows the memo (empty, transparent) and the balloon image; typing starts from the beginning.
    void Open();
    // Types the next character; also driven by the character animation.
    void TypeNext();
    // Hides memo and balloon, stops the timer and tells OnNotify.
    void CloseBalloon();
    // The typing timer's event: the next character, or the delayed close after the line.
    void TimerTick();

    // The balloon image control and its composed picture.
    [[nodiscard]] QLabel* BalloonImage() const { return balloon_; }
    [[nodiscard]] const QImage& BalloonPicture() const { return balloonPicture_; }

  private:
    void TextEnded();
    void DoNotify();
    void SetTransparent(bool transparent);
    void AppendCharacter(const std::string& utf8Character, bool newLine);

    QTimer timer_;
    bool closing_ = false;  // the timer's event closes the balloon instead of typing
    int typingInterval_ = kTypingInterval;
    QPointer<QLabel> balloon_;
    QPointer<QLabel> back_;
    QImage balloonPicture_;
    std::string serifu_;      // UTF-8
    std::string serifuSjis_;  // the same line in Shift-JIS, which the positions count in
    size_t pos_ = 0;
    bool serifuEnd_ = false;
};

}  // namespace screens
