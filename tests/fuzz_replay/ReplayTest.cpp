// Replays every input of every fuzz target: the seeds the project's writers make (written afresh
// here), the corpus kept in fuzz/corpus/<target>/ and the findings in fuzz/regressions/<target>/.
// An input that makes a sanitizer report fails the run and names the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/seeds/SeedWriter.hpp"
#include "platform/core/Fs.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
namespace stdfs = std::filesystem;

// The input being replayed, named when a sanitizer ends the process.
std::string g_current;

void NameCurrentInput() {
    if (!g_current.empty()) {
        std::fprintf(stderr, "\nThe report above came from replaying %s\n", g_current.c_str());
    }
}

stdfs::path SeedRoot() { return platform::fs::HomeFolder() / "seeds"; }

class ReplayEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        fuzz::Prepare();
        std::error_code ec;
        stdfs::remove_all(SeedRoot(), ec);
        (void)fuzz::WriteSeeds(platform::fs::ProgramFolder(), SeedRoot());
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(NameCurrentInput);
#endif
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ReplayEnvironment);

std::vector<stdfs::path> InputsOf(std::string_view target) {
    std::vector<stdfs::path> files;
    const stdfs::path source = LUMIVAR_FUZZ_SOURCE_DIR;
    for (const stdfs::path& folder : {SeedRoot(), source / "corpus", source / "regressions"}) {
        std::error_code ec;
        for (stdfs::directory_iterator it(folder / std::string(target), ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->is_regular_file()) files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Replay : public ::testing::TestWithParam<fuzz::Target> {};

}  // namespace

namespace fuzz {
// Test names say which target; the parameter itself is printed by name only.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

// Every seed, kept corpus input and finding of the target runs without a sanitizer report.
TEST_P(Replay, EveryInputRunsClean) {
    const fuzz::Target& target = GetParam();
    const std::vector<stdfs::path> inputs = InputsOf(target.name);
    // The writers make seeds for every target, so an empty list means a seed writer broke.
    ASSERT_FALSE(inputs.empty()) << "no inputs for " << target.name;
    for (const stdfs::path& input : inputs) {
        g_current = input.string();
        const auto bytes = platform::fs::ReadFile(input);
        ASSERT_TRUE(bytes) << input;
        target.entry(*bytes);
    }
    g_current.clear();
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay,
                         ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
