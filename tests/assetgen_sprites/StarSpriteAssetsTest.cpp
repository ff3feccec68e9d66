// Every star sprite picture of the program folder loads through the engine's sprite-set loader,
// and every cell the star pool's tables can point at, for every fireworks quality, lies on its
// picture and shows something.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/sprites/EngineSpritePictures.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "engine/surfaces/CursorSprite.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "simulation/tables/StarTables.hpp"

namespace {

using engine::StarSpriteSets;
using platform::display::Rect;
using platform::display::Surface;
using simulation::FrameBaseGroup;

// Collects the names of pictures that fail to load, so one test can assert that the list is empty
// and name the first failure.
struct RecordingReporter final : engine::SurfaceLoadReporter {
    void ReportPictureNotLoaded(std::string_view fileNameCp932) override {
        // The name arrives as a view that need not outlive the call, so an owned string is built
        // from it.
        failed.emplace_back(fileNameCp932);
    }
    std::vector<std::string> failed;
};

// The sets as a show with every group and colour loads them, once for the whole program.
struct LoadedSets {
    // Must stay declared before crateon: members are initialised in declaration order and crateon
    // is resolved from this library. Destruction runs in reverse, so the sets and crateon go
    // before the library does.
    platform::library::Library crateonLibrary = platform::library::Library::Load("Crateon.dll");
    engine::CrateonApi crateon = engine::ResolveCrateon(crateonLibrary);
    settings::EngineSettings settings;
    bool parameterFileRead = false;
    RecordingReporter reporter;
    engine::CursorSprite cursor;
    platform::display::Palette entries{};
    int paletteWrites = 0;
    StarSpriteSets sets;
    int32_t result = 0;

    LoadedSets() {
        // Stays in force until the constructor returns, so both the parameter file and the
        // pictures are looked up from the program folder.
        platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
        // The outcome is only stored here, because a fatal gtest assertion cannot be used in a
        // constructor. The first test asserts it.
        parameterFileRead = settings.LoadParameterFile();
        const settings::DataPaths dataPaths;
        engine::EngineSpritePictures pictures(
            crateon, reporter, cursor, dataPaths, entries,
            [this](const platform::display::Palette&) { ++paletteWrites; });
        result = engine::LoadSpriteSets(
            sets,
            {engine::kAllSprites, engine::kAllSprites, engine::kAllSprites, engine::kAllSprites},
            settings, pictures);
    }
};

// Loads on the first call, whichever test that is, and hands the same object to later calls. It is
// const because the tests share it and must not depend on their running order.
const LoadedSets& Loaded() {
    static const auto loaded = std::make_unique<LoadedSets>();
    return *loaded;
}

// The cell lies on the surface and holds a pixel other than the transparent index 0.
::testing::AssertionResult CellLit(const Surface* surface, const Rect& r) {
    if (surface == nullptr) return ::testing::AssertionFailure() << "no surface";
    // Right and bottom are exclusive, so a cell ending at 15 fits a sheet 15 wide. Testing the
    // bounds before the scan keeps the pixel reads inside the surface, and an empty or reversed
    // rectangle is reported here and not as an unlit cell.
    if (r.left < 0 || r.top < 0 || r.right > surface->width() || r.bottom > surface->height() ||
        r.left >= r.right || r.top >= r.bottom) {
        return ::testing::AssertionFailure()
               << "cell (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
               << ") outside " << surface->width() << " x " << surface->height();
    }
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width. The cast comes first
            // so that the product is computed in size_t.
            if (surface->pixels()[static_cast<size_t>(y) * surface->pitch() + x] != 0) {
                return ::testing::AssertionSuccess();
            }
        }
    }
    return ::testing::AssertionFailure() << "cell (" << r.left << ", " << r.top << ", " << r.right
                                         << ", " << r.bottom << ") is empty";
}

Rect Square(int32_t left, int32_t top, int32_t size) {
    return {left, top, left + size, top + size};
}

// Every value of a frame-base group over the sky levels, size rows and picks, minus `step`,
// at least 0.
std::set<int32_t> GroupValues(FrameBaseGroup group, int32_t step, int32_t add = 0,
                              int32_t cap = 1000) {
    // A set, since many table entries give the same value after clamping and each cell needs
    // checking only once.
    std::set<int32_t> values;
    for (const auto& sky : simulation::FrameBaseTables[static_cast<size_t>(group)]) {
        for (const auto& row : sky) {
            // The clamp comes last, after both add and step: v = 3 with add 2, step 1 and cap 4
            // gives 4, while v = 1 with step 2 gives -1 and becomes 0. The default cap of 1000 has
            // no effect, as an int8_t reaches 127 at most.
            for (int8_t v : row) values.insert(std::clamp(v + add - step, 0, cap));
        }
    }
    return values;
}

// x − 1 rounded down to an even number.
int32_t Even(int32_t x) { return (x - 1) >= 0 ? (x - 1) / 2 * 2 : ((x - 2) / 2) * 2; }

// Frame bases of flame-drawn stars (kinds 1, 4, 5, 7, 13, 19-22, 1041) at quality q.
std::set<int32_t> FlameFrameBases(int32_t q) {
    std::set<int32_t> bases;
    for (int32_t v : GroupValues(FrameBaseGroup::Default, 0)) {
        // Even rounds down and 2 * q is even, so the result stays even and callers may halve it.
        // For v = 9 and q = 1, Even gives 8 and the base is 6; for v = 0, Even gives -2 and the
        // base is 0.
        bases.insert(std::max(0, Even(v) - 2 * q));
        // The same value raised by 4 before rounding: v = 9 and q = 1 gives Even(13) - 2 = 10. The
        // cap of 22 keeps fb / 2 at 11 or less for these bases.
        bases.insert(std::clamp(Even(v + 4) - 2 * q, 0, 22));
    }
    // Tip frames do not depend on q, so they are the same at every quality.
    for (int8_t v : simulation::TipFrameTable) bases.insert(std::max(0, Even(v)));
    return bases;
}

// Frame bases of lamp-drawn trail stars (kinds 0, 5, 6, 7, 12, 13, 19, 20, 24, 25) at quality q.
std::set<int32_t> TrailFrameBases(int32_t q) {
    std::set<int32_t> bases = GroupValues(FrameBaseGroup::Spark, q);
    // Adds the raised variant of the spark values, held to 4: v = 4 at q = 0 gives 6 and is stored
    // as 4. Merging moves over only values not yet present.
    bases.merge(GroupValues(FrameBaseGroup::Spark, q, 2, 4));
    bases.merge(GroupValues(FrameBaseGroup::Dragon, q));
    bases.merge(GroupValues(FrameBaseGroup::DragonTail, q));
    bases.merge(GroupValues(FrameBaseGroup::EmberShedder, q));
    // Inserted as they stand, without a quality step or a clamp, so the table values must
    // themselves be valid cell indices.
    for (int8_t v : simulation::TipSparkFrameTable) bases.insert(v);
    return bases;
}

TEST(GeneratedStarSprites, EveryPictureOfAFullShowLoads) {
    const LoadedSets& loaded = Loaded();
    // These two are fatal because without the picture library or the parameter file the checks
    // below would only repeat the same failure many times.
    ASSERT_TRUE(loaded.crateon.ready());
    ASSERT_TRUE(loaded.parameterFileRead);
    EXPECT_EQ(loaded.result, 1);
    // The message is evaluated only when the check fails, which means the list has an entry and
    // front() is valid.
    EXPECT_TRUE(loaded.reporter.failed.empty())
        << loaded.reporter.failed.size() << " pictures did not load, the first "
        << loaded.reporter.failed.front();
    const StarSpriteSets& s = loaded.sets;
    for (int row = 0; row < engine::kStarRows; ++row) {
        for (int k = 0; k < engine::kVariants; ++k) {
            // Rows below kTrailRows come in every variant, later rows in white only. Comparing for
            // equality catches an unexpected sheet as well as an absent one.
            const bool exists = row < engine::kTrailRows || k == engine::kWhiteVariant;
            EXPECT_EQ(s.hoshi[row][k] != nullptr, exists) << "star row " << row << " variant " << k;
            if (row < engine::kTrailRows) {
                EXPECT_NE(s.hoshiback[row][k], nullptr);
            }
        }
    }
    for (const auto& p : s.sentan) EXPECT_NE(p, nullptr);
    for (const auto& p : s.ringhachi) EXPECT_NE(p, nullptr);
    for (const auto& p : s.spinhachi) EXPECT_NE(p, nullptr);
    for (const auto& p : s.yashikira) EXPECT_NE(p, nullptr);
    for (const auto& p : s.kaihatsu) EXPECT_NE(p, nullptr);
    for (const auto& p : s.kirakira) EXPECT_NE(p, nullptr);
    EXPECT_NE(s.yashitubu, nullptr);
    EXPECT_NE(s.sakiwari, nullptr);
    EXPECT_NE(loaded.cursor.surface(), nullptr);
    // Lamp-star sheets are drawn in the entries of lamp slot 1 only.
    for (size_t i = 0; i < s.sentan.size(); ++i) {
        const Surface& sheet = *s.sentan[i];
        const uint8_t* p = sheet.pixels();
        // Counts whole rows of pitch bytes, so bytes beyond the width must hold permitted values
        // too.
        const size_t n = static_cast<size_t>(sheet.pitch()) * static_cast<size_t>(sheet.height());
        // Only transparent 0 and the six indices 16 to 21 may occur; a single 15 or 22 fails the
        // sheet.
        EXPECT_TRUE(std::all_of(p, p + n, [](uint8_t v) { return v == 0 || (v >= 16 && v <= 21); }))
            << "trail sheet " << i;
    }
}

// The parameter is the fireworks quality q, which lowers the frame bases and so selects smaller
// cells.
class CellsByQuality : public ::testing::TestWithParam<int32_t> {};

TEST_P(CellsByQuality, FlameAndGlowCellsShowAStar) {
    const StarSpriteSets& s = Loaded().sets;
    const int32_t q = GetParam();
    for (int32_t fb : FlameFrameBases(q)) {
        // Flame bases are even and the flame tables hold one entry per pair, so base 8 reads entry
        // 4.
        const int32_t c = simulation::FlameCell[static_cast<size_t>(fb / 2)];
        // The white flame has a frame base of its own, one below the SizeStep entry. It selects
        // both the white sheet and the cell size cw.
        const int32_t small = simulation::SizeStep[static_cast<size_t>(fb / 2)] - 1;
        const int32_t cw = simulation::FlameCell[static_cast<size_t>(small / 2)];
        const int32_t g = 2 * fb + 4;
        for (int32_t variant = 0; variant < engine::kVariants; ++variant) {
            for (int32_t column = 0; column < 18; ++column) {
                // White cells are taken from the top row alone, whatever the brightness. The
                // assertion is fatal, so the first bad cell ends the test instead of flooding the
                // log.
                ASSERT_TRUE(CellLit(s.hoshi[small / 2 % 15][engine::kWhiteVariant].get(),
                                    Square(column * cw, 0, cw)))
                    << "white flame, frame base " << fb << " column " << column;
                for (int32_t brightness = 1; brightness <= 3; ++brightness) {
                    const int32_t row = brightness - 1;
                    ASSERT_TRUE(CellLit(s.hoshi[fb / 2 % 15][variant].get(),
                                        Square(column * c, row * c, c)))
                        << "flame, frame base " << fb << " colour " << variant << " column "
                        << column << " row " << row;
                    // Glow cells start as a plain grid of side g. For frame base 4, g is 12, so
                    // column 2 in row 1 is (24, 12, 36, 24).
                    Rect glow{column * g, row * g, column * g + g, row * g + g};
                    // From base 16 on, the columns are not evenly spaced: left edge and width come
                    // from tables, base 16 using entry 0 and base 22 entry 3. Top and bottom keep
                    // the grid values.
                    if (fb >= 16) {
                        const auto wide = static_cast<size_t>(fb / 2 - 8);
                        glow.left = simulation::WideGlowOffsets[wide][static_cast<size_t>(column)];
                        glow.right = glow.left +
                                     simulation::WideGlowWidths[wide][static_cast<size_t>(column)];
                    }
                    ASSERT_TRUE(CellLit(s.hoshiback[fb / 2 % 12][variant].get(), glow))
                        << "glow, frame base " << fb << " colour " << variant << " column "
                        << column << " row " << row;
                }
            }
        }
    }
}

TEST_P(CellsByQuality, TrailCellsShowAStreakAtEveryLength) {
    const StarSpriteSets& s = Loaded().sets;
    for (int32_t fb : TrailFrameBases(GetParam())) {
        // Trail tables are indexed by the frame base itself, not by half of it as for flames.
        const int32_t c = simulation::TrailCell[static_cast<size_t>(fb)];
        for (int32_t direction = 0; direction < 32; ++direction) {
            for (int32_t column = 0; column < 6; ++column) {
                // Testing the shortest and the full length is enough. The squares share a centre,
                // so each length in between contains the lit 4-pixel square and lies within the
                // full cell.
                for (int32_t length : {4, c}) {
                    // Centres the square in its cell: with c = 16 and length 4 the inset is 6, and
                    // with length equal to c it is 0.
                    const int32_t inset = c / 2 - length / 2;
                    ASSERT_TRUE(CellLit(s.sentan[static_cast<size_t>(fb % 7)].get(),
                                        Square(column * c + inset, direction * c + inset, length)))
                        << "trail, frame base " << fb << " direction " << direction << " column "
                        << column << " length " << length;
                }
            }
        }
    }
}

TEST_P(CellsByQuality, BeeEmberAndGlitterCellsShowASpark) {
    const StarSpriteSets& s = Loaded().sets;
    const int32_t q = GetParam();
    for (int32_t colour = 0; colour < 4; ++colour) {
        for (int32_t fb : GroupValues(FrameBaseGroup::Bee, q)) {
            const int32_t c = simulation::BeeCell[static_cast<size_t>(fb)];
            for (int32_t row = 0; row < 3; ++row) {
                for (int32_t column = 0; column < 12; ++column) {
                    // Each colour owns a run of four sheets, so colour 2 with frame base 3 is
                    // sheet 11.
                    ASSERT_TRUE(CellLit(StarSpriteSets::At(s.ringhachi, colour * 4 + fb),
                                        Square(column * c, row * c, c)))
                        << "bee, colour " << colour << " frame base " << fb;
                }
            }
        }
        // Bee trails use the same sheet numbering as the bees but have 6 columns in place of 12.
        for (int32_t fb : GroupValues(FrameBaseGroup::BeeTrail, q)) {
            const int32_t c = simulation::BeeTrailCell[static_cast<size_t>(fb)];
            for (int32_t row = 0; row < 3; ++row) {
                for (int32_t column = 0; column < 6; ++column) {
                    ASSERT_TRUE(CellLit(StarSpriteSets::At(s.spinhachi, colour * 4 + fb),
                                        Square(column * c, row * c, c)))
                        << "bee trail, colour " << colour << " frame base " << fb;
                }
            }
        }
        for (int32_t fb : GroupValues(FrameBaseGroup::Ember, q)) {
            for (int32_t column = 0; column < 6; ++column) {
                // Parity picks one of two sheets per colour while the base sets the cell size:
                // colour 3 with base 2 reads sheet 6 in cells of 3 pixels.
                ASSERT_TRUE(CellLit(StarSpriteSets::At(s.yashikira, fb % 2 + 2 * colour),
                                    Square(column * (fb + 1), 0, fb + 1)))
                    << "ember, colour " << colour << " frame base " << fb;
            }
        }
        for (int32_t row = 0; row < 6; ++row) {
            for (int32_t column = 0; column < 5; ++column) {
                // A cell here is one pixel, so each of the 30 pixels in the 5 by 6 block must be
                // lit.
                ASSERT_TRUE(CellLit(StarSpriteSets::At(s.kirakira, colour), Square(column, row, 1)))
                    << "glitter, colour " << colour;
            }
        }
    }
}

// Runs each parameterised test at four qualities. The sprite sets are shared through Loaded(), so
// this repeats the checks but not the loading.
INSTANTIATE_TEST_SUITE_P(Qualities, CellsByQuality, ::testing::Values(0, 1, 2, 3));

TEST(GeneratedStarSprites, BurstGlowHalvesBothShowAGlow) {
    const StarSpriteSets& s = Loaded().sets;
    for (size_t frame = 0; frame < s.kaihatsu.size(); ++frame) {
        const Surface* sheet = s.kaihatsu[frame].get();
        // Both halves are rectangles on the same sheet, stored under the same index as the sheet.
        // These checks are not fatal, so one run reports every bad glow.
        EXPECT_TRUE(CellLit(sheet, s.kaihatsuLeft[frame])) << "glow " << frame;
        EXPECT_TRUE(CellLit(sheet, s.kaihatsuRight[frame])) << "glow " << frame;
        EXPECT_EQ(s.kaihatsuLeft[frame].width(), s.kaihatsuRight[frame].width());
    }
}

}  // namespace
