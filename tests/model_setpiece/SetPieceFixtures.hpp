// A small set piece for the set-piece tests; its graph block is SmallGraphBlock.
#pragma once

#include <cstdint>
#include <memory>

#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/stars/KayakuWork.hpp"
#include "model/stars/Star.hpp"
#include "tests/support/SetPieceGraph.hpp"

namespace setpiece {

using Bytes = lumivar_test::Bytes;
using setpiece_test::SmallGraphBlock;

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

}  // namespace setpiece
