// Launch positions and speeds of the built-in shows, the key-launch show and the letter grid.
// Positions in scene units (× 100 when used), speeds upward in 1/100 scene unit per frame.
#pragma once

#include <array>
#include <cstdint>

namespace simulation::launch_tables {

// Built-in shows: launch x and upward speed, taken in turn.
inline constexpr std::array<int32_t, 5> LaunchXCycle{0, 700, -700, 1400, -1400};
inline constexpr std::array<int32_t, 5> LaunchSpeedCycle{9400, 8400, 8400, 7400, 7400};

// Key-launch mode: percent of the launch speed by size class 0-12.
inline constexpr std::array<int32_t, 13> KeyModeSpeedPercent{65,  70,  75,  80,  85,  90, 95,
                                                             100, 110, 120, 130, 140, 130};

// Letter grid: x by column 0-7 and upward speed by row 0-1.
inline constexpr std::array<int32_t, 8> LetterColumns{-1930, -1390, -810, -270,
                                                      270,   810,   1390, 1930};
inline constexpr std::array<int32_t, 2> LetterRowSpeeds{8200, 6600};

// Mortar tilt of a tube shell by its angle 0-4, in 256ths of a turn about the third axis.
inline constexpr std::array<int32_t, 5> TubeTilt{32, 21, 0, 235, 224};

}  // namespace simulation::launch_tables
