// A small set piece and little-endian byte building for the set-piece tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/stars/KayakuWork.hpp"
#include "model/stars/Star.hpp"

namespace setpiece {

struct Bytes {
    std::vector<uint8_t> v;
    Bytes& u8(uint8_t b) {
        v.push_back(b);
        return *this;
    }
    Bytes& i32(int32_t x) {
        for (int i = 0; i < 4; ++i) {
            v.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
        }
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
};

inline std::unique_ptr<model::TStar> Kake(int32_t id, const char* name) {
    auto star = std::make_unique<model::TStar>(id, model::TStarType::STAR_KAKEBOSHI, name);
    star->SetSize(5);
    star->layers.push_back(model::TKayakuWork::Create(0, 1));
    return star;
}

// "滝": a used-up star entry (dropped when saved) and a 掛星 counted 4 times, on four vertices:
// 0 at (100, 100) lit at 0, 1 at (200, 100) joined to 0 by a medium fuse, 2 at (300, 300) that
// fire never reaches, 3 at (500, 100) lit at 150 (5 s).
inline std::unique_ptr<model::TShikakeSorbel> SmallSetPiece() {
    auto piece = std::make_unique<model::TShikakeSorbel>();
    piece->name = "滝";
    piece->stars.push_back(std::make_unique<model::TEachStar>(*Kake(299, "空星"), 0));
    piece->stars.push_back(std::make_unique<model::TEachStar>(*Kake(300, "赤星"), 4));
    const auto star = piece->stars[1]->star;
    model::TShikakeData& g = piece->Graph();
    (void)g.AddVertex(-1, 100, 100, 2);
    (void)g.AddVertex(0, 200, 100, 2);
    (void)g.AddVertex(-1, 300, 300, 2);
    (void)g.AddVertex(-1, 500, 100, 2);
    g.SetChakkaten(3, 150);
    for (model::TVertexNo v = 0; v < 4; ++v) g.SetVertexStar(v, star);
    return piece;
}

// The fuse-graph block of SmallSetPiece.
inline std::vector<uint8_t> SmallGraphBlock() {
    Bytes b;
    b.ascii("shikake1").i32(4);
    b.i32s({100, 100, 0, 0, 0}).i32s({200, 100, -1, 0, 0});
    b.i32s({300, 300, -2, 0, 0}).i32s({500, 100, 5, 0, 0});
    b.i32(1).i32s({1, 0, 2}).ascii("prog");
    return b.v;
}

}  // namespace setpiece
