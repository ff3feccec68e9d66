/*
 * Plays one list of launch items. Start sets the list, its start time and the random state; Update
 * then picks a pace by show kind and passes items on to be launched. The timeline and one-by-one
 * paces share nextItem_ as their place in the list, while the random pace leaves it alone and uses
 * startTime_ as the time of its last launch. Until a list is set, the update methods do nothing.
 */
#include "simulation/launch/ShowLauncher.hpp"

#include <vector>

#include "engine/base/RunModes.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"

namespace simulation {

int32_t ShowLauncher::Setting(const char* name) const {
    return context_.settings != nullptr ? context_.settings->Int(name) : 0;
}

engine::Vec3i ShowLauncher::Gravity() const { return {0, Setting("gravity"), 0}; }

void ShowLauncher::Start(ShowEntry* entry, int32_t now) {
    if (entry == nullptr) return;
    entry_ = entry;
    itemCount_ = entry->numberLaunch > 0 ? entry->numberLaunch : 0;
    nextItem_ = 0;
    startTime_ = now;
    randomInterval_ = kFirstRandomInterval;
    randomState_ = RandomState::Normal;
    runLength_ = 0;
    if (context_.setPieces != nullptr) {
        context_.setPieces->Clear();
        context_.setPieces->Build(*entry, startTime_);
    }
}

void ShowLauncher::StartAt(ShowEntry* entry, int32_t t, int32_t now) {
    if (entry == nullptr) return;
    // With now 5000 and t 1200 the start time becomes 3800, so the timeline reads 1200 at once;
    // the set pieces are built from the same shifted time.
    Start(entry, now - t);
    if (entry->pLaunch == nullptr) return;
    int32_t skipped = 0;
    for (int32_t i = 0; i < itemCount_; ++i) {
        if (entry->pLaunch[i].time < t) ++skipped;
    }
    // A count serves as an index only if the list is in order of time, which UpdateTimeline also
    // relies on when it stops at the first item not yet due.
    nextItem_ = skipped;
}

void ShowLauncher::Stop() {
    itemCount_ = 0;
    nextItem_ = 1;
    if (context_.setPieces != nullptr) context_.setPieces->Clear();
}

bool ShowLauncher::IsRunning() const {
    if (entry_ == nullptr) return true;
    // The random pace never moves nextItem_, so a random show with items does not finish by
    // itself.
    const bool itemsLeft = nextItem_ < entry_->numberLaunch;
    if (context_.setPieces == nullptr) return itemsLeft;
    return itemsLeft || !context_.setPieces->IsFinished();
}

void ShowLauncher::RestartIfFinished(int32_t now) {
    if (entry_ != nullptr && !IsRunning()) Start(entry_, now);
}

void ShowLauncher::Update(int32_t now, int32_t framesInShow) {
    switch (context_.showKind) {
        case engine::show_kind::kKeyLaunch:
            if (framesInShow > kKeyLaunchIdleFrames) UpdateRandom(now);
            break;
        case engine::show_kind::kRandomLaunch:
            UpdateRandom(now);
            break;
        case engine::show_kind::kOneByOne:
            UpdateOneByOne(now);
            break;
        default:
            UpdateTimeline(now);
            break;
    }
}

void ShowLauncher::Fire(const tagSorbel& item) {
    const int32_t runMode = context_.runMode;
    if (!engine::PlaysOwnShells(runMode) && context_.builtin != nullptr &&
        context_.builtin->IsLetterShell(item.pTama)) {
        letters_.LaunchLetter(*this, item);
    } else {
        LaunchItem(item);
    }
}

void ShowLauncher::UpdateTimeline(int32_t now) {
    if (entry_ == nullptr || entry_->pLaunch == nullptr) return;
    const int32_t t = now - startTime_;
    int32_t taken = 0;
    while (nextItem_ < itemCount_ && entry_->pLaunch[nextItem_].time < t) {
        const tagSorbel& item = entry_->pLaunch[nextItem_];
        // Set pieces are lit by the set-piece show.
        if (taken < kMaxLaunchesPerFrame && item.shikakeNo == 0) Fire(item);
        // Set pieces and passed-over items count too: of 10 due items the last two are dropped,
        // and three set pieces among the first eight leave five launches.
        ++taken;
        ++nextItem_;
    }
}

void ShowLauncher::UpdateOneByOne(int32_t now) {
    if (entry_ == nullptr || entry_->pLaunch == nullptr) return;
    // Item n goes once more than n * 400 has passed, whatever its own time says. A long gap
    // between frames fires several items at once.
    while (nextItem_ < itemCount_ && nextItem_ * kOneByOneInterval < now - startTime_) {
        Fire(entry_->pLaunch[nextItem_]);
        ++nextItem_;
    }
}

void ShowLauncher::UpdateRandom(int32_t now) {
    if (entry_ == nullptr || entry_->pLaunch == nullptr || itemCount_ <= 0) return;
    if (!(randomInterval_ < now - startTime_)) return;

    // The draw is over the items that have a shell, so a list without one launches nothing
    // instead of searching forever.
    std::vector<int32_t> withShell;
    for (int32_t i = 0; i < itemCount_; ++i) {
        if (entry_->pLaunch[i].pTama != nullptr) withShell.push_back(i);
    }
    if (withShell.empty()) return;

    const int32_t d = Rand() % 10;
    const int32_t count = static_cast<int32_t>(withShell.size());
    const int32_t pick = withShell[static_cast<size_t>(Rand() % count)];
    LaunchItem(entry_->pLaunch[pick]);
    startTime_ = now;

    // The interval comes from the state before the change, so a new state sets the pace only after
    // the next launch. From Normal, a d of 0-6 stays there; 7, 8 and 9 lead to Pause, Pairs and
    // RapidFire.
    switch (randomState_) {
        case RandomState::Pause:
            randomInterval_ = 700 + Rand() % 300;
            randomState_ = RandomState::Normal;
            runLength_ = 0;
            break;
        case RandomState::Pairs:
            randomInterval_ = 100 + Rand() % 80;
            if (d < 3 && runLength_ < 32) {
                ++runLength_;
            } else {
                randomState_ = RandomState::Normal;
                runLength_ = 0;
            }
            break;
        case RandomState::RapidFire:
            randomInterval_ = 30 + Rand() % 30;
            if (d < 8 && runLength_ < 24) {
                ++runLength_;
            } else {
                // runLength_ may keep its value here: Normal sets no limit by it and clears it on
                // leaving.
                randomState_ = RandomState::Normal;
            }
            break;
        case RandomState::Normal:
            randomInterval_ = 250 + Rand() % 200;
            if (d <= 6) {
                ++runLength_;
            } else {
                randomState_ = d == 7   ? RandomState::Pause
                               : d == 8 ? RandomState::Pairs
                                        : RandomState::RapidFire;
                runLength_ = 0;
            }
            break;
    }
}

bool ShowLauncher::IsDemoShell(const Sorbeldama& shell) const {
    // Compares addresses, not contents. LaunchItem has already checked that pSorbeldama is not
    // null, so a null demo root matches nothing there.
    return context_.builtin != nullptr && shell.pSorbeldama == context_.builtin->DemoRoot();
}

}  // namespace simulation
