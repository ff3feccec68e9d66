// The present path: a 640 × 480 8-bit frame through the palette into 32-bit pixels, against a
// plain memcpy of the 32-bit frame. PresentVsMemcpy reports the ratio of the two (aim: ≤ 4).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "platform/media/PaletteConvert.hpp"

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

// Both in one loop, alternating, so the ratio compares them under the same conditions.
void PresentVsMemcpy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Frame frame;
    Clock::duration convert{}, copy{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame.Convert();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        frame.Copy();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        convert += t1 - t0;
        copy += t2 - t1;
    }
    state.counters["ratio"] =
        copy.count() > 0 ? static_cast<double>(convert.count()) / static_cast<double>(copy.count())
                         : 0.0;
}
BENCHMARK(PresentVsMemcpy);

}  // namespace
