/*
 * Answers queries and applies changes by loading the whole store into memory, working on that copy
 * and, for a change, writing it all back. Reads of a value go through Query and changes through
 * Modify; both take the lock, load the contents and hand the matching value or key to a callback.
 * Nothing is cached between calls, so the file is the only lasting state. The lock is not
 * recursive: Load, Save and the lookup helpers expect the caller to hold it, and a callback must
 * not call back into a function that takes it.
 */
#include "platform/core/Registry.hpp"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Fs.hpp"
#include "platform/core/RegistryFormat.hpp"
#include "platform/core/Text.hpp"

namespace platform::registry {
namespace {

using format::Contents;
using format::Key;
using format::Kind;
using format::Value;

// Every call reads the file and every change rewrites it; this lock makes each read-modify-write
// whole within the process.
std::mutex storeLock;

std::filesystem::path StorePath() { return fs::HomeFolder() / "registry.txt"; }

// Keeps a file we cannot read for whoever wants to look at it, and lets the registry start over.
void MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 10000; ++n) {
        // The suffix extends the file name, and the first free number is taken, so files set aside
        // earlier are kept: with corrupt-1 present, the next becomes corrupt-2.
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        return;
    }
}

// nullopt only when a file exists and cannot be read at all.
std::optional<Contents> Load() {
    const std::filesystem::path file = StorePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // Not knowing whether the file exists must not count as an empty registry, or the next
        // change would replace stored settings with almost nothing.
        if (error) return std::nullopt;
        return Contents{};
    }
    const std::optional<std::vector<uint8_t>> bytes = fs::ReadFile(file);
    // An unreadable file stays in place, unlike one that reads but does not parse: its content may
    // be intact. Queries then give Failed and changes are refused.
    if (!bytes) return std::nullopt;
    std::optional<Contents> contents = format::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!contents) {
        MoveAside(file);
        return Contents{};
    }
    return contents;
}

bool Save(const Contents& contents) {
    const std::string text = format::Serialise(contents);
    return fs::WriteFileAtomic(
        StorePath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The separator test keeps siblings apart: for the key "AB", "AB\C" is below it but "ABC" is not.
// Ignoring ASCII case never alters a length, so sizes can be compared first.
bool IsSameOrBelow(std::string_view candidate, std::string_view key) {
    if (candidate.size() == key.size()) return text::EqualsNoCaseUtf8(candidate, key);
    return candidate.size() > key.size() && candidate[key.size()] == '\\' &&
           text::EqualsNoCaseUtf8(candidate.substr(0, key.size()), key);
}

// Works on const and non-const contents alike.
template <typename ContentsT>
auto FindKey(ContentsT& contents, std::string_view path) -> decltype(&contents.keys.front()) {
    // The result points into the keys vector, so adding a key afterwards may leave it dangling.
    for (auto& key : contents.keys)
        if (text::EqualsNoCaseUtf8(key.path, path)) return &key;
    return nullptr;
}

// Parents have no record of their own: storing only "A\B" makes "A" exist as well.
bool Exists(const Contents& contents, std::string_view path) {
    if (path.empty()) return false;
    for (const Key& key : contents.keys)
        if (IsSameOrBelow(key.path, path)) return true;
    return false;
}

// Strings are held as UTF-8 but measured in CP932. One full-width kana is three bytes in memory
// and counts as two, plus one for the NUL, so 3.
size_t SizeOf(const Value& value) {
    switch (value.kind) {
        case Kind::String:
            return text::ToCp932(value.text).size() + 1;
        case Kind::Dword:
            return sizeof(uint32_t);
        case Kind::Binary:
            return value.bytes.size();
    }
    return 0;
}

// Finds the value for a query; `found` is set only with Ok.
Status Lookup(std::string_view keyPath, std::string_view name, const Contents& contents,
              const Value*& found) {
    const std::string path = format::NormalisePath(keyPath);
    const Key* key = FindKey(contents, path);
    // A key that exists only as the parent of another has no record to search, yet it must report
    // NoValue rather than NoKey.
    if (key == nullptr) return Exists(contents, path) ? Status::NoValue : Status::NoKey;
    for (const Value& value : key->values) {
        if (text::EqualsNoCaseUtf8(value.name, name)) {
            found = &value;
            return Status::Ok;
        }
    }
    return Status::NoValue;
}

// Runs `read` on the value when it is found and of the given kind.
template <typename Read>
Status Query(std::string_view keyPath, std::string_view name, std::optional<Kind> kind, Read read) {
    std::lock_guard guard(storeLock);
    const std::optional<Contents> contents = Load();
    if (!contents) return Status::Failed;
    // Points into contents, so it is valid only until this function returns; the callback has to
    // copy what it needs.
    const Value* value = nullptr;
    const Status status = Lookup(keyPath, name, *contents, value);
    if (status != Status::Ok) return status;
    // Without a kind, as in QuerySize, a value of any type is accepted.
    if (kind && value->kind != *kind) return Status::WrongType;
    return read(*value);
}

// Applies `change` to the key (created when missing) and saves when it reports a change.
template <typename Change>
bool Modify(std::string_view keyPath, bool createKey, Change change) {
    const std::string path = format::NormalisePath(keyPath);
    if (path.empty()) return false;
    std::lock_guard guard(storeLock);
    std::optional<Contents> contents = Load();
    if (!contents) return false;
    Key* key = FindKey(*contents, path);
    if (key == nullptr) {
        if (!createKey) return false;
        // So far the key is added in memory only; it reaches the disk if the callback reports a
        // change and Save succeeds.
        contents->keys.push_back(Key{path, {}});
        key = &contents->keys.back();
    }
    if (!change(*key)) return false;
    return Save(*contents);
}

bool PutValue(std::string_view keyPath, Value value) {
    return Modify(keyPath, true, [&](Key& key) {
        for (Value& existing : key.values) {
            if (text::EqualsNoCaseUtf8(existing.name, value.name)) {
                // The stored spelling of the name is carried over before the whole value is
                // replaced, so the kind may change but the name does not: writing "volume" over
                // "Volume" keeps "Volume".
                value.name = std::move(existing.name);
                existing = std::move(value);
                return true;
            }
        }
        key.values.push_back(std::move(value));
        return true;
    });
}

}  // namespace

Status QueryString(std::string_view key, std::string_view name, std::string& out,
                   size_t bufferSize) {
    return Query(key, name, Kind::String, [&](const Value& value) {
        // For "AB" the size is 3, so a buffer of 2 is refused with out untouched, and a buffer of
        // 3 is enough.
        if (SizeOf(value) > bufferSize) return Status::BufferTooSmall;
        out = value.text;
        return Status::Ok;
    });
}

Status QueryDword(std::string_view key, std::string_view name, uint32_t& out) {
    return Query(key, name, Kind::Dword, [&](const Value& value) {
        out = value.dword;
        return Status::Ok;
    });
}

Status QueryBinary(std::string_view key, std::string_view name, std::vector<uint8_t>& out,
                   size_t bufferSize) {
    return Query(key, name, Kind::Binary, [&](const Value& value) {
        if (value.bytes.size() > bufferSize) return Status::BufferTooSmall;
        out = value.bytes;
        return Status::Ok;
    });
}

Status QuerySize(std::string_view key, std::string_view name, size_t& size) {
    return Query(key, name, std::nullopt, [&](const Value& value) {
        size = SizeOf(value);
        return Status::Ok;
    });
}

std::filesystem::path StoreFile() { return StorePath(); }

bool KeyExists(std::string_view key) {
    std::lock_guard guard(storeLock);
    const std::optional<Contents> contents = Load();
    return contents && Exists(*contents, format::NormalisePath(key));
}

bool CreateKey(std::string_view key) {
    {
        // The inner block releases the lock before Modify takes it again; holding it across that
        // call would deadlock. Modify looks the key up afresh, so a key added between the two
        // steps is not duplicated.
        std::lock_guard guard(storeLock);
        const std::optional<Contents> contents = Load();
        // An existing key, even one implied by a child, returns early and spares a rewrite of the
        // file.
        if (contents && Exists(*contents, format::NormalisePath(key))) return true;
    }
    return Modify(key, true, [](Key&) { return true; });
}

bool SetString(std::string_view key, std::string_view name, std::string_view value) {
    Value v;
    v.name = name;
    v.kind = Kind::String;
    v.text = value;
    return PutValue(key, std::move(v));
}

bool SetDword(std::string_view key, std::string_view name, uint32_t value) {
    Value v;
    v.name = name;
    v.kind = Kind::Dword;
    v.dword = value;
    return PutValue(key, std::move(v));
}

bool SetBinary(std::string_view key, std::string_view name, std::span<const uint8_t> value) {
    Value v;
    v.name = name;
    v.kind = Kind::Binary;
    v.bytes.assign(value.begin(), value.end());
    return PutValue(key, std::move(v));
}

bool DeleteValue(std::string_view key, std::string_view name) {
    // Passing false for createKey stops a deletion from creating the key it looks in. The key
    // stays even when its last value is erased.
    return Modify(key, false, [&](Key& k) {
        for (auto it = k.values.begin(); it != k.values.end(); ++it) {
            if (text::EqualsNoCaseUtf8(it->name, name)) {
                k.values.erase(it);
                return true;
            }
        }
        return false;
    });
}

}  // namespace platform::registry
