// A key launcher: a pool of key shells, the key-string interpreter that composes the current
// shell, the hand-over of finished shells to the engine's launch code (rising, or bursting at once
// for "|"), and the log of what it launched for a replay.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "showscreens/keylaunchers/KeyLaunchServices.hpp"
#include "showscreens/keylaunchers/ReplayLog.hpp"
#include "showscreens/keyshells/KeyShell.hpp"

namespace showscreens {

class KeyLauncher {
  public:
    // Shell pools: 1 by default, 32 for the controllers' launchers, 4 for the model launcher.
    explicit KeyLauncher(KeyLaunchServices& services, int32_t shells = 1);
    virtual ~KeyLauncher();
    KeyLauncher(const KeyLauncher&) = delete;
    KeyLauncher& operator=(const KeyLauncher&) = delete;

    // Hands the current shell to the engine's launch code (1), or frees it when it has no stars
    // (0); either way the next shell is acquired. 0 without a current shell.
    virtual int32_t LaunchComposed();

    void SetShellCount(int32_t n);
    void ResetAll();
    // The first free shell becomes the one being composed; its index, or -1.
    int32_t Acquire();
    // The shell launched last starts cooling.
    void MarkLaunched();
    // Once a play frame: cooling shells count down; a shell that has cooled is reset once no star
    // in the sky still uses its records.
    void Tick();
    // The current shell's x: 0 random within ±400, 65536 random within ±1400, else 200 v.
    void SetPosition(int32_t v);
    void AddByIndex(int32_t i);
    void AddEmpty();
    void ToggleTail() { tailMode_ = tailMode_ != 0 ? 0 : 1; }
    void SetKind(int32_t k);
    void SetSize(int32_t s);
    void SetAngle(int32_t a);

    // The key-string language on the current shell; 1 when a "|" fired a shell.
    int32_t Interpret(std::string_view keys);
    // Logs the string (while recording), interprets it and launches what it composed unless it
    // held a "|". 1 when a shell went up.
    int32_t Execute(std::string_view keys);
    // Bursts the current shell at once in the sky (a tube shell rises instead); 1 when fired.
    int32_t FireNow();

    [[nodiscard]] const KeyLayerRecord* LastRecord() const;
    [[nodiscard]] const KeyLayerRecord* CurrentRecord() const;

    void StartRecording();
    void StopRecording();
    // The end mark: an empty string at the current play time.
    void RecordEnd();
    void ResetForReplay();
    // Executes every logged string whose time has come; 1 while entries remain.
    int32_t ReplayTick();

    [[nodiscard]] ReplayLog& Log() { return log_; }
    [[nodiscard]] const ReplayLog& Log() const { return log_; }
    [[nodiscard]] int32_t ShellCount() const { return static_cast<int32_t>(shells_.size()); }
    [[nodiscard]] KeyShell& Shell(int32_t i) { return *shells_.at(static_cast<size_t>(i)); }
    [[nodiscard]] const KeyShell& Shell(int32_t i) const {
        return *shells_.at(static_cast<size_t>(i));
    }
    [[nodiscard]] int32_t Current() const { return current_; }
    [[nodiscard]] int32_t Last() const { return last_; }
    [[nodiscard]] KeyLaunchServices& Services() { return services_; }

  protected:
    [[nodiscard]] KeyShell* CurrentShell();
    // After a launch: the next shell, tail mode off, a random position.
    void NextShell();

  private:
    void BuildShells(int32_t n);
    // One interpreted string: whether a "|" fired, and whether one was seen at all.
    struct Interpretation {
        bool fired = false;
        bool barSeen = false;
    };
    Interpretation Run(std::string_view keys);

    KeyLaunchServices& services_;
    ReplayLog log_;
    std::vector<std::unique_ptr<KeyShell>> shells_;
    int32_t current_ = -1;
    int32_t last_ = 0;
    int32_t tailMode_ = 0;
    int32_t recording_ = 0;
};

}  // namespace showscreens
