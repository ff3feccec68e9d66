/*
 * Converts star stock entries to file bytes and back. Decoding checks the owner header, the entry
 * count and then the entries in turn, stopping at the first part that does not fit. Encoding
 * writes the same parts in the same order and needs non-null entries.
 */
#include "model/assets/StarStockFile.hpp"

#include "model/stars/StarType.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace binio = platform::binio;

namespace {

constexpr size_t kCountSize = 4;
constexpr size_t kMinEntry = TStar::kRecordSize + kCountSize;  // a star kind without layers

// The bytes an entry must take for its star kind: the star record, one gunpowder record per layer,
// and the count.
size_t StoredEntrySize(const TStar& star) {
    return TStar::kRecordSize + TStar::kKayakuRecordSize * StarLayerCount(star.KindValue()) +
           kCountSize;
}

}  // namespace

StarStockFileContents DecodeStarStock(std::span<const uint8_t> bytes) {
    StarStockFileContents contents;
    binio::Reader in(bytes);
    if (!ReadOwnerHeaderFrom(in, contents.owner)) {
        contents.error = "the file is shorter than its owner header";
        return contents;
    }
    contents.announced = in.I32("entry count");
    if (!in.ok()) {
        contents.error = in.error();
        return contents;
    }
    if (contents.announced < 0) {
        contents.error = "the entry count is below zero";
        return contents;
    }
    for (int32_t i = 0; i < contents.announced; ++i) {
        // Tested before each entry, so a huge announced count in a short file ends the loop early;
        // no memory is reserved from that count.
        if (in.remaining() < kMinEntry) {
            contents.error = "the file ends after " + std::to_string(i) + " of " +
                             std::to_string(contents.announced) + " entries";
            return contents;
        }
        // The distance read from here is compared with the size the star's kind calls for.
        const size_t before = in.offset();
        auto entry = std::make_unique<TEachStar>();
        const bool read = entry->LoadFromStream(in);
        // A star whose gunpowder records or count are missing is not a whole entry.
        if (!read || !in.ok() || in.offset() - before != StoredEntrySize(*entry->star)) {
            contents.error = "entry " + std::to_string(i) + " is cut short or damaged";
            return contents;
        }
        // A count of 0 is accepted; only a negative one stops the reading.
        if (entry->count < 0) {
            contents.error = "entry " + std::to_string(i) + " has a count below zero";
            return contents;
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}

std::optional<StarStockFileContents> ReadStarStockFile(const std::filesystem::path& path) {
    const auto bytes = platform::fs::ReadFile(path);
    // Only an unreadable file gives nullopt; a damaged one gives contents with the error set.
    if (!bytes) return std::nullopt;
    return DecodeStarStock(*bytes);
}

std::vector<uint8_t> EncodeStarStock(const std::vector<TEachStar*>& entries,
                                     const std::string& userName, const std::string& fileName) {
    binio::Writer out;
    OwnerHeader header;
    const auto n = static_cast<int32_t>(entries.size());
    // The header flag holds just the low byte: 300 entries give 44 here, and the full 300 follows
    // as the int32 count.
    WriteOwnerHeader(header, userName, fileName, static_cast<uint8_t>(n & 0xFF));
    WriteOwnerHeaderTo(out, header);
    out.I32(n);
    for (TEachStar* entry : entries) entry->SaveToStream(out);
    return out.take();
}

}  // namespace model
