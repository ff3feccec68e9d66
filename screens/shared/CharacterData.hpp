// Data of the workshop characters: the master craftsman's animation scripts (AnimeScript text over
// the pictures of "data\bmp\anime\"; the "w_" set beside shells of every size but 30, the small
// "z_" set beside size 30) and the dialogue tables. In dialogue, "/" breaks a line and "#" marks
// where a name or a sum goes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

// Entries of an opening table.
enum TOpeningScript : int32_t {
    OpeningPopUp = 0,  // 15 pictures: he pops up and waves
    OpeningWalkIn,     // 15 pictures: he walks in and bows
    WalkLeft,          // 4 pictures
    WalkRight,         // 4 pictures
    Look0,             // six single pictures, the looks of the mentor's sprites
    Look1,
    Look2,
    Look3,
    Look4,
    Look5,
    kOpeningScripts
};

// Entries of an idle table.
enum TIdleScript : int32_t {
    IdleStand = 0,  // the standing pose
    IdleBlink,
    IdleLookAside,
    IdleLie,
    IdleSleep,
    kIdleScripts
};

// Entries of a gesture table; the "z_" table has one more (Bow).
enum TGestureScript : int32_t {
    GestureTalk = 0,
    GestureAngry,
    GestureNo,
    GestureYes,
    GestureSmile,
    GestureFallOver,
    GestureLookAround,
    GestureMaking,
    GestureEating,
    GestureSeated,
    GestureSeatedTea,
    GestureBow,  // "z_" only
};

struct TCharacterScripts {
    std::vector<std::string> opening;
    std::vector<std::string> idle;
    std::vector<std::string> gesture;
};

// The six script tables, three per picture set.
[[nodiscard]] const TCharacterScripts& WorkshopScriptsW();
[[nodiscard]] const TCharacterScripts& WorkshopScriptsZ();
// The set for a shell of `size` 号.
[[nodiscard]] const TCharacterScripts& CharacterScripts(int32_t size);

using TSerifuTable = std::span<const std::string_view>;

// The round-shell workshop's mentor: 0 the introduction, 1 the prompt after 7 seconds, 2 the
// double click, 3 the hint after the first placed star, 4 after a ring fill, 5-8 割薬, 玉皮, 導火線
// and 打上薬, 9 how to launch, 10 the reminder after 20 seconds.
extern const std::array<std::string_view, 11> SerifuTutorial;
// A click on him: 0-2 by the stars in the shell (none, one, more; "#" the number), 3 the size,
// 4 a tease; game mode picks one of 5-13 at random.
extern const std::array<std::string_view, 14> SerifuRemark;
// The master's room, one table per scene: introduction, verdict, congratulation.
extern const std::array<std::string_view, 2> SerifuDemoScene1;
extern const std::array<std::string_view, 18> SerifuDemoScene2;
extern const std::array<std::string_view, 3> SerifuDemoScene3;

// Every dialogue table, in the order above and then the other workshops, the warehouses, the
// launch, the verdicts and the master's sayings.
[[nodiscard]] const std::array<TSerifuTable, 22>& SerifuTables();

}  // namespace screens
