// Every key string the program ships, read from the generated data files as the key modes read
// them: the bonus shells of the rhythm timing tables, the preset strings and the model shells.
// Each one must go up with the body layers its generator wrote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FakeKeyServices.hpp"
#include "platform/core/Fs.hpp"
#include "showscreens/compose/ImitationScoring.hpp"
#include "showscreens/compose/ModelFile.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"

namespace showscreens::test {
namespace {

std::vector<uint8_t> DataFile(const char* windowsPath) {
    std::optional<std::vector<uint8_t>> bytes = ReadDataFile(windowsPath);
    EXPECT_TRUE(bytes.has_value()) << windowsPath;
    return bytes.value_or(std::vector<uint8_t>{});
}

// The whitespace-separated tokens after the leading count; the count must match them.
std::vector<std::string> CountedTokens(const std::vector<uint8_t>& bytes, int perCount) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    int count = 0;
    in >> count;
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    EXPECT_EQ(tokens.size(), static_cast<size_t>(count * perCount));
    return tokens;
}

// The body layers of the shell a key string composes, with the shipped key stars.
int32_t BodyLayers(const std::string& keys) {
    FakeKeyServices services;
    services.stars.LoadAllFrom(DataFile(kKeyStarFile));
    KeyLauncher launcher{services, 4};
    if (launcher.Execute(keys) != 1 || services.launches.size() != 1) return -1;
    return launcher.Shell(launcher.Last()).Layer();
}

// Body star symbols before the tail mark of a string as the composer writes it.
int32_t ComposerLayers(const std::string& keys) {
    return static_cast<int32_t>(keys.substr(0, keys.find('@')).size());
}

// The data files are read as the key modes read them, from the program folder.
class ShippedKeyStringsTest : public ::testing::Test {
  protected:
    platform::fs::ScopedCurrentDirectory inProgram{platform::fs::ProgramFolder()};
};

TEST_F(ShippedKeyStringsTest, ARandomPlaceKeepsTheStarAfterIt) {
    // "P", a letter other than R or L, and its digit: the stars follow the digit.
    EXPECT_EQ(BodyLayers("S5K0PX058e@8"), 3);
    EXPECT_EQ(BodyLayers("S5K0PR358e@8"), 3);
    // Without the digit the first star is taken for it.
    EXPECT_EQ(BodyLayers("S5K0PX58e@8"), 2);
}

TEST_F(ShippedKeyStringsTest, RhythmBonusShellsHaveThreeBodyLayers) {
    for (int32_t track = 0; track < 5; ++track) {
        const std::string name = MusicTimingTable::FileName(track);
        MusicTimingTable table;
        table.LoadFrom(DataFile(name.c_str()));
        ASSERT_GT(table.WindowCount(), 0) << name;
        for (int32_t w = 0; w < table.WindowCount(); ++w) {
            const std::string& keys = table.Window(w).keys;
            EXPECT_EQ(BodyLayers(keys), 3) << name << " window " << w << ": " << keys;
        }
    }
}

TEST_F(ShippedKeyStringsTest, PresetStringsHaveThreeBodyLayers) {
    const std::vector<std::string> strings = CountedTokens(DataFile(kPresetStringFile), 1);
    ASSERT_FALSE(strings.empty());
    for (const std::string& keys : strings) {
        ASSERT_LE(keys.size(), kPresetLength) << keys;
        EXPECT_EQ(BodyLayers(keys), 3) << keys;
    }
}

TEST_F(ShippedKeyStringsTest, ModelShellsHaveTheLayersTheyWrite) {
    const std::vector<std::string> models =
        CountedTokens(DataFile(kModelFile), kImitationQuestions);
    ASSERT_FALSE(models.empty());
    for (const std::string& keys : models) {
        EXPECT_EQ(BodyLayers(keys), ComposerLayers(keys)) << keys;
    }
}

}  // namespace
}  // namespace showscreens::test
