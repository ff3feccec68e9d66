// The speech balloon types its line one character at a time, never splits a double-byte
// character, finishes only once the last character shows, and closes as told.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/core/Text.hpp"
#include "screens/shared/SpeechBalloon.hpp"

using screens::THukidashi;

namespace {

std::string Shown(const THukidashi& balloon) { return balloon.toPlainText().toStdString(); }

}  // namespace

TEST(Hukidashi, SlashStartsANewLineAndIsNeverShown) {
    THukidashi balloon;
    balloon.SetStrSerifu("ab/cd");
    balloon.Open();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(balloon.SerifuEnd()) << "before character " << i;
        balloon.TypeNext();
        EXPECT_EQ(Shown(balloon).find('/'), std::string::npos);
    }
    EXPECT_EQ(Shown(balloon), "ab\ncd");
    EXPECT_TRUE(balloon.SerifuEnd());
}

TEST(Hukidashi, CharIndexCountsADoubleByteCharacterOnce) {
    THukidashi balloon;
    balloon.SetStrSerifu("花火です");
    balloon.SetCharIndex(2);
    EXPECT_EQ(balloon.BytePosition(), 4u);
    EXPECT_EQ(balloon.GetCharIndex(), 2);
    balloon.SetCharIndex(50);  // at most the whole line
    EXPECT_EQ(balloon.BytePosition(), 8u);
    EXPECT_EQ(balloon.GetCharIndex(), 4);
}

TEST(Hukidashi, TypesEveryDoubleByteCharacterWhole) {
    // Lead bytes from each Shift-JIS range (0x82, 0xE0, 0xFB, 0xFA), a single-byte katakana and
    // a trail byte that looks like a backslash (纊 is FA 5C).
    const std::vector<std::string> characters = {"あ", "漾", "髙", "ｱ", "纊", "b"};
    ASSERT_EQ(platform::text::ToCp932("髙"), "\xFB\xFC");
    ASSERT_EQ(platform::text::ToCp932("纊"), "\xFA\x5C");
    std::string line;
    for (const std::string& c : characters) line += c;
    THukidashi balloon;
    balloon.SetStrSerifu(line);
    balloon.Open();
    std::string expected;
    for (const std::string& c : characters) {
        balloon.TypeNext();
        expected += c;
        EXPECT_EQ(Shown(balloon), expected);
    }
    EXPECT_TRUE(balloon.SerifuEnd());
    EXPECT_EQ(balloon.GetCharIndex(), static_cast<int32_t>(characters.size()));
}

TEST(Hukidashi, TheLastCharacterShowsBeforeTheLineCountsAsTyped) {
    THukidashi balloon;
    balloon.SetStrSerifu("やあ");
    balloon.Open();
    balloon.TypeNext();
    EXPECT_EQ(Shown(balloon), "や");
    EXPECT_FALSE(balloon.SerifuEnd());
    balloon.TypeNext();
    EXPECT_EQ(Shown(balloon), "やあ");
    EXPECT_TRUE(balloon.SerifuEnd());

    // Closing at once leaves nothing of the line behind in the closed memo.
    std::string shownAtClose = "not called";
    balloon.OnNotify = [&](QObject*) { shownAtClose = Shown(balloon); };
    balloon.SetStrSerifu("ね");
    balloon.Open();
    balloon.AutoOff = true;
    balloon.TypeNext();
    EXPECT_EQ(shownAtClose, "");
    EXPECT_EQ(Shown(balloon), "");
    EXPECT_TRUE(balloon.isHidden());
}

TEST(Hukidashi, ItsTypingIntervalOutlastsTheCloseDelay) {
    THukidashi balloon;
    balloon.SetInterval(250);
    EXPECT_EQ(balloon.Interval(), 250);
    balloon.SetStrSerifu("a");
    balloon.DelayedOff = 2000;
    balloon.Open();
    balloon.SetTimerEnabled(true);
    balloon.TimerTick();  // typed: the timer waits to close
    EXPECT_EQ(balloon.Interval(), 2000);
    balloon.TimerTick();  // closed: the typing interval is back
    EXPECT_EQ(balloon.Interval(), 250);
    balloon.Open();
    EXPECT_EQ(balloon.Interval(), 250);
}

TEST(Hukidashi, DelayedOffClosesThatLongAfterTheLineAndNotifies) {
    THukidashi balloon;
    int notified = 0;
    balloon.OnNotify = [&](QObject* sender) {
        EXPECT_EQ(sender, &balloon);
        ++notified;
    };
    balloon.SetStrSerifu("ab");
    balloon.DelayedOff = 3000;
    balloon.Open();
    balloon.SetTimerEnabled(true);
    balloon.TimerTick();
    balloon.TimerTick();
    // Typed: the timer now waits 3 seconds to close.
    EXPECT_TRUE(balloon.SerifuEnd());
    EXPECT_TRUE(balloon.TimerEnabled());
    EXPECT_EQ(balloon.Interval(), 3000);
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(balloon.isVisible());

    balloon.TimerTick();
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(balloon.isHidden());
    EXPECT_FALSE(balloon.TimerEnabled());
    EXPECT_EQ(balloon.Interval(), THukidashi::kTypingInterval);
    EXPECT_EQ(balloon.GetCharIndex(), 0);
    EXPECT_EQ(balloon.DelayedOff, 0);
    EXPECT_EQ(Shown(balloon), "");

    // Without AutoOff or DelayedOff the typed balloon stays and its timer stops.
    balloon.Open();
    balloon.SetTimerEnabled(true);
    balloon.TimerTick();
    balloon.TimerTick();
    EXPECT_FALSE(balloon.TimerEnabled());
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(notified, 1);
}

TEST(Hukidashi, LoadBalloonBlendsTheBalloonOverTheBackdrop) {
    QWidget owner;
    owner.resize(400, 300);
    auto* backdrop = new QLabel(&owner);
    backdrop->setGeometry(0, 0, 400, 300);
    QImage sky(400, 300, QImage::Format_RGB32);
    sky.fill(qRgb(10, 20, 90));
    backdrop->setPixmap(QPixmap::fromImage(sky));
    auto* balloon = new THukidashi(&owner);
    balloon->move(40, 50);
    balloon->LeftOffset = 6;
    balloon->TopOffset = 7;
    balloon->WidthDiff = 12;
    balloon->HeightDiff = 25;
    balloon->StrFukidashi = "DATA\\BMP\\Anime\\comm_u.bmp";
    balloon->SetBackImage(backdrop);
    balloon->LoadBalloon();

    const QImage& picture = balloon->BalloonPicture();
    ASSERT_FALSE(picture.isNull()) << "the balloon picture did not load";
    EXPECT_EQ(balloon->BalloonImage()->geometry(), QRect(QPoint(34, 43), picture.size()));
    EXPECT_EQ(balloon->size(), picture.size() - QSize(12, 25));
    // The corners show the backdrop; the middle of the balloon is its white paper.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
          QPoint(picture.width() - 1, picture.height() - 1)}) {
        EXPECT_EQ(picture.pixel(corner) & 0xFFFFFF, sky.pixel(0, 0) & 0xFFFFFF) << corner.x();
    }
    EXPECT_EQ(picture.pixel(picture.width() / 2, 30) & 0xFFFFFF, 0xFFFFFFu);
    // The memo shows its text over the picture: it lies on the balloon's body.
    EXPECT_TRUE(balloon->BalloonImage()->geometry().contains(balloon->geometry()));
}
