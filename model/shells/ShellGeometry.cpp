/*
 * Answers pixel sizes from fixed tables, with no state and nothing scaled at run time. Shell rects
 * lie around the origin, while star rects start at (0, 0), so callers can read right and bottom as
 * width and height. A star lookup picks a family by kind, then, inside a shell, a table by shell
 * size, then an entry by star size. An unlisted combination comes out as an empty rect, which
 * callers take as having no size there. StarSizesFor lists the sizes the in-shell tables cover.
 */
#include "model/shells/ShellGeometry.hpp"

#include <initializer_list>
#include <utility>

#include "model/stars/Star.hpp"
#include "model/stars/StarType.hpp"

namespace model {
namespace {

// Takes half the edge: Square(54) is 108 pixels wide.
TRect Square(int32_t half) { return {-half, -half, half, half}; }
TRect Size(int32_t w, int32_t h) { return {0, 0, w, h}; }
TRect Size(int32_t n) { return {0, 0, n, n}; }

bool IsRoundFamily(int32_t type) { return type >= 0 && type <= 2; }

// Looks a size up in a table of (size, edge) pairs; 0 when missing.
int32_t Lookup(std::initializer_list<std::pair<int32_t, int32_t>> table, int32_t size) {
    for (const auto& [s, edge] : table) {
        if (s == size) return edge;
    }
    return 0;
}

TRect SquareOrEmpty(int32_t edge) { return edge > 0 ? Size(edge) : TRect{}; }

}  // namespace

// Unlike the two rect functions, this has no fallback for a round shell of an unlisted size: size
// 7 gives radius 0, while TamaRect gives it the 145 of size 8.
int32_t TamaRadius(int32_t type, int32_t size) {
    if (IsRoundFamily(type)) {
        if (size == 3) return 54;
        if (size == 5) return 91;
        if (size == 8) return 145;
        if (size >= 10 && size <= 50) return 181;
        return 0;
    }
    if (type == 3) return Lookup({{5, 120}, {8, 190}, {10, 240}}, size);
    return 0;
}

TRect TamaDrawRect(int32_t type, int32_t size) {
    if (IsRoundFamily(type)) {
        if (size == 3) return Square(58);
        if (size == 5) return Square(97);
        if (size >= 10 && size <= 50) return Square(195);
        return Square(156);  // 8 and every other size
    }
    if (type == 3) {
        // The throw-out shell's picture reaches further below its centre than above it.
        if (size == 5) return {-70, -166, 70, 184};
        if (size == 8) return {-114, -171, 112, 184};
        if (size == 10) return {-142, -174, 140, 184};
    }
    return {};
}

// For the listed round sizes half the edge equals TamaRadius. Throw-out shells keep the height 314
// at all three sizes and only their width grows.
TRect TamaRect(int32_t type, int32_t size) {
    if (IsRoundFamily(type)) {
        if (size == 3) return Square(54);
        if (size == 5) return Square(91);
        if (size >= 10 && size <= 50) return Square(181);
        return Square(145);
    }
    if (type == 3) {
        if (size == 5) return {-62, -157, 62, 157};
        if (size == 8) return {-99, -157, 99, 157};
        if (size == 10) return {-124, -157, 124, 157};
    }
    return {};
}

TRect StarRectInTama(int32_t shellSize, int32_t kind, int32_t starSize, int32_t side,
                     bool enlarged) {
    // The enlarged view ignores both sizes, so even a star the shell does not accept gets a rect.
    if (enlarged) {
        if (IsKakeboshi(kind)) return Size(240);
        if (StarTypeOf(kind) == TStarType::STAR_KOWARI) return Size(302, 330);
        return Size(300);
    }
    // The limit of 15 serves this family alone: in a size-15 shell a size-5 kakeboshi measures 22,
    // while a STAR_KOWARI of size 5 gets an empty rect.
    const bool small = shellSize >= 3 && shellSize <= 15;
    if (IsKakeboshi(kind)) {
        if (small) {
            return SquareOrEmpty(Lookup(
                {{3, 13}, {4, 18}, {5, 22}, {6, 27}, {7, 31}, {8, 36}, {9, 40}, {10, 45}, {15, 67}},
                starSize));
        }
        // Larger shells are drawn at a smaller scale: a size-30 star is 135 wide in StarRect, 45
        // here and 27 in a size-50 shell, a third and a fifth.
        if (shellSize == 30) {
            return SquareOrEmpty(
                Lookup({{15, 22}, {20, 30}, {30, 45}, {40, 60}, {50, 75}}, starSize));
        }
        if (shellSize == 50) return SquareOrEmpty(Lookup({{30, 27}, {40, 36}, {50, 45}}, starSize));
        return {};
    }
    // Lance edges do not depend on the shell size.
    if (IsLance(kind)) return SquareOrEmpty(Lookup({{3, 12}, {10, 18}, {30, 24}}, starSize));
    const bool upTo10 = shellSize >= 3 && shellSize <= 10;
    if (StarTypeOf(kind) == TStarType::STAR_KOWARI) {
        if (upTo10) {
            if (side == 1) {
                if (starSize == 5) return Size(38, 45);
                if (starSize == 8) return Size(64, 76);
                if (starSize == 10) return Size(80, 96);
                return {};
            }
            if (starSize == 5) return Size(35, 38);
            if (starSize == 8) return Size(58, 63);
            if (starSize == 10) return Size(72, 79);
            return {};
        }
        // Only the star matching the shell's size is listed, and it takes the same pixels as a
        // size-10 star in a small shell.
        if ((shellSize == 30 && starSize == 30) || (shellSize == 50 && starSize == 50)) {
            return side == 1 ? Size(80, 96) : Size(72, 79);
        }
        return {};
    }
    // Kinds 0, 3 and 5 to 10 (and anything else) share one table.
    if (upTo10) return SquareOrEmpty(Lookup({{5, 36}, {8, 58}, {10, 72}}, starSize));
    if ((shellSize == 30 && starSize == 30) || (shellSize == 50 && starSize == 50)) return Size(72);
    return {};
}

TRect StarRectInTama(int32_t shellSize, const TStar* star, int32_t side, bool enlarged) {
    if (!star) return {};
    return StarRectInTama(shellSize, star->KindValue(), star->size, side, enlarged);
}

TRect StarRect(int32_t kind, int32_t size) {
    if (IsKakeboshi(kind)) {
        return SquareOrEmpty(Lookup({{3, 13},
                                     {4, 18},
                                     {5, 22},
                                     {6, 27},
                                     {7, 31},
                                     {8, 36},
                                     {9, 40},
                                     {10, 45},
                                     {15, 67},
                                     {20, 90},
                                     {30, 135},
                                     {40, 180},
                                     {50, 225}},
                                    size));
    }
    if (StarTypeOf(kind) == TStarType::STAR_KOWARI) {
        switch (size) {
            case 5:
                return Size(35, 38);
            case 8:
                return Size(58, 63);
            case 10:
                return Size(72, 79);
            case 30:
                return Size(144, 158);
            case 50:
                return Size(216, 237);
            default:
                return {};
        }
    }
    if (IsLance(kind)) return SquareOrEmpty(Lookup({{3, 36}, {10, 42}, {30, 48}}, size));
    return SquareOrEmpty(Lookup({{5, 36}, {8, 58}, {10, 72}, {30, 144}, {50, 216}}, size));
}

TRect StarRect(const TStar* star) {
    if (!star) return {};
    return StarRect(star->KindValue(), star->size);
}

// The sets match the entries of StarRectInTama; a size added here without one there would be
// accepted and then measure as empty. A shell size outside the branches leaves the set empty,
// except for lances, which ignore it.
SizeSet StarSizesFor(int32_t kind, int32_t shellSize) {
    SizeSet set;
    // The size itself is the bit number, so it must stay below 56, from where bitset::set would
    // throw.
    auto add = [&set](std::initializer_list<int32_t> sizes) {
        for (const int32_t s : sizes) set.set(static_cast<size_t>(s));
    };
    const bool upTo10 = shellSize >= 3 && shellSize <= 10;
    if (IsKakeboshi(kind)) {
        if (upTo10)
            add({3, 4, 5, 6, 7, 8, 9, 10, 15});
        else if (shellSize == 30)
            add({15, 20, 30, 40, 50});
        else if (shellSize == 50)
            add({30, 40, 50});
    } else if (StarTypeOf(kind) >= TStarType::STAR_UCHIBOSHI &&
               StarTypeOf(kind) <= TStarType::STAR_YORAKU) {
        if (upTo10)
            add({5, 8, 10});
        else if (shellSize == 30)
            add({30});
        else if (shellSize == 50)
            add({50});
    } else if (IsLance(kind)) {
        add({3, 10, 30});
    }
    return set;
}

int32_t ThumbnailSize(int32_t shellSize) {
    switch (shellSize) {
        case 3:
            return 46;
        case 5:
            return 54;
        case 10:
            return 70;
        case 30:
            return 75;
        case 50:
            return 80;
        // Size 8 lands here together with every unlisted size.
        default:
            return 62;
    }
}

}  // namespace model
