/*
 * Turns ring counts, radii and outline points into star placements for one star box. Every layout
 * function appends to the list it is given, so layouts can be stacked, and AttachTo then exposes
 * the finished arrays to the box. Random layouts draw from the caller's source, so the order of
 * their draws decides the result.
 */
#include "simulation/builtin/Layouts.hpp"

#include <array>

#include "engine/math/SineTable.hpp"

namespace simulation::builtin {

using engine::Cos;
using engine::Sin;

void PlacementList::Add(int32_t x, int32_t y, int32_t z, int32_t distance, Hoshibako* box,
                        int32_t pattern) {
    Sorbelhoshi p;
    p.position = {x, y, z};
    p.distance = distance;
    p.pHoshibako = box;
    placements.push_back(p);
    patterns.push_back(pattern);
}

// Lends the box raw pointers into both vectors, so this list must outlive the box's use of them.
// Index i means the same star in both arrays because Add pushes to both. An empty list gives null
// pointers and count 0.
void PlacementList::AttachTo(Hoshibako& body, int32_t patternCount) {
    body.numberHoshi = size();
    body.pSorbelhoshi = placements.empty() ? nullptr : placements.data();
    body.HikiNo = patterns.empty() ? nullptr : patterns.data();
    body.numberHiki = patternCount;
}

namespace {

// The point at ring angle θ and turn φ on the sphere of radius r: x along the ring axis.
void AddSpherePoint(PlacementList& list, int32_t theta, int32_t phi, int32_t r, Hoshibako* box,
                    int32_t pattern) {
    // Multiplying before dividing keeps the precision; the product fits 32 bits for radii below
    // 2,097,152.
    const int32_t across = r * Sin(theta) / 1024;
    list.Add(r * Cos(theta) / 1024, across * Cos(phi) / 1024, across * Sin(phi) / 1024, r, box,
             pattern);
}

// The same with the ring axis vertical (y).
void AddUprightPoint(PlacementList& list, int32_t theta, int32_t phi, int32_t r, Hoshibako* box,
                     int32_t pattern) {
    const int32_t across = r * Sin(theta) / 1024;
    list.Add(across * Cos(phi) / 1024, r * Cos(theta) / 1024, across * Sin(phi) / 1024, r, box,
             pattern);
}

// With 10 rings, θ 64 gives 10 stars and θ 12 gives 10 × 297 / 1024 = 2. At θ 0 the sine is 0, and
// the minimum of 1 leaves a single star at the pole.
int32_t RingCount(int32_t rings, int32_t theta) {
    const int32_t count = rings * Sin(theta) / 1024;
    return count < 1 ? 1 : count;
}

// An angle moved by a jitter step: below 0 becomes 255, above 255 becomes 0.
int32_t WrapJittered(int32_t angle) {
    if (angle < 0) return 255;
    if (angle > 255) return 0;
    return angle;
}

}  // namespace

void RingSphere(PlacementList& list, int32_t rings, int32_t radius, Hoshibako* box, int32_t pattern,
                std::span<const bool> keepRing) {
    for (int32_t i = 0; i < rings; ++i) {
        const int32_t theta = i * 128 / rings;
        const int32_t count = RingCount(rings, theta);
        // Rings past the end of `keepRing` are laid, so an empty span keeps them all.
        if (static_cast<size_t>(i) < keepRing.size() && !keepRing[static_cast<size_t>(i)]) {
            continue;
        }
        for (int32_t k = 0; k < count; ++k) {
            AddSpherePoint(list, theta, k * 256 / count, radius, box, pattern);
        }
    }
}

void JitterSphere(PlacementList& list, int32_t rings, int32_t speed, Hoshibako* box,
                  engine::RandomSource& random) {
    for (int32_t i = 0; i < rings; ++i) {
        const int32_t theta = i * 128 / rings;
        const int32_t count = RingCount(rings, theta);
        for (int32_t k = 0; k < count; ++k) {
            // Separate statements fix the draw order as θ, φ, radius; inside one call's arguments
            // it would be unspecified.
            const int32_t t = WrapJittered(theta + (random.Rand() % 5 - 2));
            const int32_t phi = WrapJittered(k * 256 / count + (random.Rand() % 5 - 2));
            // Speed 2000 gives radii from 1900 to 2098 for non-negative draws.
            const int32_t r = speed + speed * (random.Rand() % 100 - 50) / 1000;
            AddSpherePoint(list, t, phi, r, box, kNoPattern);
        }
    }
}

void FlatRing(PlacementList& list, int32_t count, int32_t radius, Hoshibako* box) {
    // A quarter turn from the vertical axis, which puts the ring at height 0 with its full radius.
    constexpr int32_t kTheta = 64;
    for (int32_t k = 0; k < count; ++k) {
        AddUprightPoint(list, kTheta, k * 256 / count, radius, box, kNoPattern);
    }
}

void CentreCluster(PlacementList& list, int32_t count, Hoshibako* box) {
    for (int32_t k = 0; k < count; ++k) list.Add(0, 0, 0, 1, box, kNoPattern);
}

void RandomBall(PlacementList& list, int32_t count, int32_t radius,
                const std::array<Hoshibako*, 3>& boxes, engine::RandomSource& random) {
    for (int32_t k = 0; k < count; ++k) {
        // The first star skips this draw, so it uses three draws and each later star four.
        const int32_t choice = k == 0 ? 0 : random.Rand() % 3;
        (void)random.Rand();  // drawn with every choice, not otherwise used
        const int32_t theta = random.Rand() % 256;
        const int32_t phi = random.Rand() % 256;
        AddUprightPoint(list, theta, phi, radius, boxes[static_cast<size_t>(choice)],
                        choice == 0 ? 0 : kNoPattern);
    }
}

void Shape(PlacementList& list, std::span<const ShapePoint> points, int32_t scale, bool flipY,
           int32_t distance, Hoshibako* box) {
    for (const ShapePoint& p : points) {
        const int32_t y = flipY ? -p.y : p.y;
        // At scale 2000, x = 25 lands at 1000.
        list.Add(p.x * scale / 50, y * scale / 50, 0, distance, box, kNoPattern);
    }
}

}  // namespace simulation::builtin
