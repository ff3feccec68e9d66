// Little-endian bytes written out field by field, for the tests that build a file by hand; with
// the vertex and fuse records of a set piece's graph block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace lumivar_test {

struct Bytes {
    std::vector<uint8_t> v;
    Bytes& u8(uint8_t b) {
        v.push_back(b);
        return *this;
    }
    Bytes& i32(int32_t x) {
        const auto u = static_cast<uint32_t>(x);
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    Bytes& i32s(std::initializer_list<int32_t> xs) {
        for (const int32_t x : xs) i32(x);
        return *this;
    }
    Bytes& raw(std::initializer_list<uint8_t> bytes) {
        v.insert(v.end(), bytes);
        return *this;
    }
    Bytes& ascii(std::string_view text) {
        v.insert(v.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& zeros(size_t n) {
        v.insert(v.end(), n, 0);
        return *this;
    }
    Bytes& append(const std::vector<uint8_t>& more) {
        v.insert(v.end(), more.begin(), more.end());
        return *this;
    }
    // A set-piece vertex record {x, y, time code (s, or -1 / -2), star index, check word 0}.
    Bytes& vertex(int32_t x, int32_t y, int32_t t, int32_t star = -1) {
        return i32s({x, y, t, star, 0});
    }
    // A set-piece fuse record {end 1, end 2, type}.
    Bytes& fuse(int32_t a, int32_t b, int32_t type) { return i32s({a, b, type}); }
};

}  // namespace lumivar_test
