// The saver's message: the joined, capitalised text, one character every 200 ms into the letter
// cursor, the pause counted from the last start, and the lines read from the saver's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Registry.hpp"
#include "platform/core/Text.hpp"
#include "showscreens/saver/SaverMessage.hpp"

namespace showscreens {
namespace {

// What the message asked of the letter cursor, as text: letters, "/" new line, "_" gap, "#".
class Recorder final : public LetterSink {
  public:
    void LaunchLetter(int32_t letter) override {
        played.push_back(static_cast<char>('A' + letter));
    }
    void NewLine() override { played.push_back('/'); }
    void Skip() override { played.push_back('_'); }
    void Reset() override { played.push_back('#'); }
    std::string played;
};

std::string Joined(const SaverMessage& m) {
    std::string out;
    for (const std::string& c : m.text()) out += c;
    return out;
}

TEST(SaverMessageTest, SpellsOneCharacterEvery200MsAndStartsAgainAfterThePause) {
    SaverMessage message("Velmara", "So 2x", 10);
    EXPECT_EQ(Joined(message), "VELMARA@SO 2X@#");
    EXPECT_EQ(message.length(), 15);
    Recorder cursor;
    message.Start(1000);
    message.Update(1199, cursor);
    EXPECT_EQ(cursor.played, "");
    message.Update(1200, cursor);
    EXPECT_EQ(cursor.played, "V");
    message.Update(1000 + 200 * 9, cursor);
    EXPECT_EQ(cursor.played, "VELMARA/S");
    // Digits are passed over, a blank leaves a gap, the end resets the cursor.
    message.Update(1000 + 200 * 15, cursor);
    EXPECT_EQ(cursor.played, "VELMARA/SO_X/#");
    EXPECT_EQ(message.position(), message.length());
    // Nothing more until 10 s after the start; then it begins again.
    message.Update(1000 + 10000, cursor);
    EXPECT_EQ(message.start(), 1000u);
    message.Update(1000 + 10001, cursor);
    EXPECT_EQ(message.start(), 11001u);
    EXPECT_EQ(message.position(), 0);
    message.Update(11001 + 200, cursor);
    EXPECT_EQ(cursor.played, "VELMARA/SO_X/#V");
}

TEST(SaverMessageTest, DoubleByteCharactersAreNoLettersAndLongLinesAreCut) {
    // "ア" is 0x83 0x41 in Shift-JIS: its second byte is no "A".
    SaverMessage kana(platform::text::ToCp932("アB"), "", 10);
    EXPECT_EQ(kana.length(), 5);
    Recorder cursor;
    kana.Start(0);
    kana.Update(200 * 5, cursor);
    EXPECT_EQ(cursor.played, "B//#");

    // The joined text never holds more than 255 characters: the second line gives way first.
    const SaverMessage longLines(std::string(250, 'a'), std::string(250, 'b'), 10);
    EXPECT_EQ(longLines.length(), 255);
    EXPECT_EQ(longLines.text()[249], "A");
    EXPECT_EQ(longLines.text()[251], "B");
    EXPECT_EQ(longLines.text()[253], "@");
}

TEST(SaverMessageTest, LinesAndPauseComeFromTheSaverSettings) {
    const std::string key = SaverKey();
    EXPECT_EQ(key, "Software\\TESSAVANT\\Zentora Series\u3000LumivarScreenSaver");
    ASSERT_TRUE(platform::registry::SetString(key, "S_Line1", "night"));
    ASSERT_TRUE(platform::registry::SetDword(key, "BtweenTime", 3));
    const SaverMessage message;
    EXPECT_EQ(Joined(message), "NIGHT@SORBEL@#");
    EXPECT_EQ(message.pauseMs(), 3000);
    (void)platform::registry::DeleteValue(key, "S_Line1");
    (void)platform::registry::DeleteValue(key, "BtweenTime");
    EXPECT_EQ(Joined(SaverMessage()), "VELMARA@SORBEL@#");
}

}  // namespace
}  // namespace showscreens
