/*
 * Edits the fuse graph and works out when fire reaches each vertex. A vertex added to an existing
 * one gets its fire time at once from that neighbour, while linking, moving and deleting leave the
 * times stale until SetAllFireTime spreads them again from the ignition points. kNoFireTime is
 * larger than any valid time, so an unreached vertex gives way to the first real time in a
 * comparison.
 */
#include "model/setpiece/ShikakeData.hpp"

#include <algorithm>
#include <deque>

namespace model {
namespace {

// A sum of times, kNoFireTime once it passes the last valid time.
TFireTime AddTimes(TFireTime a, TFireTime b) {
    // The last valid sum is 1048559; from 1048560 on the result is kNoFireTime, so no sum can pass
    // the marker.
    const int64_t sum = int64_t{a} + b;
    return sum > kLastFireTime ? kNoFireTime : static_cast<TFireTime>(sum);
}

}  // namespace

TVertexNo TShikakeData::AddVertex(TVertexNo OldVertex, int32_t X, int32_t Y, int32_t SideType) {
    // Read before the vertex is added, because afterwards the count is at least 1.
    const bool first = VertexCount() == 0;
    const TVertexNo v = AddVertexAt(X, Y);
    TVertexInfo& info = Vertex(v);
    info.ignitionTime = kNoFireTime;
    info.fireTime = kNoFireTime;
    if (OldVertex == -1 || !HasVertex(OldVertex)) {
        info.predecessor = kNoFireTime;
        // The first vertex is lit at 0; it has no predecessor until the fire times are
        // worked out again (SetAllFireTime makes every ignition point its own).
        if (first && OldVertex == -1) {
            info.ignitionTime = 0;
            info.fireTime = 0;
            modified_ = false;
        }
        return v;
    }
    (void)addSide(OldVertex, v);
    // Must come before the fire time is worked out: a new side has type -1, for which SideFireTime
    // gives no time.
    Side(SideCount() - 1).type = SideType;
    TVertexInfo& added = Vertex(v);
    added.predecessor = OldVertex;
    // A side 66 long of type 2 burns 66 / 22 = 3 ticks, so an OldVertex reached at 10 gives 13. If
    // OldVertex has no fire time, the sum passes kLastFireTime and the new vertex has none either.
    const TFireTime along = SideFireTime(v, OldVertex);
    added.fireTime =
        along == kNoFireTime ? kNoFireTime : AddTimes(along, Vertex(OldVertex).fireTime);
    return v;
}

TVertexNo TShikakeData::LinkVertex(TVertexNo Vertex1, TVertexNo Vertex2, int32_t SideType) {
    if (Vertex1 != Vertex2 && !IsLinked(Vertex1, Vertex2)) (void)addSide(Vertex1, Vertex2);
    const int32_t s = FindSide(Vertex1, Vertex2);
    // A pair that was already joined keeps its side and only takes the new type.
    if (s >= 0) Side(s).type = SideType;
    modified_ = true;
    return Vertex2;
}

bool TShikakeData::DeleteVertex(TVertexNo DelVertex) {
    if (!RemoveVertex(DelVertex)) return false;
    // Predecessors are vertex numbers too: they are stale like the fire times until the next
    // SetAllFireTime, but must not name a vertex that moved away.
    for (TVertexNo v = 0; v < VertexCount(); ++v) {
        int32_t& p = Vertex(v).predecessor;
        if (p == DelVertex) {
            // The marker is also greater than DelVertex, so the next branch has to exclude it;
            // lowered by one it would no longer mean none. Deleting vertex 3 turns predecessor 5
            // into 4.
            p = kNoFireTime;
        } else if (p > DelVertex && p != kNoFireTime) {
            --p;
        }
    }
    modified_ = true;
    return true;
}

int32_t TShikakeData::MoveVertex(TVertexNo v, int32_t X, int32_t Y) {
    if (!SetVertexPos(v, X, Y)) return kMoveFailed;
    modified_ = true;
    return v;
}

TVertexNo TShikakeData::HitVertex(int32_t X, int32_t Y) const {
    for (TVertexNo v = VertexCount() - 1; v >= 0; --v) {
        const int64_t dx = int64_t{Vertex(v).X} - X;
        const int64_t dy = int64_t{Vertex(v).Y} - Y;
        // Compares squares, so no root is needed: an offset of (12, 16) gives 144 + 256 = 400 and
        // still hits.
        if (dx * dx + dy * dy <= 20 * 20) return v;
    }
    return -1;
}

bool TShikakeData::IsLinked(TVertexNo a, TVertexNo b) const {
    if (a == b) return true;
    const auto n = Neighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

TFireTime TShikakeData::SideFireTime(TVertexNo a, TVertexNo b) const {
    const int32_t s = FindSide(a, b);
    if (s < 0) return kNoFireTime;
    const TSideInfo& side = Side(s);
    // The type serves as an index into FuseSpeeds below, so a side still at -1 must stop here.
    if (side.type < 1 || side.type > 3) return kNoFireTime;
    // The division drops the remainder: length 100 takes 20, 4 or 2 ticks by type, and a type 3
    // side shorter than 39 passes the fire on in 0 ticks.
    return std::min(side.length / FuseSpeeds[side.type - 1], kNoFireTime);
}

TFireTime TShikakeData::Getchakkaten(TVertexNo v) const {
    return HasVertex(v) ? Vertex(v).ignitionTime : kNoFireTime;
}

void TShikakeData::SetChakkaten(TVertexNo v, TFireTime t) {
    if (!HasVertex(v)) return;
    if (t < 0 || t > kLastFireTime) t = kNoFireTime;
    TVertexInfo& info = Vertex(v);
    info.ignitionTime = t;
    info.predecessor = v;
    // Only this vertex changes; times further along the fuses wait for SetAllFireTime.
    info.fireTime = t;
    modified_ = true;
}

void TShikakeData::ReSetChakkaten(TVertexNo v) {
    if (!HasVertex(v)) return;
    // The fire time and predecessor stay, so GetFireTime still returns the old time until
    // SetAllFireTime runs.
    Vertex(v).ignitionTime = kNoFireTime;
    modified_ = true;
}

bool TShikakeData::IsChakkaten(TVertexNo v) const { return Getchakkaten(v) != kNoFireTime; }

TFireTime TShikakeData::GetFireTime(TVertexNo v) const {
    return HasVertex(v) ? Vertex(v).fireTime : kNoFireTime;
}

int32_t TShikakeData::GetSideType(int32_t side) const {
    // -1 stands both for a side that does not exist and for one whose type was not set.
    return HasSide(side) ? Side(side).type : -1;
}

void TShikakeData::SetSideType(int32_t side, int32_t type) {
    if (!HasSide(side)) return;
    Side(side).type = type;
    modified_ = true;
}

std::shared_ptr<TStar> TShikakeData::GetVertexStar(TVertexNo v) const {
    return HasVertex(v) ? Vertex(v).star : nullptr;
}

void TShikakeData::SetVertexStar(TVertexNo v, std::shared_ptr<TStar> AStar) {
    if (HasVertex(v)) Vertex(v).star = std::move(AStar);
}

void TShikakeData::Clear() {
    while (VertexCount() > 0) (void)RemoveVertex(VertexCount() - 1);
    modified_ = false;
}

// Clears the old results, then lets fire spread from all ignition points through one queue, each
// vertex keeping the earliest time found. An ignition point can be overtaken: with one lit at 0,
// another at 50 and a side of 30 ticks between them, the second ends at 30 with the first as its
// predecessor, though its ignitionTime stays 50.
void TShikakeData::SetAllFireTime() {
    std::deque<TVertexNo> work;
    for (TVertexNo v = 0; v < VertexCount(); ++v) {
        TVertexInfo& info = Vertex(v);
        if (info.ignitionTime != kNoFireTime) {
            info.predecessor = v;
            info.fireTime = info.ignitionTime;
            work.push_back(v);
            if (processMessages) processMessages();
        } else {
            info.fireTime = kNoFireTime;
            info.predecessor = kNoFireTime;
        }
    }
    // A vertex goes back on the list only when its time strictly falls, so the list runs dry;
    // the budget (rounds of the first-in-first-out order times the entries a round can hold)
    // makes the end certain whatever the graph holds.
    const int64_t vertices = VertexCount();
    // For 3 vertices and 2 sides this allows 4 * (4 + 4) = 32 entries.
    int64_t budget = (vertices + 1) * (2 * int64_t{SideCount()} + vertices + 1);
    while (!work.empty() && budget-- > 0) {
        const TVertexNo q = work.front();
        work.pop_front();
        if (processMessages) processMessages();
        const TFireTime from = Vertex(q).fireTime;
        if (from == kNoFireTime) continue;
        for (const TVertexNo r : Neighbours(q)) {
            const TFireTime along = SideFireTime(q, r);
            if (along == kNoFireTime) continue;
            const TFireTime t = AddTimes(along, from);
            // On a tie the earlier predecessor stays. A sum that became kNoFireTime is never
            // smaller, so it is not passed on.
            if (t < Vertex(r).fireTime) {
                Vertex(r).fireTime = t;
                Vertex(r).predecessor = q;
                work.push_back(r);
            }
        }
    }
}

}  // namespace model
