// The advisor: an animated old firework master with a speech balloon, drawn in the two sub-menus
// of the key-launch games and inside their screens. While he talks (twice as many frames as his
// message has bytes) his picture changes every second frame; then he rests on frame 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "showscreens/keybase/KeyPictures.hpp"

namespace showscreens {

// Shift-JIS text cut into lines of at most `lineBytes` bytes, in order, each ending at a
// character boundary; at most `maxLines` lines (the rest of the text is dropped).
[[nodiscard]] std::vector<std::string> BreakAdvisorLines(std::string_view cp932, size_t lineBytes,
                                                         size_t maxLines);

class Advisor {
  public:
    static constexpr int32_t kFrameCount = 6;
    static constexpr int32_t kLineCount = 16;
    static constexpr size_t kLineBytes = 64;  // with the terminating NUL

    // Loads the frames (their colour table becomes the engine palette), balloon 0, message 0.
    Advisor();
    ~Advisor();
    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;

    // Reads the palette of "fn2_Gonroku_Anime0" into the engine and loads the six frames.
    void LoadImages();
    void FreeImages();
    // Loads balloon picture `kind` (0-2; others count as the nearest) unless it is loaded already.
    void SetBalloon(int32_t kind);
    // Breaks message `index` into the balloon's lines (never inside a double-byte character) and
    // starts the talk animation. An index outside the table says nothing.
    void SetMessage(int32_t index);
    // The frame at (x, y), then, once a message is set, the balloon and its lines; all clipped to
    // the screen.
    void Draw(int32_t x, int32_t y);

    [[nodiscard]] int32_t talkCounter() const { return talkCounter_; }
    [[nodiscard]] bool shown() const { return shown_ != 0; }
    [[nodiscard]] int32_t message() const { return message_; }
    [[nodiscard]] int32_t balloonKind() const { return balloonKind_; }
    // Line n as Shift-JIS bytes (empty past the message).
    [[nodiscard]] std::string line(int32_t n) const;
    // The frame the next Draw shows.
    [[nodiscard]] int32_t CurrentFrame() const { return (talkCounter_ / 2) % kFrameCount; }

  private:
    int32_t talkCounter_ = 0;
    int32_t shown_ = 0;
    int32_t message_ = 0;
    std::array<std::array<char, kLineBytes>, kLineCount> lines_{};
    // The same lines as UTF-8 for the text drawing, converted once per message.
    std::array<std::string, kLineCount> drawnLines_{};
    int32_t balloonKind_ = 0;
    std::array<KeyPicture, kFrameCount> frames_;
    KeyPicture balloon_;
};

}  // namespace showscreens
