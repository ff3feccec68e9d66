// The free-mode hub's pictures as the program finds them in "data\Bmp\Free\": the yard and, for
// each hotspot, a highlight of the hotspot's size that shows the same place of the yard, lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace {

using platform::gdi::Bitmap8;

struct Spot {
    const char* file;
    int left, top, right, bottom;  // hub client pixels, right and bottom exclusive
};

// The hotspots come in three sizes: four are 102 pixels wide, five are 103 and SikaIcon.bmp is
// 104, all 103 high. The highlight test compares a picture only with places of its own size.
constexpr std::array<Spot, 10> kSpots = {{
    {"WariIcon.bmp", 29, 36, 131, 139},
    {"PokaIcon.bmp", 136, 36, 238, 139},
    {"KataIcon.bmp", 243, 36, 345, 139},
    {"UtiIcon.bmp", 350, 36, 452, 139},
    {"StarIcon.bmp", 27, 201, 130, 304},
    {"ProIcon.bmp", 161, 201, 264, 304},
    {"Tama_H.bmp", 295, 201, 398, 304},
    {"Star_H.bmp", 402, 201, 505, 304},
    {"Pro_H.bmp", 509, 201, 612, 304},
    {"SikaIcon.bmp", 510, 36, 614, 139},
}};

std::filesystem::path PathOf(const std::string& windowsPath) {
    return platform::fs::Resolve(windowsPath, platform::fs::ProgramFolder());
}

// A failed load becomes an empty optional, which the tests assert on before they touch the
// picture.
std::optional<Bitmap8> Load(const std::string& windowsPath) {
    auto result = platform::gdi::LoadBmp8(PathOf(windowsPath));
    if (!result) return std::nullopt;
    return std::move(result.value);
}

// The bits per pixel the file's header declares.
int BitCount(const std::string& windowsPath) {
    // Reads the raw file, since the depth is a header field: a 14-byte file header, then 14 bytes
    // into the info header, gives offset 28, low byte first. A missing file or one under 30 bytes
    // yields 0, which fails the comparison with 8.
    const auto bytes = platform::fs::ReadFile(PathOf(windowsPath));
    if (!bytes || bytes->size() < 30) return 0;
    return (*bytes)[28] | ((*bytes)[29] << 8);
}

// Luminance of a picture's pixels inside the rectangle (picture coordinates).
std::vector<double> Luminance(const Bitmap8& b, int x0, int y0, int x1, int y1) {
    std::vector<double> out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Goes through the picture's own palette, so pictures are compared by the brightness
            // seen and not by entry numbers. The rectangle is not clipped; the caller keeps it
            // inside the picture.
            const auto c = b.palette[b.pixels[static_cast<size_t>(y) * b.width + x]];
            out.push_back(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
        }
    }
    return out;
}

// Needs at least one value, as an empty list would divide 0 by 0.
double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

// Pearson correlation, from -1 to 1. Subtracting the means and dividing by the spreads cancels an
// even brightening, so a place and its lit copy still score near 1. Both lists need the same
// length and pixel order. A completely flat picture gives 0 / 0, which is not a number and fails
// every greater-than check.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double ma = Mean(a), mb = Mean(b);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

const std::string kFolder = "data\\Bmp\\Free\\";

TEST(HubPictures, EveryPictureIsEightBitOfItsSizeInTheProgramPalette) {
    const auto real = Load("sys\\Real.pal");
    ASSERT_TRUE(real) << "sys\\Real.pal";
    struct Expected {
        std::string file;
        int width, height;
    };
    std::vector<Expected> expected{{"F_Base.bmp", 640, 410}};
    // The size follows from the exclusive edges: WariIcon.bmp is 131 - 29 = 102 by 139 - 36 = 103.
    for (const Spot& s : kSpots) expected.push_back({s.file, s.right - s.left, s.bottom - s.top});
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.file);
        const auto picture = Load(kFolder + e.file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(BitCount(kFolder + e.file), 8);
        EXPECT_EQ(picture->width, e.width);
        EXPECT_EQ(picture->height, e.height);
        EXPECT_EQ(picture->colours, 256);
        // Entries are compared as a whole table, so a single differing colour fails the picture.
        EXPECT_TRUE(picture->palette == real->palette);
    }
}

// Shown over its hotspot, a highlight must be that place of the yard (not another hotspot's),
// visibly brighter, with a warm border at its edge.
TEST(HubPictures, EachHighlightIsItsOwnPlaceOfTheYardLit) {
    const auto base = Load(kFolder + "F_Base.bmp");
    ASSERT_TRUE(base);
    ASSERT_EQ(base->width, 640);
    constexpr int kBorder = 10;  // pixels of the glowing edge left out of the comparison
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.file);
        const auto lit = Load(kFolder + s.file);
        ASSERT_TRUE(lit);
        const int w = s.right - s.left, h = s.bottom - s.top;
        ASSERT_EQ(lit->width, w);
        ASSERT_EQ(lit->height, h);

        // Counts differing palette entries at the same place of the yard. More than half must
        // differ, which a glowing edge alone can't reach: in a 102 × 103 picture the 10-pixel
        // border has 3700 pixels, while half is 5253.
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                changed += lit->pixels[static_cast<size_t>(y) * w + x] !=
                           base->pixels[static_cast<size_t>(s.top + y) * base->width + s.left + x];
        EXPECT_GT(changed, w * h / 2);

        // Both lists cover the same pixels in the same order, 82 × 83 of them for a 102 × 103
        // highlight, as Correlation requires.
        const auto inner = Luminance(*lit, kBorder, kBorder, w - kBorder, h - kBorder);
        const auto place = Luminance(*base, s.left + kBorder, s.top + kBorder, s.right - kBorder,
                                     s.bottom - kBorder);
        // The lit inside must average over 15 luminance levels brighter, so a glowing border with
        // an unlit middle fails.
        EXPECT_GT(Mean(inner), Mean(place) + 15);
        const double own = Correlation(inner, place);
        EXPECT_GT(own, 0.8);
        for (const Spot& other : kSpots) {
            // Skips the spot itself, which could never beat its own score, and places of another
            // size, whose pixels would not pair up. SikaIcon.bmp therefore has no rival and rests
            // on the 0.8 limit alone.
            if (&other == &s || other.right - other.left != w || other.bottom - other.top != h)
                continue;
            EXPECT_GT(own,
                      Correlation(inner, Luminance(*base, other.left + kBorder, other.top + kBorder,
                                                   other.right - kBorder, other.bottom - kBorder)))
                << "looks more like " << other.file;
        }

        double red = 0, blue = 0;
        int ring = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The smallest distance to the four edges picks the outer two pixels all round,
                // 10506 - 98 × 99 = 804 of them in a 102 × 103 picture.
                if (std::min({x, y, w - 1 - x, h - 1 - y}) >= 2) continue;
                const auto c = lit->palette[lit->pixels[static_cast<size_t>(y) * w + x]];
                red += c.r;
                blue += c.b;
                ++ring;
            }
        }
        EXPECT_GT(red / ring, 200);
        // Red alone would also accept a white border; the lead of 80 over blue makes it warm.
        // Averages of 230 red and 140 blue pass, 255 and 255 do not.
        EXPECT_GT(red / ring, blue / ring + 80);
    }
}

}  // namespace
