// The engine loaded, run and unloaded one hundred times in one process, as the main program does
// for every show: a short show of one shell (launch, rise, burst) headless under the virtual
// clock, closed by scripted input. After a few shows have warmed up the process's caches, the
// heap in use and the open file descriptors must stay where they were, and every show must draw
// the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Capture.hpp"
#include "tests/support/CapturedFrames.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShellTrees.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (its allocator_interface.h, which GCC does not ship).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;
using lumivar_test::EngineLibrary;
namespace probe = lumivar_test::probe;

constexpr int kCycles = 100;
// Shows before the measuring starts: the first loads fill process-wide caches (fonts, the
// dynamic loader's, the sanitizer's) that later loads reuse.
constexpr int kWarmUp = 5;
// Loads and unloads without a show, to learn what loading alone keeps.
constexpr int kBareLoads = 20;
// Growth of the heap in use allowed over the measured shows beyond what loading alone keeps,
// bytes: one-off allocations of the process (a cache filled late). A show that keeps even a
// small string per run goes over it.
constexpr int64_t kHeapSlack = 16 * 1024;
constexpr int32_t kCloseFrame = 50;
constexpr std::array<uint64_t, 3> kHashedFrames{10, 30, 49};

// Bytes the program has allocated and not freed.
int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// One round shell of 24 stars launched at the start of the show, as the main program builds it.
class OneShellShow {
  public:
    OneShellShow() {
        launch_.pTama = shells_.Add(32, 1, 3);
        entry_.numberLaunch = 1;
        entry_.pLaunch = &launch_;
        request_.numberEntry = 1;
        request_.pEntry = &entry_;
        request_.kind = 9;  // one shell from the warehouse
    }
    OneShellShow(const OneShellShow&) = delete;
    OneShellShow& operator=(const OneShellShow&) = delete;

    [[nodiscard]] ShowRequest* request() { return &request_; }

  private:
    lumivar_test::ShellTrees shells_;
    tagSorbel launch_{};
    ShowEntry entry_{};
    ShowRequest request_{};
};

struct Cycle {
    std::vector<uint64_t> hashes;
    int32_t launches = 0;
    int32_t bursts = 0;
};

class EngineSoak : public lumivar_test::LibraryRunFixture {
  protected:
    void SetUp() override {
        LibraryRunFixture::SetUp();
        Script("frame " + std::to_string(kCloseFrame) + " close\n");
        frames_ = Capture(lumivar_test::FrameList(kHashedFrames));
    }

    // Load, SetConfiguration, SetProgram, SorbelMain(0), unload; then the captured frames.
    Cycle RunOnce(OneShellShow& show) {
        Cycle cycle;
        {
            const auto engine = FreshLoad();
            if (!engine) return cycle;
            EXPECT_EQ(engine->Run(0, show.request()), 0);
            cycle.launches = engine->Probe(probe::kLaunchesMade);
            cycle.bursts = engine->Probe(probe::kShellBursts);
        }
        for (const uint64_t f : kHashedFrames) {
            if (auto picture = lumivar_test::CapturedFrame(frames_, f)) {
                cycle.hashes.push_back(lumivar_test::HashOf(*picture));
            }
            std::error_code ignored;
            fs::remove(platform::display::CaptureFilePath(frames_, f), ignored);
        }
        return cycle;
    }

    fs::path frames_;
};

TEST_F(EngineSoak, HundredShowsKeepHeapAndDescriptorsFlatAndDrawTheSameFrames) {
    OneShellShow show;

    const Cycle first = RunOnce(show);
    ASSERT_EQ(first.hashes.size(), kHashedFrames.size());
    // The show shows something: the shell rose and burst, and the frames differ.
    EXPECT_EQ(first.launches, 1);
    EXPECT_EQ(first.bursts, 1);
    EXPECT_NE(first.hashes[0], first.hashes[2]);

    // What loading and unloading alone keeps per cycle: the address sanitizer's records of the
    // library's globals (a build without it keeps nothing). Shows may keep that, and no more.
    for (int i = 0; i < kWarmUp; ++i) (void)EngineLibrary{};
    const int64_t beforeLoads = HeapInUse();
    for (int i = 0; i < kBareLoads; ++i) (void)EngineLibrary{};
    const int64_t perLoad = std::max<int64_t>(0, (HeapInUse() - beforeLoads) / kBareLoads);

    int64_t heap = 0;
    int descriptors = 0;
    for (int i = 1; i < kCycles; ++i) {
        SCOPED_TRACE("show " + std::to_string(i + 1));
        const Cycle cycle = RunOnce(show);
        ASSERT_EQ(cycle.hashes, first.hashes);
        ASSERT_EQ(cycle.bursts, first.bursts);
        if (i + 1 == kWarmUp) {
            heap = HeapInUse();
            descriptors = OpenDescriptors();
        } else if (i + 1 > kWarmUp) {
            ASSERT_EQ(OpenDescriptors(), descriptors);
        }
    }
    const int64_t shows = kCycles - kWarmUp;
    const int64_t growth = HeapInUse() - heap;
    EXPECT_LE(growth, perLoad * shows + kHeapSlack)
        << "the heap grew by " << growth << " bytes over " << shows
        << " shows (loading alone keeps " << perLoad << " bytes a load)";
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

}  // namespace
