// Pixel sizes of shells and of the stars inside them: shell radius and rects by shell type and
// size, star rects inside a shell and on their own, the star sizes a shell accepts, and the
// thumbnail edge. Shell types: 0 round (割物), 1 pokamono, 2 shaped (型物), 3 throw-out (打出物).
#pragma once

#include <bitset>
#include <cstdint>

#include "model/common/Geometry.hpp"

namespace model {

class TStar;

// The radius inside which stars may lie; 0 for shapes without geometry.
[[nodiscard]] int32_t TamaRadius(int32_t type, int32_t size);
// The rect the shell picture covers around the centre.
[[nodiscard]] TRect TamaDrawRect(int32_t type, int32_t size);
// The placement rect around the centre.
[[nodiscard]] TRect TamaRect(int32_t type, int32_t size);

// The shell size the set piece measures its stars in: the workshop carries every star, from its
// grid or from the star warehouse, at its size in a shell of this size (the enlarged size would
// cover most of the grid), and draws a placed one from the same rect.
inline constexpr int32_t kSetPieceCarryShellSize = 8;

// The star's drawing rect inside a shell of `shellSize`; side 1 asks for the side view (only
// 小割 differs); enlarged is the star workshop's large view. Empty for a null star or an unlisted
// combination.
[[nodiscard]] TRect StarRectInTama(int32_t shellSize, const TStar* star, int32_t side,
                                   bool enlarged);
[[nodiscard]] TRect StarRectInTama(int32_t shellSize, int32_t starKind, int32_t starSize,
                                   int32_t side, bool enlarged);
// The star's rect at its own size (warehouse and stock views).
[[nodiscard]] TRect StarRect(const TStar* star);
[[nodiscard]] TRect StarRect(int32_t starKind, int32_t starSize);

// The star sizes (bits 0-55) a shell of `shellSize` accepts for a star kind.
using SizeSet = std::bitset<56>;
[[nodiscard]] SizeSet StarSizesFor(int32_t starKind, int32_t shellSize);

// Edge of a shell's square thumbnail.
[[nodiscard]] int32_t ThumbnailSize(int32_t shellSize);

}  // namespace model
