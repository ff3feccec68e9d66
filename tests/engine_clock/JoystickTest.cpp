/*
 * Drives engine::Joystick with scripted states to pin down when it counts as present and which
 * buttons and directions it reports as new. Constructing a Joystick on an attached reader uses up
 * the first state of the script, so the first Poll sees the second one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/Joystick.hpp"

using platform::input::JoystickResult;
using platform::input::JoystickState;

namespace {

// A scripted joystick: each read returns the next state; past the script it is unplugged.
class ScriptedReader final : public engine::JoystickReader {
  public:
    ScriptedReader(uint32_t count, std::vector<JoystickState> states)
        : count_(count), states_(std::move(states)) {}
    [[nodiscard]] uint32_t Count() const override { return count_; }
    // The device index is ignored, so all reads share one script. Read is const in the interface,
    // which is why next_ is mutable.
    [[nodiscard]] JoystickResult Read(uint32_t, JoystickState& out) const override {
        if (next_ >= states_.size()) return JoystickResult::Unplugged;
        out = states_[next_++];
        return JoystickResult::Ok;
    }

  private:
    uint32_t count_;
    std::vector<JoystickState> states_;
    mutable size_t next_ = 0;
};

JoystickState At(uint32_t x, uint32_t y, uint32_t buttons = 0) { return {x, y, buttons}; }

constexpr uint32_t kMid = platform::input::kJoystickCentre;
constexpr uint32_t kMin = platform::input::kJoystickMin;
constexpr uint32_t kMax = platform::input::kJoystickMax;

TEST(Joystick, NoneAttachedIsAbsentAndAnswersZero) {
    engine::Joystick headless;  // the platform's: none when headless
    EXPECT_FALSE(headless.present());
    EXPECT_EQ(headless.id(), 0u);

    // The script holds a readable state with a button down, so only the count of 0 can make the
    // stick absent.
    const ScriptedReader none(0, {At(kMin, kMin, 1)});
    engine::Joystick j(0, none);
    EXPECT_FALSE(j.present());
    EXPECT_FALSE(j.Poll());
    EXPECT_EQ(j.NewButtons(), 0u);
    EXPECT_EQ(j.NewDirections(), 0u);
}

TEST(Joystick, HeldButtonReportsOnEverySecondCall) {
    // One state goes to the constructor and four to the polls.
    const ScriptedReader reader(1, std::vector<JoystickState>(6, At(kMid, kMid, 1)));
    engine::Joystick j(0, reader);
    ASSERT_TRUE(j.present());
    std::vector<uint32_t> got;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(j.Poll());
        got.push_back(j.NewButtons());
    }
    // What one call returned is held back from the next: 1 is returned, then masked to 0, and with
    // nothing returned last time it shows again.
    EXPECT_EQ(got, (std::vector<uint32_t>{1, 0, 1, 0}));
}

TEST(Joystick, OnlyTheExactExtremesAreDirections) {
    // The first state is spent on construction; the other four match the four polls below in
    // order.
    const ScriptedReader reader(
        1, {At(kMid, kMid), At(kMin, kMax), At(300, kMid), At(kMax, kMin), At(kMax, 65000)});
    // Id 3 is accepted although the reader counts one device.
    engine::Joystick j(3, reader);
    ASSERT_TRUE(j.present());
    EXPECT_EQ(j.id(), 3u);
    ASSERT_TRUE(j.Poll());
    EXPECT_EQ(j.NewDirections(), engine::kJoystickLeft | engine::kJoystickDown);
    ASSERT_TRUE(j.Poll());
    EXPECT_EQ(j.NewDirections(), 0u);  // 300 is no extreme
    ASSERT_TRUE(j.Poll());
    EXPECT_EQ(j.NewDirections(), engine::kJoystickRight | engine::kJoystickUp);
    ASSERT_TRUE(j.Poll());
    // The y value of 65000 is close to the end of the range but still not down.
    EXPECT_EQ(j.NewDirections(), 0u);  // right again, but it was returned last time
}

TEST(Joystick, UnpluggedDuringAGameStaysAbsent) {
    // Button 2 is in the second state, so seeing it after one Poll shows that the constructor took
    // exactly one.
    const ScriptedReader reader(1, {At(kMid, kMid), At(kMid, kMid, 2)});
    engine::Joystick j(0, reader);
    ASSERT_TRUE(j.present());
    ASSERT_TRUE(j.Poll());
    EXPECT_EQ(j.NewButtons(), 2u);
    // A failed read makes the stick absent, and from then on both queries answer zero.
    EXPECT_FALSE(j.Poll());  // script ended: unplugged
    EXPECT_FALSE(j.present());
    EXPECT_FALSE(j.Poll());
    EXPECT_EQ(j.NewButtons(), 0u);
    EXPECT_EQ(j.NewDirections(), 0u);
}

}  // namespace
