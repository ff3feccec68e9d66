/*
 * Reads and writes a shell whose stars hang on the vertices of a fuse graph. Vertices name their
 * star by its index in the star list, so ReadStars has to run before ReadGraph, and SaveToStream
 * settles the list before WriteStars and WriteGraph use it. Read errors collect in the binio
 * reader; LoadFromStream copies them to loadError_ and empties both stars and graph. Saving builds
 * the whole file in memory, hands it to WriteModelFile and, once it is written, goes on to the
 * thumbnail picture.
 */
#include "model/setpiece/ShikakeSorbel.hpp"

#include <algorithm>
#include <map>
#include <string_view>

#include "model/common/CommonUtilities.hpp"
#include "model/setpiece/ShikakeThumbnail.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace binio = platform::binio;
namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kGraphTag = "shikake1";
constexpr std::string_view kTrailer = "prog";
// A lower bound only: ReadStars uses it to turn down an impossible count before it builds entries,
// and checks each star's exact size afterwards.
constexpr size_t kMinStarEntry = 128;  // StarRecord and count, without gunpowder records

// The stored length depends on the star's kind, with one gunpowder record for each layer that kind
// has.
size_t StoredStarSize(const TStar& star) {
    return TStar::kRecordSize + TStar::kKayakuRecordSize * StarLayerCount(star.KindValue());
}

// The tag without the blanks and control characters around it.
std::string TrimTag(const std::vector<uint8_t>& bytes) {
    auto first = bytes.begin();
    auto last = bytes.end();
    while (first != last && *first <= 0x20) ++first;
    while (last != first && *(last - 1) <= 0x20) --last;
    return std::string(first, last);
}

// Writes the bare characters, with no length and no closing zero, so the tag takes exactly 8 bytes
// and the trailer 4.
void Ascii(binio::Writer& out, std::string_view text) {
    out.Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace

TShikakeSorbel::TShikakeSorbel() { type = TTamaType::Shikake; }

bool TShikakeSorbel::LoadByName(const stdfs::path& path, uint8_t /*ownerFlag*/) {
    loadError_.clear();
    openFailed_ = false;
    const auto bytes = platform::fs::ReadFile(path);
    if (!bytes) {
        openFailed_ = true;
        loadError_ = "the file cannot be opened";
        return false;
    }
    if (bytes->size() < kSetPieceSignature.size()) {
        loadError_ = "the file is shorter than its signature";
        return false;
    }
    binio::Reader in(*bytes);
    std::array<uint8_t, kSetPieceSignature.size()> signature{};
    (void)in.BytesInto(signature);
    // Drops everything from the first ".sks" on, so "fan.sks" becomes "fan"; the thumbnail methods
    // append their own extension to the name.
    const size_t cut = name.find(".sks");
    if (cut != std::string::npos) name.resize(cut);
    const bool read = LoadFromStream(in);
    // Set only after the stream was read, because a complete load clears loadError_. A body that
    // failed keeps its own, more exact reason.
    if (read && signature != kSetPieceSignature) loadError_ = "the set-piece signature is wrong";
    return read && signature == kSetPieceSignature;
}

bool TShikakeSorbel::LoadFromStream(binio::Reader& in) {
    int32_t starCount = 0;
    int32_t layerCount = 0;
    int32_t tailCount = 0;
    // A failed header returns before the clearing below, and a reason already set in loadError_ is
    // kept.
    if (!ReadHeader(in, starCount, layerCount, tailCount)) {
        if (loadError_.empty()) loadError_ = "the shell header is cut short";
        return false;
    }
    // A load replaces the stars and the graph; a damaged body leaves neither.
    stars.clear();
    graph_.Clear();
    // The shared exit for a damaged body. Emptying both together keeps a partly read graph from
    // pointing into a partly read list.
    auto damaged = [&] {
        loadError_ = in.error();
        stars.clear();
        graph_.Clear();
        return false;
    };
    (void)in.I32("body version");  // any version is accepted
    if (!in.ok() || !ReadStars(in, starCount)) return damaged();
    // False has two meanings here that only the reader's state tells apart: a failed reader means
    // damage, a good one means a foreign tag, where the stars already read stay and the graph is
    // empty.
    if (!ReadGraph(in)) {
        if (!in.ok()) return damaged();
        return true;  // a foreign graph tag: the header's result
    }
    (void)in.Skip(std::min<size_t>(kTrailer.size(), in.remaining()));
    // The file holds times for ignition points only, so the times of the other vertices are worked
    // out here. The flag is cleared last, so that a freshly loaded shell does not count as edited.
    graph_.SetAllFireTime();
    graph_.SetModified(false);
    loadError_.clear();
    return true;
}

bool TShikakeSorbel::ReadStars(binio::Reader& in, int32_t n) {
    if (n < 0) {
        in.Fail("star count below zero");
        return false;
    }
    if (!in.Need(static_cast<size_t>(n), kMinStarEntry, "star list")) return false;
    int64_t counted = 0;
    for (int32_t i = 0; i < n; ++i) {
        const size_t before = in.offset();
        auto entry = std::make_unique<TEachStar>();
        const bool read = entry->LoadFromStream(in);
        // The order of the tests matters: the star is dereferenced only after the read has
        // succeeded. The 4 is the int32 count that follows the star's own record.
        if (!read || !in.ok() || in.offset() - before != StoredStarSize(*entry->star) + 4) {
            in.Fail("star " + std::to_string(i) + " of the star list is cut short");
            return false;
        }
        if (entry->count < 0) {
            in.Fail("star " + std::to_string(i) + " has a count below zero");
            return false;
        }
        // The sum is 64 bits wide and checked after each entry, so large int32 counts cannot wrap
        // round and slip under kMaxStars.
        counted += entry->count;
        if (counted > kMaxStars) {
            in.Fail("the star list counts more than " + std::to_string(kMaxStars) + " stars");
            return false;
        }
        stars.push_back(std::move(entry));
    }
    return true;
}

bool TShikakeSorbel::ReadGraph(binio::Reader& in) {
    const std::vector<uint8_t> tag = in.Bytes(kGraphTag.size(), "graph tag");
    if (!in.ok()) return false;
    if (TrimTag(tag) != kGraphTag) {
        ShowInvalidFileMessage();
        return false;
    }
    graph_.Clear();
    // Empties the graph on every failure after the tag. An empty reason is passed where the reader
    // has already failed by itself.
    auto fail = [&](const std::string& reason) {
        in.Fail(reason);
        graph_.Clear();
        return false;
    };

    const int32_t n = in.I32("vertex count");
    if (!in.ok()) return fail({});
    if (n < 0) return fail("vertex count below zero");
    // Each pass of the loop reads five int32, 20 bytes, so after this check the reads inside need
    // no test of their own.
    if (!in.Need(static_cast<size_t>(n), kVertexRecordSize, "vertices")) return fail({});
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = in.I32();
        const int32_t y = in.I32();
        const int32_t timeCode = in.I32();
        const int32_t starIndex = in.I32();
        (void)in.I32();  // always 0; the engine checks it
        // With 3 stars in the list the accepted values are -1 to 2, where -1 means a vertex
        // without a star.
        if (starIndex < -1 || starIndex >= static_cast<int32_t>(stars.size())) {
            return fail("vertex " + std::to_string(i) + " names star " + std::to_string(starIndex) +
                        " of " + std::to_string(stars.size()));
        }
        // Whole seconds become ticks, 30 to the second. The product is taken in 64 bits: a code of
        // 100000000 gives 3000000000, which an int32 cannot hold. Negative codes set no ignition
        // time.
        if (timeCode >= 0 && int64_t{timeCode} * kFireTicksPerSecond > kLastFireTime) {
            return fail("vertex " + std::to_string(i) + " is lit later than any time");
        }
        // Sides refer to vertices by their place in the file, so the vertices have to be added in
        // file order.
        const TVertexNo v = graph_.AddVertexAt(x, y);
        if (timeCode >= 0) graph_.SetChakkaten(v, timeCode * kFireTicksPerSecond);
        if (starIndex >= 0) graph_.SetVertexStar(v, stars[starIndex]->star);
    }

    const int32_t m = in.I32("side count");
    if (!in.ok()) return fail({});
    if (m < 0) return fail("side count below zero");
    if (!in.Need(static_cast<size_t>(m), kSideRecordSize, "sides")) return fail({});
    for (int32_t i = 0; i < m; ++i) {
        const int32_t a = in.I32();
        const int32_t b = in.I32();
        const int32_t fuseType = in.I32();
        if (a < 0 || a >= n || b < 0 || b >= n || a == b) {
            return fail("side " + std::to_string(i) + " does not join two vertices");
        }
        if (fuseType < 1 || fuseType > 3) {
            return fail("side " + std::to_string(i) + " has fuse type " + std::to_string(fuseType));
        }
        (void)graph_.addSide(a, b);
        graph_.Side(graph_.SideCount() - 1).type = fuseType;
    }
    return true;
}

WriteResult TShikakeSorbel::SaveToFile(const stdfs::path& path, uint8_t /*ownerFlag*/) {
    // Tested before anything else, since SaveToStream may change the star list.
    if (RefuseReadOnly(path)) return WriteResult::ReadOnly;
    binio::Writer out;
    out.Bytes(kSetPieceSignature);
    SaveToStream(out);
    const WriteResult result = WriteModelFile(path, out.data());
    if (result == WriteResult::Failed) ShowCannotSave(path);
    // The call is virtual: a TShikakeSorbelWork redraws its picture from the graph, while this
    // class writes the thumbnail it already holds.
    if (result == WriteResult::Written) SaveThumbnail(FilesFolder());
    return result;
}

// Saving can alter the shell itself, because entries are dropped and stars found only at vertices
// are adopted into the list. Three vertices sharing one unlisted star give one new entry: the
// first adds it with count 1, the next two raise it to 3.
void TShikakeSorbel::SaveToStream(binio::Writer& out) {
    DropEmptyStars();
    // Every star at a vertex must be in the list, or its index could not be written.
    std::map<int32_t, bool> adopted;
    for (TVertexNo v = 0; v < graph_.VertexCount(); ++v) {
        const auto& star = graph_.Vertex(v).star;
        if (!star) continue;
        const int32_t k = StarIndexOf(star);
        if (k < 0) {
            auto entry = std::make_unique<TEachStar>();
            entry->star = star;
            entry->count = entry->committedCount = 1;
            // Remembers which entries this loop added. Entries that were listed before already
            // carry their own count and must not be raised again. Indices stay valid because the
            // list only grows here.
            adopted[static_cast<int32_t>(stars.size())] = true;
            stars.push_back(std::move(entry));
        } else if (adopted.count(k)) {
            ++stars[k]->count;
        }
    }
    // Written after the list is settled, since the header carries the star count that a reader
    // relies on.
    WriteHeader(out);
    out.I32(1);  // body version
    WriteStars(out);
    WriteGraph(out);
}

void TShikakeSorbel::WriteStars(binio::Writer& out) {
    for (auto& entry : stars) entry->SaveToStream(out);
}

void TShikakeSorbel::WriteGraph(binio::Writer& out) {
    // Edits other than AddVertex leave the times stale; the time codes must not be.
    graph_.SetAllFireTime();
    Ascii(out, kGraphTag);
    out.I32(graph_.VertexCount());
    for (TVertexNo v = 0; v < graph_.VertexCount(); ++v) {
        const TVertexInfo& info = graph_.Vertex(v);
        out.I32(info.X);
        out.I32(info.Y);
        // The division drops fractions of a second: ignition at tick 100 is written as 3 and comes
        // back as tick 90.
        if (info.fireTime == kNoFireTime) {
            out.I32(kTimeCodeNeverLit);
        } else if (info.ignitionTime == kNoFireTime) {
            out.I32(kTimeCodeLitByFuse);
        } else {
            out.I32(info.ignitionTime / kFireTicksPerSecond);
        }
        // A vertex without a star gives -1, the value ReadGraph takes for none.
        out.I32(StarIndexOf(info.star));
        out.I32(0);
    }
    out.I32(graph_.SideCount());
    for (int32_t s = 0; s < graph_.SideCount(); ++s) {
        // SideEnds gives the smaller end first and the file has the larger first; ReadGraph
        // accepts either order.
        const auto [smaller, larger] = graph_.SideEnds(s);
        out.I32(larger);
        out.I32(smaller);
        out.I32(graph_.Side(s).type);
    }
    Ascii(out, kTrailer);
}

// The star list is neither pruned nor extended here, so the indices refer to it as it stands.
WriteResult TShikakeSorbel::SaveGraphFile(const stdfs::path& path) {
    binio::Writer out;
    WriteGraph(out);
    const WriteResult result = WriteModelFile(path, out.data());
    if (result == WriteResult::Failed) ShowCannotSave(path);
    return result;
}

void TShikakeSorbel::DropEmptyStars() {
    std::erase_if(stars, [](const auto& entry) { return entry->count <= 0; });
}

void TShikakeSorbel::SaveThumbnail(const stdfs::path& folder) {
    if (!thumbnail || thumbnail->isNull()) return;
    if (name.find('-') != std::string::npos || folder.empty() || !IsUsableName(name)) return;
    // The picture handed back replaces the one in memory, so the thumbnail shows the colours that
    // were stored. If saving gives nothing back, the old thumbnail stays.
    if (auto back = SaveThumbnailPicture(*thumbnail, PathIn(folder, name + ".bmp"))) {
        thumbnail = std::move(*back);
    }
}

void TShikakeSorbel::MakeThumbnail() {
    // Set before the early return, so the thumbnail holds at least an empty image afterwards.
    if (!thumbnail) thumbnail = QImage();
    const stdfs::path folder = FilesFolder();
    if (folder.empty() || !IsUsableName(name)) return;
    const stdfs::path picture = PathIn(folder, name + ".bmp");
    // Does nothing when the picture exists. It may also fail to make one, so the file is tested
    // again before loading.
    restoreShikakeBMP(picture);
    std::error_code ec;
    if (stdfs::is_regular_file(picture, ec)) thumbnail = LoadThumbnailPicture(picture);
}

// Looks for the very same object first and for an equal star only afterwards, so a vertex sharing
// its star with the list gets that entry even when an earlier one is equal.
int32_t TShikakeSorbel::StarIndexOf(const std::shared_ptr<TStar>& star) const {
    if (!star) return -1;
    for (size_t k = 0; k < stars.size(); ++k) {
        if (stars[k]->star == star) return static_cast<int32_t>(k);
    }
    for (size_t k = 0; k < stars.size(); ++k) {
        if (stars[k]->star && stars[k]->star->IsSame(*star)) return static_cast<int32_t>(k);
    }
    return -1;
}

stdfs::path SetPieceFilePath(const stdfs::path& folder, const std::string& name) {
    if (folder.empty() || !IsUsableName(name)) return {};
    return PathIn(folder, name + ".sks");
}

}  // namespace model
