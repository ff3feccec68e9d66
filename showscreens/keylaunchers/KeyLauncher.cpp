/*
 * Composes shells from key strings and hands them to the engine. One pool shell, current_, is held
 * for composing; Run changes it character by character, and LaunchComposed or FireNow passes it
 * on, after which NextShell moves it to last_ and acquires another. MarkLaunched then has to come
 * before the next launch, because it works on last_. Tick cools marked shells and returns them to
 * the pool. Execute wraps all this for one string and can log it, and ReplayTick feeds the log
 * back through Execute.
 */
#include "showscreens/keylaunchers/KeyLauncher.hpp"

#include <algorithm>

#include "model/records/RecordCodes.hpp"

namespace showscreens {

namespace {

constexpr int32_t kRandomNear = 0;         // SetPosition: random within ±400
constexpr int32_t kRandomWide = 65536;     // SetPosition: random within ±1400
constexpr int32_t kPositionStep = 200;     // x per position digit
constexpr int32_t kCoolingCeiling = 1000;  // states below this cool down
constexpr int32_t kLoggedStrings = 127;    // launches a log takes; the 128th place is the end mark

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only lower-case letters count, so 'c' is star 12 while 'A' stays free for the angle command.
int32_t HexStar(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

KeyLauncher::KeyLauncher(KeyLaunchServices& services, int32_t shells) : services_(services) {
    // The pool must exist before ResetAll, which takes a shell from it. At least one shell is
    // built, even for a count of 0.
    BuildShells(std::max(shells, 1));
    ResetAll();
    SetPosition(kRandomNear);
    StopRecording();
}

KeyLauncher::~KeyLauncher() = default;

void KeyLauncher::BuildShells(int32_t n) {
    shells_.clear();
    const KeyShellStatics statics = services_.Statics();
    for (int32_t i = 0; i < n; ++i)
        shells_.push_back(std::make_unique<KeyShell>(services_, statics));
}

void KeyLauncher::SetShellCount(int32_t n) {
    if (n <= 0) return;
    // The old shells are destroyed here, so pointers got earlier from LastRecord or CurrentRecord
    // must not be used afterwards.
    BuildShells(n);
    current_ = Acquire();
    last_ = 0;
    tailMode_ = 0;
}

void KeyLauncher::ResetAll() {
    for (auto& s : shells_) s->Reset();
    SetPosition(kRandomNear);
    current_ = Acquire();
    last_ = 0;
    tailMode_ = 0;
}

// Takes the lowest free index and marks the shell at once, so it is not given out twice. The
// caller must store the result in current_; -1 means that no shell is free.
int32_t KeyLauncher::Acquire() {
    for (size_t i = 0; i < shells_.size(); ++i) {
        if (shells_[i]->State() == key_state::kFree) {
            shells_[i]->SetState(key_state::kComposing);
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void KeyLauncher::MarkLaunched() {
    // Call this only after a launch: ResetAll leaves last_ at 0, so shell 0 would start cooling
    // while it is being composed.
    if (last_ >= 0 && last_ < ShellCount()) Shell(last_).SetState(key_state::kLaunched);
}

void KeyLauncher::Tick() {
    for (auto& s : shells_) {
        // State 1 is the end of the countdown. The shell waits there, skipping CoolDown, while
        // stars still point into its records, since a reset would change data in use.
        if (s->State() == 1) {
            // A cooled shell is handed back only once no star burns with its records.
            if (services_.RecordsInUse(s->RecordsBegin(), s->RecordsEnd())) continue;
            s->Reset();
            SetPosition(kRandomNear);
        }
        if (s->State() < kCoolingCeiling) s->CoolDown();
    }
    // The pool had run out. Acquire is tried again on each tick, and until it succeeds the Add and
    // Set calls do nothing and LastRecord gives null.
    if (current_ < 0) {
        last_ = -1;
        current_ = Acquire();
    }
}

KeyShell* KeyLauncher::CurrentShell() {
    return current_ >= 0 && current_ < ShellCount() ? &Shell(current_) : nullptr;
}

void KeyLauncher::SetPosition(int32_t v) {
    KeyShell* s = CurrentShell();
    if (s == nullptr) return;
    if (v == kRandomNear) {
        // For a non-negative Rand this gives -400 to 399.
        s->SetX(services_.Rand() % 800 - 400);
    } else if (v == kRandomWide) {
        s->SetX(services_.Rand() % 2800 - 1400);
    } else {
        s->SetX(kPositionStep * v);
    }
}

void KeyLauncher::AddByIndex(int32_t i) {
    KeyShell* s = CurrentShell();
    if (s == nullptr) return;
    KeyStarTable& stars = services_.Stars();
    // In tail mode the star goes to the tail and its size class is not used.
    if (tailMode_ != 0) {
        s->AddTailStar(stars.Record(i), i);
    } else {
        s->AddStar(stars.Record(i), stars.SizeClass(i), i);
    }
}

void KeyLauncher::AddEmpty() {
    KeyShell* s = CurrentShell();
    if (s == nullptr) return;
    if (tailMode_ != 0) {
        s->AddTailStar(nullptr, -1);
    } else {
        s->AddStar(nullptr, 0, -1);
    }
}

void KeyLauncher::SetKind(int32_t k) {
    if (KeyShell* s = CurrentShell()) s->SetKind(k);
}
void KeyLauncher::SetSize(int32_t size) {
    if (KeyShell* s = CurrentShell()) s->SetSize(size);
}
void KeyLauncher::SetAngle(int32_t a) {
    if (KeyShell* s = CurrentShell()) s->SetAngle(a);
}

void KeyLauncher::NextShell() {
    // last_ must be saved before Acquire replaces current_, and the position is set last so that
    // it lands on the new shell.
    last_ = current_;
    current_ = Acquire();
    tailMode_ = 0;
    SetPosition(kRandomNear);
}

int32_t KeyLauncher::LaunchComposed() {
    KeyShell* s = CurrentShell();
    if (s == nullptr) return 0;
    int32_t result = 0;
    if (s->HasStars()) {
        services_.LaunchItem(s->Launch());
        result = 1;
    } else {
        // Freed before NextShell, so that Acquire can pick the same shell again.
        s->SetState(key_state::kFree);
    }
    NextShell();
    return result;
}

int32_t KeyLauncher::FireNow() {
    KeyShell* s = CurrentShell();
    // Unlike LaunchComposed, an empty shell is kept as the current one, so composing goes on.
    if (s == nullptr || !s->HasStars()) return 0;
    if (s->Body().syurui == records::kShellThrowOut) return LaunchComposed();
    services_.BurstNow(s->Launch());
    NextShell();
    return 1;
}

// Reads at most kKeyStringLength characters. A command missing its digits is skipped and the next
// character is read afresh: "S5" sets size 5, but in "Sa" the S is ignored and 'a' adds star 10.
KeyLauncher::Interpretation KeyLauncher::Run(std::string_view keys) {
    keys = keys.substr(0, kKeyStringLength);
    Interpretation r;
    const auto at = [&keys](size_t i) { return i < keys.size() ? keys[i] : '\0'; };
    for (size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (const int32_t star = HexStar(c); star >= 0) {
            AddByIndex(star);
        } else if (static_cast<uint8_t>(c) == 255) {
            // The cast is needed because a plain char may be signed, and byte 255 would then
            // compare as -1.
            AddEmpty();
        } else if (c == '@') {
            ToggleTail();
        } else if (c == 'A' && IsDigit(at(i + 1))) {
            // The ++i consumes the digit, which the loop would otherwise read as a star.
            SetAngle(at(++i) - '0');
        } else if (c == 'H' && at(i + 1) == 'N') {
            ++i;
            AddEmpty();
        } else if (c == 'H' && IsDigit(at(i + 1)) && IsDigit(at(i + 2))) {
            // Two decimal digits reach stars beyond the hex range: "H23" adds star 23.
            AddByIndex((at(i + 1) - '0') * 10 + (at(i + 2) - '0'));
            i += 2;
        } else if (c == 'I' && IsDigit(at(i + 1)) && IsDigit(at(i + 2))) {
            i += 2;  // the rhythm game's weight of the shell
        } else if (c == 'K' && IsDigit(at(i + 1))) {
            SetKind(records::kShellRound + (at(++i) - '0'));
        } else if (c == 'S' && IsDigit(at(i + 1))) {
            SetSize(at(++i) - '0');
        } else if (c == 'P' && at(i + 1) != '\0') {
            // "PR3" gives x = 600 and "PL3" gives -600. Another side letter, or no digit, gives a
            // random x, and a digit that follows is consumed in either case.
            const char side = at(++i);
            const bool digit = IsDigit(at(i + 1));
            const int32_t d = digit ? at(i + 1) - '0' : 0;
            if (digit) ++i;
            if (KeyShell* s = CurrentShell()) {
                if (side == 'R' && digit) {
                    s->SetX(d * kPositionStep);
                } else if (side == 'L' && digit) {
                    s->SetX(-d * kPositionStep);
                } else {
                    s->SetX(services_.Rand() % 800 - 400);
                }
            }
        } else if (c == '|') {
            r.barSeen = true;
            // Only a shell that really went up starts cooling.
            if (FireNow() != 0) {
                // Marked inside the loop because a later "|" moves last_ on: "1|2|" fires two
                // shells and both must cool.
                MarkLaunched();
                r.fired = true;
            }
        }
    }
    return r;
}

int32_t KeyLauncher::Interpret(std::string_view keys) { return Run(keys).fired ? 1 : 0; }

int32_t KeyLauncher::Execute(std::string_view keys) {
    // Logged before it runs and whatever the outcome; a refused entry does not stop the launch.
    if (recording_ != 0) (void)log_.Add(services_.PlayTime(), keys, kLoggedStrings);
    const Interpretation r = Run(keys);
    if (r.fired) return 1;
    // A string with a "|" has launched what it meant to; the rest stays for the next string.
    if (r.barSeen) return 0;
    // "12" launches here, whereas "1|2" has fired star 1 and leaves star 2 on the next shell.
    return LaunchComposed();
}

const KeyLayerRecord* KeyLauncher::LastRecord() const {
    return last_ >= 0 && last_ < ShellCount() ? &Shell(last_).Layers() : nullptr;
}

const KeyLayerRecord* KeyLauncher::CurrentRecord() const {
    return current_ >= 0 && current_ < ShellCount() ? &Shell(current_).Layers() : nullptr;
}

void KeyLauncher::StartRecording() {
    log_.Clear();
    recording_ = 1;
}

void KeyLauncher::StopRecording() {
    log_.Rewind();
    recording_ = 0;
}

// The higher limit leaves room for the mark after a full log. On replay the empty string adds
// nothing, so it launches only if the shell still holds stars.
void KeyLauncher::RecordEnd() { (void)log_.Add(services_.PlayTime(), "", kReplayEntries); }

void KeyLauncher::ResetForReplay() {
    // Every shell is reset and one is taken for composing again, so the replay never composes
    // on a shell that is not held.
    ResetAll();
    log_.Rewind();
}

int32_t KeyLauncher::ReplayTick() {
    const int32_t now = services_.PlayTime();
    // Several entries may fall due in one call, and each launch is marked before the next one
    // moves last_. Recording should be stopped first, or Execute would log the replayed strings
    // again.
    while (const std::optional<ReplayEntry> e = log_.Next(now)) {
        if (Execute(e->keys) != 0) MarkLaunched();
    }
    return log_.ReadIndex() < log_.Count() ? 1 : 0;
}

}  // namespace showscreens
