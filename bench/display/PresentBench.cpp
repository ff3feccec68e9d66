// The present path: a 640 × 480 8-bit frame through the palette into 32-bit pixels, against a
// plain memcpy of the 32-bit frame. PresentVsMemcpy reports the ratio of the conversion alone;
// WholePresentVsMemcpy that of the whole Display::Present (the copy to the screen, the conversion
// into the locked texture, SDL's copy and present) on SDL's offscreen driver with the software
// renderer, as a window shows it wherever there is no hardware OpenGL (aim: ≤ 4).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/media/Display.hpp"
#include "platform/media/PaletteConvert.hpp"
#include "platform/media/Window.hpp"

namespace {

using platform::display::ArgbTable;
using platform::display::ConvertToArgb;
using platform::display::MakeArgbTable;
using platform::display::Palette;
using platform::display::Surface;

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kHeight;

struct Frame {
    Surface indexed{kWidth, kHeight};
    ArgbTable table{};
    std::vector<uint32_t> source32 = std::vector<uint32_t>(kPixels);
    std::vector<uint32_t> target32 = std::vector<uint32_t>(kPixels);

    Frame() {
        std::mt19937 random(1);
        for (size_t i = 0; i < kPixels; ++i) indexed.pixels()[i] = static_cast<uint8_t>(random());
        Palette palette{};
        for (int i = 0; i < 256; ++i) {
            palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3),
                          static_cast<uint8_t>(255 - i)};
        }
        table = MakeArgbTable(palette);
        for (size_t i = 0; i < kPixels; ++i) source32[i] = table[indexed.pixels()[i]];
    }
    void Convert() { ConvertToArgb(indexed.view(), table, target32.data(), kWidth * 4); }
    void Copy() { std::memcpy(target32.data(), source32.data(), kPixels * 4); }
};

void PaletteConvert(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.Convert();
        benchmark::DoNotOptimize(frame.target32.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels * 4);
}
BENCHMARK(PaletteConvert);

void Memcpy32(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.Copy();
        benchmark::DoNotOptimize(frame.target32.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels * 4);
}
BENCHMARK(Memcpy32);

// `work` and the memcpy in one loop, alternating, so the ratio compares them under the same
// conditions.
template <typename Work>
void RatioToMemcpy(benchmark::State& state, Frame& frame, Work work) {
    using Clock = std::chrono::steady_clock;
    Clock::duration measured{}, copy{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        frame.Copy();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        measured += t1 - t0;
        copy += t2 - t1;
    }
    state.counters["ratio"] =
        copy.count() > 0 ? static_cast<double>(measured.count()) / static_cast<double>(copy.count())
                         : 0.0;
}

void PresentVsMemcpy(benchmark::State& state) {
    Frame frame;
    RatioToMemcpy(state, frame, [&] { frame.Convert(); });
}
BENCHMARK(PresentVsMemcpy);

void WholePresentVsMemcpy(benchmark::State& state) {
    // Not headless: headless presents skip the picture altogether.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LUMIVAR_RENDERER", "software", 1);
    unsetenv("LUMIVAR_HEADLESS");
    const auto window = platform::input::CreateWindow(
        "Present Bench", "Present bench", [](auto h, uint32_t m, uintptr_t w, intptr_t l) {
            return platform::input::DefWindowProc(h, m, w, l);
        });
    std::string error;
    auto display =
        platform::display::Display::Open(window, platform::display::WindowMode::Windowed, &error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    Frame frame;
    std::copy_n(frame.indexed.pixels(), kPixels, display->backBuffer().pixels());
    Palette palette{};
    for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), 0, 0};
    display->SetPalette(palette);
    display->Present();
    RatioToMemcpy(state, frame, [&] { display->Present(); });
}
BENCHMARK(WholePresentVsMemcpy);

}  // namespace
