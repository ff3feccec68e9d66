/*
 * Keeps stars together with their counts and moves single stars in and out of such lists. Adding a
 * star either raises the count of an entry that IsSame accepts or makes a new entry; taking one
 * lowers the count, hands out a copy and drops the entry at zero. Entries share their star by
 * shared_ptr, so a handle given out by AddToListShared outlives the entry. Saving and loading both
 * bring the committed count level with the current one.
 */
#include "model/stars/EachStar.hpp"

#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"

namespace model {

TEachStar::TEachStar(const TStar& source, int32_t n)
    : star(std::make_unique<TStar>(source)), count(n), committedCount(n) {}

// Copies the star itself and not the handle, so changes to one entry's star do not reach the
// other.
TEachStar::TEachStar(const TEachStar& source)
    : star(source.star ? std::make_unique<TStar>(*source.star) : nullptr),
      count(source.count),
      committedCount(source.committedCount) {}

bool TEachStar::LoadFromStream(platform::binio::Reader& in) {
    star = std::make_unique<TStar>();
    const bool ok = star->LoadFromStream(in);
    // A count takes 4 bytes; when fewer remain, the present count is kept and the load can still
    // succeed.
    if (in.remaining() > 3) count = in.I32("star count");
    committedCount = count;
    return ok && in.ok();
}

void TEachStar::SaveToStream(platform::binio::Writer& out) {
    CommitCount();
    if (star) {
        star->SaveToStream(out);
    } else {
        // A default star fills the place, so the count that follows is still preceded by a star
        // record.
        TStar().WriteStoredForm(out);
    }
    out.I32(count);
}

std::unique_ptr<TStar> TEachStar::TakeOne() {
    if (GameMode != TGameMode::Game) return star ? std::make_unique<TStar>(*star) : nullptr;
    return TakeCounted();
}

std::unique_ptr<TStar> TEachStar::TakeCounted() {
    if (count <= 0 || !star) return nullptr;
    --count;
    return std::make_unique<TStar>(*star);
}

TStar* AddToList(std::unique_ptr<TStar>& star, TEachStarList* list) {
    return AddToListShared(star, list).get();
}

std::shared_ptr<TStar> AddToListShared(std::unique_ptr<TStar>& star, TEachStarList* list) {
    if (!list || !star) return nullptr;
    for (const auto& entry : *list) {
        if (entry->star && entry->star->IsSame(*star)) {
            entry->IncCount();
            // The entry already holds an equal star, so the caller's one is freed and only the
            // count grows.
            star.reset();
            return entry->star;
        }
    }
    auto entry = std::make_unique<TEachStar>();
    entry->star = std::move(star);
    entry->count = 1;
    entry->committedCount = 1;
    // The handle is taken before the entry is moved into the list, after which `entry` is null.
    std::shared_ptr<TStar> result = entry->star;
    list->push_back(std::move(entry));
    return result;
}

std::unique_ptr<TStar> TakeFromList(const TStar& star, TEachStarList* list) {
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        TEachStar& entry = **it;
        if (!entry.star || !entry.star->IsSame(star)) continue;
        (void)entry.star->GetPicture(0);
        std::unique_ptr<TStar> taken = entry.TakeCounted();
        // `star` may be the entry's own star: it is not used after the entry goes (and a placed
        // star that shares it keeps it alive).
        if (entry.count == 0) list->erase(it);
        return taken;
    }
    return nullptr;
}

TStar* EachStarAt(const TEachStarList& list, size_t n) {
    return n < list.size() ? list[n]->star.get() : nullptr;
}

int32_t IndexOfStar(const TEachStarList* list, const TStar& star) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const TStar* s = (*list)[i]->star.get();
        if (s && s->IsSame(star)) return static_cast<int32_t>(i);
    }
    return -1;
}

// Matches more loosely than IsSame, since case is ignored in the name. Only the count grows; the
// existing entry's committed count stays, so RestoreCount would undo the merge.
void MergeEachStar(TEachStarList& list, std::unique_ptr<TEachStar> entry) {
    if (!entry) return;
    if (entry->star) {
        const TStar& s = *entry->star;
        for (const auto& existing : list) {
            const TStar* e = existing->star.get();
            if (e && e->id == s.id && e->size == s.size &&
                platform::text::EqualsNoCaseUtf8(e->name, s.name)) {
                existing->count += entry->count;
                return;
            }
        }
    }
    list.push_back(std::move(entry));
}

bool SameStarName(const TEachStar& entry, const TStar& star) {
    return entry.star && entry.star->name == star.name;
}

}  // namespace model
