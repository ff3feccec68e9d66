// A star with a count: the element of every star list of a shell, of the star stock and of the
// star shop. The count moves freely; the committed count is the one last saved or confirmed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/stars/Star.hpp"

namespace model {

class TEachStar {
  public:
    // Shared with the placed stars of a shell that use this entry, so that a placed star's star
    // stays alive even after its entry leaves the list.
    std::shared_ptr<TStar> star;
    int32_t count = 0;
    int32_t committedCount = 0;

    TEachStar() = default;
    // CreateFor: its own copy of the star; count and committed count n.
    TEachStar(const TStar& source, int32_t n);
    // CreateCopy.
    TEachStar(const TEachStar& source);
    TEachStar& operator=(const TEachStar&) = delete;

    // A new star from the stream, then the count when more than 3 bytes remain.
    bool LoadFromStream(platform::binio::Reader& in);
    // CommitCount, the star's stored form (and its picture), then the count: an EachStarRecord.
    void SaveToStream(platform::binio::Writer& out);

    int32_t IncCount() { return ++count; }
    int32_t DecCount() {
        if (count > 0) --count;
        return count;
    }
    void CommitCount() { committedCount = count; }
    void RestoreCount() { count = committedCount; }

    // GameMode 2: nothing when used up, else one less and a copy. Other modes: a copy, count kept.
    [[nodiscard]] std::unique_ptr<TStar> TakeOne();
    // Every mode: nothing when used up, else one less and a copy.
    [[nodiscard]] std::unique_ptr<TStar> TakeCounted();
};

using TEachStarList = std::vector<std::unique_ptr<TEachStar>>;

// Puts the star into the list. An entry with the same star (TStar::IsSame) counts one more, the
// star is freed and the entry's star returned; otherwise a new entry takes this very star (count
// and committed count 1) and it is returned. A null list returns null and leaves the star alone.
TStar* AddToList(std::unique_ptr<TStar>& star, TEachStarList* list);
// The same, giving the entry's star as a shared handle (null for a null list or star).
std::shared_ptr<TStar> AddToListShared(std::unique_ptr<TStar>& star, TEachStarList* list);

// A counted copy from the first entry holding the same star; the entry goes when it is used up.
// Null for a null list, no such entry or a used-up entry.
[[nodiscard]] std::unique_ptr<TStar> TakeFromList(const TStar& star, TEachStarList* list);

[[nodiscard]] TStar* EachStarAt(const TEachStarList& list, size_t n);
// Index of the first entry with the same star (TStar::IsSame); -1 when none or for a null list.
[[nodiscard]] int32_t IndexOfStar(const TEachStarList* list, const TStar& star);
// An entry with the same id, the same name ignoring case and the same size grows by the new
// entry's count (the new entry is freed); otherwise the entry is appended.
void MergeEachStar(TEachStarList& list, std::unique_ptr<TEachStar> entry);
// The entry's star has exactly this name.
[[nodiscard]] bool SameStarName(const TEachStar& entry, const TStar& star);

}  // namespace model
