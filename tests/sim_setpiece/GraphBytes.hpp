// Set-piece graph files as the main program writes them, built field by field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace setpiece_test {

struct GraphBytes {
    std::vector<uint8_t> v;
    GraphBytes& ascii(std::string_view s) {
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    GraphBytes& i32(int32_t x) {
        const auto u = static_cast<uint32_t>(x);
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    GraphBytes& i32s(std::initializer_list<int32_t> xs) {
        for (const int32_t x : xs) i32(x);
        return *this;
    }
    // A vertex record {x, y, time code (s, or -1 / -2), star index, check word 0}.
    GraphBytes& vertex(int32_t x, int32_t y, int32_t t, int32_t star = -1) {
        return i32s({x, y, t, star, 0});
    }
    // A fuse record {end 1, end 2, type}.
    GraphBytes& fuse(int32_t a, int32_t b, int32_t type) { return i32s({a, b, type}); }
};

// The graph block of a small set piece: four vertices, one fuse of type 2 from vertex 1 to 0.
inline std::vector<uint8_t> SmallGraphBlock() {
    GraphBytes b;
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
