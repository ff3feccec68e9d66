// Shells built by hand for the bridge tests: stars with chosen gunpowder layers, layers with
// rings, placed stars pointing into the shell's star list.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/shells/Layer.hpp"
#include "model/shells/Slot.hpp"
#include "model/shells/SorbelStar.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/EachStar.hpp"
#include "model/stars/Star.hpp"

namespace bridgetest {

struct LayerSpec {
    int32_t colour;
    int32_t brightness = 5;
    int32_t blink = 0;
    int32_t burn = 5;
};

inline model::TStar MakeStar(int32_t id, model::TStarType kind, int32_t size,
                             std::initializer_list<LayerSpec> layers) {
    model::TStar star(id, kind, "star" + std::to_string(id));
    star.size = size;
    for (const LayerSpec& l : layers) {
        model::TKayakuWork w = model::TKayakuWork::Create(l.colour >= 6 ? 1 : 0, l.colour);
        w.brightness = l.brightness;
        w.blink = l.blink;
        w.burn = l.burn;
        star.layers.push_back(w);
    }
    return star;
}

// Appends a star-list entry of `count` copies of the star; its index.
inline size_t AddEntry(model::TSorbelTama& shell, const model::TStar& star, int32_t count) {
    shell.stars.push_back(std::make_unique<model::TEachStar>(star, count));
    return shell.stars.size() - 1;
}

// Appends a layer of the radius; its index (layers stay in the order given).
inline size_t AddLayer(model::TSorbelTama& shell, int32_t radius) {
    auto layer = std::make_unique<model::TLayer>();
    layer->radius = radius;
    shell.layers.push_back(std::move(layer));
    return shell.layers.size() - 1;
}

// Appends a ring of the height to the layer; the ring.
inline model::TSlot& AddRing(model::TSorbelTama& shell, size_t layer, int32_t height) {
    auto ring = std::make_unique<model::TSlot>(shell.layers[layer]->radius, 0, 0, height);
    shell.layers[layer]->rings.push_back(std::move(ring));
    return *shell.layers[layer]->rings.back();
}

// Places the star of star-list entry `entry` on the ring at the editor point.
inline void Place(model::TSorbelTama& shell, model::TSlot& ring, size_t entry, int32_t x,
                  int32_t y) {
    ring.stars.push_back(std::make_unique<model::TSorbelStar>(
        shell.stars[entry]->star, model::TSorbelStar::kFixed, model::TPoint{x, y}));
}

}  // namespace bridgetest
