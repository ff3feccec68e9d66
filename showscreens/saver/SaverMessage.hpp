// The screen saver's message (run modes 18 and 19): the two lines of the settings spelt across
// the sky with the built-in letter shells, one character every 200 ms, starting again once the
// pause since its last start has passed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "showscreens/saver/SaverSettings.hpp"

namespace showscreens {

// What a character of the message does.
class LetterSink {
  public:
    virtual ~LetterSink() = default;
    virtual void LaunchLetter(int32_t letter) = 0;  // 0-25: A-Z
    virtual void NewLine() = 0;
    virtual void Skip() = 0;
    virtual void Reset() = 0;
};

class SaverMessage {
  public:
    static constexpr int32_t kCharacterMs = 200;
    // The joined text holds at most this many characters.
    static constexpr size_t kMaxCharacters = 255;

    // From the saver's settings: line 1 + "@" + line 2 + "@#", in capitals; the lines are cut
    // (the second first) so that the whole fits.
    SaverMessage() : SaverMessage(SaverSettings{}) {}
    explicit SaverMessage(const SaverSettings& settings)
        : SaverMessage(settings.line1, settings.line2, settings.pauseSeconds) {}
    // The same from given lines (Shift-JIS) and pause, for tests and tools.
    SaverMessage(const std::string& line1, const std::string& line2, int32_t pauseSeconds);

    // The message begins now (engine clock ms).
    void Start(uint32_t now) { start_ = now; }
    // Plays the characters whose time has come; starts the message again after the pause.
    void Update(uint32_t now, LetterSink& sink);

    // The characters (one or two Shift-JIS bytes each).
    [[nodiscard]] const std::vector<std::string>& text() const { return text_; }
    [[nodiscard]] int32_t length() const { return static_cast<int32_t>(text_.size()); }
    [[nodiscard]] int32_t position() const { return position_; }
    [[nodiscard]] int32_t pauseMs() const { return pauseMs_; }
    [[nodiscard]] uint32_t start() const { return start_; }

  private:
    std::vector<std::string> text_;
    int32_t pauseMs_ = 0;
    int32_t position_ = 0;
    uint32_t start_ = 0;
};

}  // namespace showscreens
