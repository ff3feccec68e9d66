// The workshop characters' data: the shape of the script and dialogue tables, every picture a
// script names loads, every line fits the mentor's balloon, and the mentor's sprite sets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Text.hpp"
#include "screens/shared/CharacterAnimation.hpp"
#include "screens/shared/CharacterData.hpp"
#include "screens/shared/MentorSprites.hpp"

using screens::TCharacterScripts;

// The sizes add up to the 53 of the test's name: 10 + 5 + 11 for W and 10 + 5 + 12 for Z, so
// adding or dropping a script means changing its count here.
TEST(CharacterData, SixScriptTablesOf53Scripts) {
    const TCharacterScripts& w = screens::WorkshopScriptsW();
    const TCharacterScripts& z = screens::WorkshopScriptsZ();
    EXPECT_EQ(w.opening.size(), 10u);
    EXPECT_EQ(w.idle.size(), 5u);
    EXPECT_EQ(w.gesture.size(), 11u);
    EXPECT_EQ(z.opening.size(), 10u);
    EXPECT_EQ(z.idle.size(), 5u);
    EXPECT_EQ(z.gesture.size(), 12u);
    // Addresses are compared, so CharacterScripts has to hand out the tables themselves and not
    // copies: 30 picks Z and 8 picks W.
    EXPECT_EQ(&screens::CharacterScripts(30), &z);
    EXPECT_EQ(&screens::CharacterScripts(8), &w);
    // The first entries are what the round-shell workshop plays.
    EXPECT_EQ(w.idle[screens::IdleStand], "1/data\\bmp\\anime\\w_stnd_1.bmp/1/0,1/");
    EXPECT_NE(z.gesture[screens::GestureTalk].find("z_tlk_"), std::string::npos);
}

TEST(CharacterData, EveryScriptLoadsAllItsPictures) {
    for (const TCharacterScripts* set :
         {&screens::WorkshopScriptsW(), &screens::WorkshopScriptsZ()}) {
        for (const auto* table : {&set->opening, &set->idle, &set->gesture}) {
            for (const std::string& script : *table) {
                screens::TCharaAnime anime;
                anime.Script = script;
                anime.LoadScript();
                // NextField eats the field it returns, so it works on a copy. The first field is
                // the number of pictures the script announces, and LoadScript has to end up with
                // as many frames.
                std::string text = script, count;
                screens::TCharaAnime::NextField('/', text, count);
                ASSERT_EQ(anime.FrameCount(), std::stoi(count)) << script;
                ASSERT_FALSE(anime.Steps().empty()) << script;
                anime.FitToFrames();
                for (const screens::TAnimeStep& step : anime.Steps()) {
                    EXPECT_GE(step.frame, 0) << script;
                    EXPECT_LT(step.frame, anime.FrameCount()) << script;
                    // Script times are ticks of 1/60 s turned into whole milliseconds, so the
                    // shortest useful time, 1 tick, gives 16.
                    EXPECT_GT(step.interval, 0) << script;
                }
                // FitToFrames takes the largest frame: an empty frame would leave 0 x 0.
                const bool small = script.find("\\z_") != std::string::npos;
                EXPECT_EQ(anime.size(), small ? QSize(24, 40) : QSize(72, 120)) << script;
            }
        }
    }
}

TEST(CharacterData, DialogueTablesHold106LinesThatFitTheBalloon) {
    const auto& tables = screens::SerifuTables();
    size_t lines = 0;
    for (const screens::TSerifuTable table : tables) {
        for (const std::string_view text : table) {
            ++lines;
            // A '?' in the converted text is taken as the mark of a character that code page 932
            // lacks, so a dialogue line may not hold a half-width question mark of its own.
            // Neither '?' nor '/' can be the second byte of a double-byte character, which makes
            // the byte searches here reliable.
            const std::string sjis = platform::text::ToCp932(text);
            EXPECT_EQ(sjis.find('?'), std::string::npos) << text;
            // At most four memo lines of 34 bytes (17 full-width characters).
            size_t start = 0;
            int memoLines = 0;
            // With <= an empty piece after a final '/' still counts as a memo line. For "ab/cd" (5
            // bytes) the pieces are 0 to 2 and 3 to 5; then start becomes 6 and the loop ends with
            // two lines.
            while (start <= sjis.size()) {
                const size_t end = std::min(sjis.find('/', start), sjis.size());
                EXPECT_LE(end - start, 34u) << text;
                ++memoLines;
                start = end + 1;
            }
            EXPECT_LE(memoLines, 4) << text;
        }
    }
    EXPECT_EQ(lines, 106u);
    EXPECT_EQ(tables[0].size(), 11u);  // the tutorial
    EXPECT_EQ(tables[1].size(), 14u);  // the remarks
    // Entry 2 of the remarks counts the stars.
    EXPECT_NE(screens::SerifuRemark[2].find('#'), std::string_view::npos);
}

TEST(MentorSprites, TheSetFollowsTheShellSizeAndTheIndexIgnoresItsTopBit) {
    screens::LoadMentorSprites(8);
    for (int i = 0; i < screens::kMentorSpriteCount; ++i) {
        const screens::TAnimeBitmap* sprite = screens::MentorSprite(i);
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(QSize(sprite->width(), sprite->height()), QSize(72, 120)) << i;
    }
    // 134 without its top bit is 6, hence the same sprite. 255 becomes 127, which has no sprite,
    // just like 7, and gives null.
    EXPECT_EQ(screens::MentorSprite(128 + 6), screens::MentorSprite(6));
    EXPECT_EQ(screens::MentorSprite(7), nullptr);
    EXPECT_EQ(screens::MentorSprite(255), nullptr);

    // Loading again without freeing first must replace the large set with the small one, since the
    // sprites are shared by all callers of MentorSprite.
    screens::LoadMentorSprites(30);
    ASSERT_NE(screens::MentorSprite(0), nullptr);
    EXPECT_EQ(screens::MentorSprite(0)->width(), 24);
    EXPECT_EQ(screens::MentorSprite(6)->height(), 40);

    screens::FreeMentorSprites();
    EXPECT_EQ(screens::MentorSprite(0), nullptr);
}
