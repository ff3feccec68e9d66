// The graph block of a small set piece as the main program writes it, shared by the model's
// set-piece tests and the simulation's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/Bytes.hpp"

namespace setpiece_test {

// Four vertices: 0 at (100, 100) lit at 0, 1 at (200, 100) joined to 0 by a fuse of type 2,
// 2 at (300, 300) that fire never reaches, 3 at (500, 100) lit at 5 s.
inline std::vector<uint8_t> SmallGraphBlock() {
    lumivar_test::Bytes b;
    b.ascii("shikake1").i32(4);
    b.i32s({100, 100, 0, 0, 0}).i32s({200, 100, -1, 0, 0});
    b.i32s({300, 300, -2, 0, 0}).i32s({500, 100, 5, 0, 0});
    b.i32(1).i32s({1, 0, 2}).ascii("prog");
    return b.v;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace setpiece_test
