// A three-minute programme of 60 shells played by the real engine library, as the main program
// runs a show: load, play, unload.
//
// BM_SixtyShellProgramme plays it headless under the virtual clock to the result screen and Esc,
// reported as a multiple of real time: show milliseconds per wall-clock millisecond (aim: ≥ 200).
// The environment is set up as the tests do it (headless, a scratch LUMIVAR_HOME, the build's
// program folder); LUMIVAR_CAPTURE / LUMIVAR_CAPTURE_FRAMES, when given, capture frames as usual,
// so the same programme can be compared frame by frame across builds.
//
// BM_LiveShow plays its first 20 seconds (LUMIVAR_BENCH_LIVE_MS) live (the real clock) on the
// display the environment names: the X server of DISPLAY, or headless on SDL's offscreen driver
// when DISPLAY is empty. It reports the share of a core the process used (cpu_pct), that of the X
// server whose process id LUMIVAR_BENCH_XSERVER_PID gives (xserver_cpu_pct), and the engine clock's
// milliseconds at the first presented frame, counted from the engine library's load
// (first_frame_ms). The frame rate is the program folder's FrameNum (LUMIVAR_PROGRAM_DIR may name a
// prepared copy).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/DisplaySystem.hpp"
#include "platform/media/Messages.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kShells = 60;
constexpr int32_t kShowHundredths = 180 * 100;
constexpr int kStarsPerShell = 48;
// Frames at the shipped 15 a second: the last shell has burst and burnt out, the result screen
// is open; Esc closes it.
constexpr int32_t kEscFrame = 195 * 15;
constexpr int32_t kProbeShellBursts = 102;

// The show tree of the programme: shells of the three body types in turn, across the width of
// the launch line, one every three seconds.
class SixtyShellProgramme {
  public:
    SixtyShellProgramme() {
        constexpr std::array<int32_t, 3> kBodies{32, 33, 34};  // round, pokamono, throw-out
        for (int k = 0; k < kStagesPerStar; ++k) stages_[k] = {kNoStage, kNoStage, 0, 0, 0};
        stages_[0] = {2, 1, 5, 0, 5};
        stages_[1] = {4, 1, 5, 0, 5};
        star_ = Hoshibako{0, 2, 2, 9, stages_.data(), 0, 0, nullptr, 0, nullptr, 0, 0};
        for (int j = 0; j < kStarsPerShell; ++j) {
            const int32_t a = (j * 1000) / kStarsPerShell - 500;
            placements_[static_cast<size_t>(j)] = {
                {a, 1000 - 2 * std::abs(a), j % 2 == 0 ? 500 : -500}, 1000, 1, &star_};
            hiki_[static_cast<size_t>(j)] = -1;
        }
        for (size_t s = 0; s < kShells; ++s) {
            bodies_[s] = Hoshibako{0,
                                   2,
                                   5,
                                   kBodies[s % 3],
                                   &bodyStage_,
                                   0,
                                   kStarsPerShell,
                                   placements_.data(),
                                   0,
                                   hiki_.data(),
                                   5,
                                   5};
            roots_[s] = {{0, -100, 0}, 0, 1, &bodies_[s]};
            shells_[s].pSorbeldama = &roots_[s];
            shells_[s].ageyaku = 5;
            shells_[s].angle = 2;
            launches_[s].x = static_cast<int32_t>(s % 10) * 100 - 450;
            launches_[s].time = static_cast<int32_t>(s) * kShowHundredths / kShells;
            launches_[s].pTama = &shells_[s];
        }
        entry_.numberLaunch = kShells;
        entry_.pLaunch = launches_.data();
        entry_.result = -1;
        request_.numberEntry = 1;
        request_.pEntry = &entry_;
        request_.kind = static_cast<int32_t>(ShowKind::Programme);
    }
    SixtyShellProgramme(const SixtyShellProgramme&) = delete;
    SixtyShellProgramme& operator=(const SixtyShellProgramme&) = delete;

    ShowRequest* request() { return &request_; }

  private:
    Kayaku bodyStage_{0, kNoStage, 256, 0, 0};
    std::array<Kayaku, kStagesPerStar> stages_{};
    Hoshibako star_{};
    std::array<Sorbelhoshi, kStarsPerShell> placements_{};
    std::array<int32_t, kStarsPerShell> hiki_{};
    std::array<Hoshibako, kShells> bodies_{};
    std::array<Sorbelhoshi, kShells> roots_{};
    std::array<Sorbeldama, kShells> shells_{};
    std::array<tagSorbel, kShells> launches_{};
    ShowEntry entry_{};
    ShowRequest request_{};
};

constexpr int32_t kLiveMs = 20000;

// A scratch home and program folder; `script` is the input that ends the show.
fs::path PrepareEnvironment(const std::string& script) {
    if (const char* dir = std::getenv("LUMIVAR_PROGRAM_DIR"); dir == nullptr || *dir == '\0')
        setenv("LUMIVAR_PROGRAM_DIR", LUMIVAR_BENCH_PROGRAM_DIR, 1);
    const fs::path scratch =
        fs::temp_directory_path() / ("lumivar_show_bench_" + std::to_string(::getpid()));
    fs::create_directories(scratch / "home");
    setenv("LUMIVAR_HOME", (scratch / "home").c_str(), 1);
    std::ofstream(scratch / "input.txt") << script;
    setenv("LUMIVAR_INPUT_SCRIPT", (scratch / "input.txt").c_str(), 1);
    return scratch;
}

// One show in a fresh load of the engine: the shell bursts it made, or -1 when the engine did
// not load.
int32_t PlayShow(SixtyShellProgramme& programme) {
    platform::input::ResetMessagesForTest();
    platform::library::Library engine = platform::library::Library::Load("Sorb_Dll.dll");
    if (!engine.loaded()) return -1;
    auto sorbelMain = reinterpret_cast<int32_t (*)(int32_t)>(engine.Symbol("SorbelMain"));
    auto setConfiguration =
        reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(engine.Symbol("SetConfiguration"));
    auto setProgram = reinterpret_cast<int32_t (*)(ShowRequest*)>(engine.Symbol("SetProgram"));
    auto probe = reinterpret_cast<int32_t (*)(int32_t)>(engine.Symbol("LumivarEngineProbe"));
    if (!(sorbelMain && setConfiguration && setProgram && probe)) return -1;
    (void)setConfiguration(0, 1, 0);
    (void)setProgram(programme.request());
    (void)sorbelMain(0);
    const int32_t bursts = probe(kProbeShellBursts);
    engine.Unload();
    return bursts;
}

void BM_SixtyShellProgramme(benchmark::State& state) {
    setenv("LUMIVAR_HEADLESS", "1", 1);
    setenv("DISPLAY", "", 1);
    const fs::path scratch =
        PrepareEnvironment("frame " + std::to_string(kEscFrame) + " key press VK_ESCAPE\n");
    platform::clock::SetVirtual(true);
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    auto programme = std::make_unique<SixtyShellProgramme>();
    using Clock = std::chrono::steady_clock;
    int64_t showMs = 0;
    Clock::duration wall{};
    for (auto _ : state) {
        platform::clock::SetVirtualTime(0);
        const auto start = Clock::now();
        const int32_t bursts = PlayShow(*programme);
        wall += Clock::now() - start;
        if (bursts != kShells) {
            state.SkipWithError(bursts < 0 ? "the engine library did not load"
                                           : "not every shell burst");
            break;
        }
        showMs += platform::clock::Milliseconds();
    }
    const double wallMs = std::chrono::duration<double, std::milli>(wall).count();
    state.counters["show_s"] = static_cast<double>(showMs) / 1000.0 /
                               static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["x_realtime"] = wallMs > 0 ? static_cast<double>(showMs) / wallMs : 0.0;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_SixtyShellProgramme)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User and system seconds of another process so far; 0 when it cannot be read.
double ProcessCpuSeconds(const char* pid) {
    if (pid == nullptr || *pid == '\0') return 0;
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The engine clock's milliseconds at the first traced frame; -1 without one.
double FirstFrameMs(const fs::path& trace) {
    std::ifstream in(trace);
    std::string line;
    if (!std::getline(in, line)) return -1;
    std::istringstream fields(line);
    std::string field;
    while (fields >> field) {
        if (field.rfind("ms=", 0) == 0) return std::stod(field.substr(3));
    }
    return -1;
}

void BM_LiveShow(benchmark::State& state) {
    if (const char* display = std::getenv("DISPLAY"); display == nullptr || *display == '\0')
        setenv("LUMIVAR_HEADLESS", "1", 1);
    int32_t liveMs = kLiveMs;
    if (const char* ms = std::getenv("LUMIVAR_BENCH_LIVE_MS"); ms != nullptr && *ms != '\0')
        liveMs = std::max(1, std::atoi(ms));
    // As the main program does: the display system stays started between shows.
    const platform::display::DisplaySystemHold displaySystem;
    const fs::path scratch = PrepareEnvironment("time " + std::to_string(liveMs) + " close\n");
    const fs::path trace = scratch / "trace.txt";
    setenv("LUMIVAR_TRACE", trace.c_str(), 1);
    platform::clock::SetVirtual(false);
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    auto programme = std::make_unique<SixtyShellProgramme>();
    const char* server = std::getenv("LUMIVAR_BENCH_XSERVER_PID");
    using Clock = std::chrono::steady_clock;
    double cpu = 0, serverCpu = 0, firstFrame = 0;
    Clock::duration wall{};
    for (auto _ : state) {
        fs::remove(trace);
        const double cpu0 = CpuSeconds();
        const double server0 = ProcessCpuSeconds(server);
        const auto start = Clock::now();
        if (PlayShow(*programme) < 0) {
            state.SkipWithError("the engine library did not load");
            break;
        }
        wall += Clock::now() - start;
        cpu += CpuSeconds() - cpu0;
        serverCpu += ProcessCpuSeconds(server) - server0;
        firstFrame += FirstFrameMs(trace);
    }
    const double wallSeconds = std::chrono::duration<double>(wall).count();
    const auto runs = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["cpu_pct"] = wallSeconds > 0 ? 100.0 * cpu / wallSeconds : 0.0;
    state.counters["xserver_cpu_pct"] = wallSeconds > 0 ? 100.0 * serverCpu / wallSeconds : 0.0;
    state.counters["first_frame_ms"] = firstFrame / runs;
    unsetenv("LUMIVAR_TRACE");
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_LiveShow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
