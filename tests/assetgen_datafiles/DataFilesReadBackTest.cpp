// Every data and settings file the build writes beside the program, read back by the reader the
// game uses on it: a file the game cannot read whole is a fault of its generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/assetgen_datafiles/DataFileChecks.hpp"

namespace {

using Check = std::string (*)(std::string_view);

struct Case {
    std::string file;  // Windows-style, in the program folder
    Check check;
};

std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"Default\\DefStar0.dat", datafiles::CheckDefStarText},  // apprentice test
        {"Default\\DefStar1.dat", datafiles::CheckDefStarText},  // game mode
        {"Default\\DefStar2.dat", datafiles::CheckDefStarText},  // free mode
        {"Default\\t0.srb", datafiles::CheckShellFile},          // the master's demo shell
        {"sys\\Real.pal", datafiles::CheckRealPalette},
        {"sys\\dudidar.hsn", datafiles::CheckParameterFile},
        {"sys\\sorbel.hsn", datafiles::CheckKeyFile},
        {"disc\\sys\\sorbel.hsn", datafiles::CheckKeyFile},
        {"data\\keyhoshiA_0.txt", datafiles::CheckKeyStarFile},
        {"data\\hindex.txt", datafiles::CheckPresetFiles},  // with data\dsorbel0.txt
        {"data\\keytehon0.txt", datafiles::CheckModelFile},
        {"data\\sorbelt\\color12\\stream.bin", datafiles::CheckFilmPalette},
    };
    for (int track = 0; track < 5; ++track) {
        cases.push_back(
            {"data\\mtt" + std::to_string(track) + ".txt", datafiles::CheckTimingTable});
    }
    // The transition films of night scenes 10-13 (lists 5-8), one for each of six sky changes.
    for (int list = 5; list <= 8; ++list) {
        for (int film = 0; film < 6; ++film) {
            cases.push_back({"data\\sorbelt\\color12\\stream\\stream" + std::to_string(list) +
                                 std::to_string(film) + ".txt",
                             datafiles::CheckStreamList});
        }
    }
    return cases;
}

TEST(GeneratedDataFiles, EveryFileIsReadWholeByTheGamesReader) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.check(c.file), "");
    }
}

}  // namespace
