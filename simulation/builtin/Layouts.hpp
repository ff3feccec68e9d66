// How the built-in shells lay out their stars: rings on a sphere, jittered spheres, flat rings,
// clusters, random balls and outlines. Angles in 256ths of a turn, sines and cosines from the
// 1024-scaled table, every division truncating toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/RandomSource.hpp"
#include "model/records/ShowRecords.hpp"
#include "simulation/builtin/ShapeTables.hpp"

namespace simulation::builtin {

inline constexpr int32_t kNoPattern = -1;

// Placements of one star box (shell body or sub-star set) with the spark-pattern slot of each.
struct PlacementList {
    std::vector<Sorbelhoshi> placements;
    std::vector<int32_t> patterns;

    void Add(int32_t x, int32_t y, int32_t z, int32_t distance, Hoshibako* box, int32_t pattern);
    [[nodiscard]] int32_t size() const { return static_cast<int32_t>(placements.size()); }
    // Points `body` at the lists (which must not grow afterwards).
    void AttachTo(Hoshibako& body, int32_t patternCount);
};

// Ring i of n at θ = i × 128 / n holds max(1, n × sin θ / 1024) stars at φ = k × 256 / count.
// `keepRing` (may be empty) says which rings to lay.
void RingSphere(PlacementList& list, int32_t rings, int32_t radius, Hoshibako* box,
                int32_t pattern = kNoPattern, std::span<const bool> keepRing = {});
// Rings of radius `speed` with θ, φ and the radius jittered by one draw each per star.
void JitterSphere(PlacementList& list, int32_t rings, int32_t speed, Hoshibako* box,
                  engine::RandomSource& random);
// `count` stars on the horizontal circle of radius r.
void FlatRing(PlacementList& list, int32_t count, int32_t radius, Hoshibako* box);
// `count` stars at the centre, distance 1.
void CentreCluster(PlacementList& list, int32_t count, Hoshibako* box);

// A ball of `count` stars at random directions; the first takes box 0 of `boxes`, the others a
// random one of the three; box 0 carries pattern 0, the others none.
void RandomBall(PlacementList& list, int32_t count, int32_t radius,
                const std::array<Hoshibako*, 3>& boxes, engine::RandomSource& random);
// One star per outline point at (x × scale / 50, ±y × scale / 50, 0), distance `distance`.
void Shape(PlacementList& list, std::span<const ShapePoint> points, int32_t scale, bool flipY,
           int32_t distance, Hoshibako* box);

}  // namespace simulation::builtin
