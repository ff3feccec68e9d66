// The abstract base of every screen of the key-launch games. The key-mode manager runs one screen
// at a time: it calls Move and Draw once per frame and hands it key presses and left clicks; a
// Move that returns 0 ends the screen, and the manager deletes it and shows its menu again.
//
// Screens are state machines driven by frames: a click or key chooses a button and sets a
// pending action with an input lock (10 frames, 3 for arrow buttons); Move lowers the lock by one
// each frame (never below -1) and runs the action in the frame in which the lock reaches 0.
#pragma once

#include <cstdint>

namespace showscreens {

class KeyScreen {
  public:
    static constexpr int32_t kLockFrames = 10;
    static constexpr int32_t kShortLockFrames = 3;
    static constexpr int32_t kIdleLock = -1;

    KeyScreen() = default;
    virtual ~KeyScreen() = default;
    KeyScreen(const KeyScreen&) = delete;
    KeyScreen& operator=(const KeyScreen&) = delete;

    // Per-frame update with the manager's frame counter; 0 when the screen is finished.
    virtual int32_t Move(int32_t frames) = 0;
    // One key press (virtual-key code).
    virtual void Key(int32_t key) = 0;
    // One left click, in the engine's mouse coordinates.
    virtual void Mouse(int32_t x, int32_t y) = 0;
    // Per-frame drawing into the engine's back buffer.
    virtual void Draw() = 0;
    // False when the screen could not be set up (a file it needs is missing or damaged); the
    // manager then deletes it at once and shows its menu again.
    [[nodiscard]] virtual bool Opened() const { return true; }

    void LockInput() { inputLock_ = kLockFrames; }
    void ShortLock() { inputLock_ = kShortLockFrames; }

    [[nodiscard]] int32_t state() const { return state_; }
    [[nodiscard]] int32_t chosenButton() const { return chosenButton_; }
    [[nodiscard]] int32_t inputLock() const { return inputLock_; }

  protected:
    // Lowers the lock by one, held at -1.
    void CountDownLock() {
        if (--inputLock_ < kIdleLock) inputLock_ = kIdleLock;
    }
    // Keys and clicks count only while no lock runs.
    [[nodiscard]] bool InputOpen() const { return inputLock_ < 0; }
    // The pending action runs in the frame in which the lock is exactly 0.
    [[nodiscard]] bool ActionDue() const { return inputLock_ == 0 && actionPending_ != 0; }
    static constexpr int32_t kNoAction = -2;
    // The chosen button when its action is due, with the choice and the pending flag cleared;
    // kNoAction otherwise.
    [[nodiscard]] int32_t TakeDueButton() {
        if (!ActionDue()) return kNoAction;
        actionPending_ = 0;
        const int32_t button = chosenButton_;
        chosenButton_ = -1;
        return button;
    }
    // No button chosen, no lock, nothing pending.
    void ClearChoice() {
        chosenButton_ = -1;
        inputLock_ = kIdleLock;
        actionPending_ = 0;
    }
    // A button chosen by a click or key: its action waits for the 10-frame lock.
    void ChooseButton(int32_t button) {
        chosenButton_ = button;
        actionPending_ = 1;
        LockInput();
    }

    // A click on a screen whose one button leaves it (button 0): a click on the button chooses
    // it (true: the caller sounds the click), one beside it clears the choice.
    [[nodiscard]] bool ClickBackButton(bool onButton) {
        if (!InputOpen()) return false;
        if (!onButton) {
            chosenButton_ = -1;
            return false;
        }
        ChooseButton(0);
        return true;
    }

    // Move of a screen whose one button leaves it (button 0): lowers the lock and runs a due
    // action; true in the frame the screen leaves.
    [[nodiscard]] bool MoveToBackButton() {
        CountDownLock();
        if (!ActionDue()) return false;
        actionPending_ = 0;
        const bool back = chosenButton_ == 0;
        chosenButton_ = -1;
        return back;
    }

    int32_t state_ = 0;
    int32_t chosenButton_ = -1;
    int32_t inputLock_ = kIdleLock;
    int32_t actionPending_ = 0;
};

}  // namespace showscreens
