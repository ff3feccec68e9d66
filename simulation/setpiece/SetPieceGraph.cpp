/*
 * Reads a set piece's graph of vertices and fuses from its file and makes it ready to burn. Load
 * fetches the bytes and hands them to Parse, which checks the tag, then reads the counted vertices
 * and after them the counted fuses, whose ends are indices into the vertices. Both clear the graph
 * first, and a rejected file leaves it empty, so there is either a whole graph or none. Rearm
 * returns a loaded graph to its unburnt state without reading the file again.
 */
#include "simulation/setpiece/SetPieceGraph.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/Fs.hpp"

namespace simulation {

namespace {

constexpr std::string_view kVersionTag = "shikake1";
// This size and the next must match the fields Parse reads for each record, because Count uses
// them to decide whether all records are present.
constexpr size_t kVertexBytes = 20;  // x, y, time code, star index, check word
constexpr size_t kFuseBytes = 12;    // end 1, end 2, fuse type
// Vertex coordinates a file may hold, pixels; the editor's plane is 640 x 480.
constexpr int32_t kCoordinateLimit = 1 << 15;

// Little-endian fields of a byte block, each checked against the bytes that remain.
class FieldReader {
  public:
    explicit FieldReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // Cannot wrap below zero: at_ moves only after a check that enough bytes are left.
    [[nodiscard]] size_t remaining() const { return bytes_.size() - at_; }
    // Moves past the tag only if all of it matches; otherwise the position stays where it was.
    [[nodiscard]] bool Tag(std::string_view tag) {
        if (remaining() < tag.size()) return false;
        for (size_t i = 0; i < tag.size(); ++i) {
            if (bytes_[at_ + i] != static_cast<uint8_t>(tag[i])) return false;
        }
        at_ += tag.size();
        return true;
    }
    // Built up byte by byte, so the machine's byte order and alignment do not matter. On failure
    // neither value nor the position changes.
    [[nodiscard]] bool I32(int32_t& value) {
        if (remaining() < 4) return false;
        const uint32_t u = static_cast<uint32_t>(bytes_[at_]) |
                           (static_cast<uint32_t>(bytes_[at_ + 1]) << 8) |
                           (static_cast<uint32_t>(bytes_[at_ + 2]) << 16) |
                           (static_cast<uint32_t>(bytes_[at_ + 3]) << 24);
        value = static_cast<int32_t>(u);
        at_ += 4;
        return true;
    }
    // A record count: not negative and its records fit in what remains.
    [[nodiscard]] bool Count(int32_t& n, size_t recordBytes) {
        // Dividing the remaining bytes avoids a product that could overflow: 50 bytes left hold at
        // most 2 records of 20. The order matters, since remaining() has to be taken after I32 has
        // consumed the count itself.
        return I32(n) && n >= 0 && static_cast<size_t>(n) <= remaining() / recordBytes;
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

// A code from 0 upwards counts in hundreds: code 25 with an offset of 30 gives 2530. The sum is
// held between 0 and the int32_t maximum, so a negative offset cannot turn a timed vertex into one
// of the negative codes.
int32_t IgnitionTime(int32_t code, int32_t timeOffset) {
    if (code == kLitByFuse) return kLitByFuse;
    if (code < 0) return kNeverLit;  // -2, and any other code no editor writes
    const int64_t t = static_cast<int64_t>(code) * 100 + timeOffset;
    if (t > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return t < 0 ? 0 : static_cast<int32_t>(t);
}

int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Null when the body or its star list is absent or the index lies outside the list, so a vertex
// can be without a star.
Hoshibako* PlacedStar(Hoshibako* body, int32_t index) {
    if (body == nullptr || body->pSorbelhoshi == nullptr) return nullptr;
    if (index < 0 || index >= body->numberHoshi) return nullptr;
    return body->pSorbelhoshi[index].pHoshibako;
}

void SetPieceGraph::Clear() {
    vertices_.clear();
    fuses_.clear();
}

// Resets only what burning changes; ignition times, stars and fuse lengths stay as Parse set them.
void SetPieceGraph::Rearm() {
    // A vertex that fire never reaches stays done, or the set piece would never finish.
    for (SetPieceVertex& v : vertices_) v.done = v.ignitionTime == kNeverLit;
    for (SetPieceFuse& f : fuses_) {
        f.state = FuseState::Idle;
        f.progress = 0;
    }
}

// The vertices take their stars from placement.body without copying the boxes, so that tree has to
// live as long as the graph uses them.
GraphLoad SetPieceGraph::Parse(std::span<const uint8_t> bytes, const GraphPlacement& placement) {
    Clear();
    FieldReader in(bytes);
    if (!in.Tag(kVersionTag)) return GraphLoad::Empty;
    int32_t n = 0;
    if (!in.Count(n, kVertexBytes)) return GraphLoad::Empty;
    vertices_.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Count has already confirmed that all n records are there, so the reads below cannot run
        // short and their result is ignored.
        int32_t x = 0, y = 0, t = 0, star = 0, check = 0;
        (void)(in.I32(x) && in.I32(y) && in.I32(t) && in.I32(star) && in.I32(check));
        // Zero is the only check word accepted. It is tested before the coordinates, so a record
        // that fails both tests is reported as WrongVersion.
        if (check != 0) {
            Clear();
            return GraphLoad::WrongVersion;
        }
        // Widened first, because the absolute value of the smallest int32_t does not fit in 32
        // bits. The limit applies to the file's own values, before the placement offset.
        if (std::abs(static_cast<int64_t>(x)) > kCoordinateLimit ||
            std::abs(static_cast<int64_t>(y)) > kCoordinateLimit) {
            Clear();
            return GraphLoad::Empty;
        }
        SetPieceVertex& v = vertices_.emplace_back();
        v.x = Clamped(static_cast<int64_t>(x) + placement.xOffset);
        v.y = Clamped(static_cast<int64_t>(y) + placement.yOffset);
        v.ignitionTime = IgnitionTime(t, placement.timeOffset);
        v.star = PlacedStar(placement.body, star);
        v.done = v.ignitionTime == kNeverLit;
    }
    int32_t m = 0;
    if (!in.Count(m, kFuseBytes)) {
        Clear();
        return GraphLoad::Empty;
    }
    fuses_.reserve(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        int32_t a = 0, b = 0, type = 0;
        (void)(in.I32(a) && in.I32(b) && in.I32(type));
        // Ends and type are used as indices just below, so they are checked here; types count from
        // 1, while the speed table starts at 0.
        if (a < 0 || a >= n || b < 0 || b >= n || type < 1 ||
            type > static_cast<int32_t>(FuseTypeSpeeds.size())) {
            Clear();
            return GraphLoad::Empty;
        }
        SetPieceFuse& f = fuses_.emplace_back();
        f.end1 = a;
        f.end2 = b;
        const SetPieceVertex& va = vertices_[static_cast<size_t>(a)];
        const SetPieceVertex& vb = vertices_[static_cast<size_t>(b)];
        // The coordinate limit and the shared offset keep the ends at most 65536 apart on each
        // axis. The squares can therefore exceed 32 bits but stay well within 64.
        const int64_t dx = std::abs(static_cast<int64_t>(vb.x) - va.x);
        const int64_t dy = std::abs(static_cast<int64_t>(vb.y) - va.y);
        f.dx = Clamped(dx);
        f.dy = Clamped(dy);
        // The straight distance with its fraction dropped: dx 30 and dy 40 give 50.
        f.length = Clamped(static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
        f.speed = FuseTypeSpeeds[static_cast<size_t>(type - 1)];
        vertices_[static_cast<size_t>(a)].fuses.push_back(i);
        // A fuse that starts and ends at the same vertex is listed there once, not twice.
        if (b != a) vertices_[static_cast<size_t>(b)].fuses.push_back(i);
    }
    return GraphLoad::Loaded;
}

GraphLoad SetPieceGraph::Load(int32_t n, const GraphPlacement& placement) {
    // Needed although Parse clears too: a file that cannot be read returns before Parse and would
    // leave the previous graph in place.
    Clear();
    const std::string name = "data\\shikake" + std::to_string(n) + ".tmp";
    const auto bytes = platform::fs::ReadFile(platform::fs::Resolve(name));
    if (!bytes) return GraphLoad::Empty;
    return Parse(*bytes, placement);
}

}  // namespace simulation
