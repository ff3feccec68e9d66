/*
 * Holds the stars that shells are built from. File bytes go through ParseKeyStarFile, with a
 * filter when only one set is wanted, and Fill copies the result into a newly sized array. Arrays
 * that are replaced move to retired_, so pointers given out by Record and Stages stay valid across
 * a reload for as long as the table lives.
 */
#include "showscreens/keyshells/KeyStarTable.hpp"

#include <algorithm>

#include "engine/core/LibrarySlot.hpp"
#include "model/records/RecordCodes.hpp"
#include "platform/core/Fs.hpp"
#include "showscreens/keyshells/KeyStarFile.hpp"

namespace showscreens {

namespace {

// The star-set generator: 16 bits of a linear congruential step of the seed.
int32_t SetHash(uint32_t n) {
    // Unsigned arithmetic wraps modulo 2^32 by definition, so any seed is allowed.
    const uint32_t v = 0xC496E360u * n + 0xC3E08BFAu;
    // The result is 0 to 65535 and never negative, so the remainders taken from it are valid
    // offsets.
    return static_cast<int32_t>((v >> 8) & 0xFFFFu);
}

constexpr int32_t kNoColour = 10;
constexpr int32_t kSparkColourBase = 6;  // spark colours follow the six flame colours

constinit engine::LibrarySlot<KeyStarTable> g_keyStars;

std::vector<uint8_t> ReadKeyStarFile() {
    return platform::fs::ReadFile(platform::fs::Resolve(kKeyStarFile))
        .value_or(std::vector<uint8_t>{});
}

}  // namespace

std::array<int32_t, kStarSetSize> StarSetIndices(int32_t set) {
    // The same set number always starts at the same seed, for example 18 for set 2. The order of
    // the draws below is part of the result: swapping two of them would change the sets.
    uint32_t seed = 9u * static_cast<uint32_t>(set);
    const auto next = [&seed] { return SetHash(seed++); };
    std::array<int32_t, kStarSetSize> r{};
    r[0] = next() % 5;
    // The draws come from separate ranges, 0-4, 5-9, 10-29, 30-40, 41-44 and 45-48, so only two
    // draws from the same range can collide and need repeating.
    do r[1] = next() % 5;
    while (r[1] == r[0]);
    r[2] = next() % 5 + 5;
    r[3] = next() % 20 + 10;
    do r[4] = next() % 20 + 10;
    while (r[4] == r[3]);
    r[5] = next() % 11 + 30;
    do r[6] = next() % 11 + 30;
    while (r[6] == r[5]);
    r[7] = next() % 4 + 41;
    r[8] = next() % 4 + 45;
    std::sort(r.begin(), r.end());
    return r;
}

void KeyStarTable::Resize(int32_t n) {
    // Moving the owner leaves the entries at their address, so records still in use are not
    // disturbed.
    if (entries_) retired_.push_back(std::move(entries_));
    count_ = std::max(n, 0);
    entries_ = std::make_unique<Entry[]>(static_cast<size_t>(count_));
    for (int32_t i = 0; i < count_; ++i) {
        Entry& e = entries_[static_cast<size_t>(i)];
        e.box.kayaku = e.stages.data();
    }
}

void KeyStarTable::Fill(const std::vector<KeyStarData>& stars) {
    Resize(static_cast<int32_t>(stars.size()));
    for (size_t i = 0; i < stars.size(); ++i) {
        Entry& e = entries_[i];
        e.box = stars[i].box;
        // The copied box brings a null kayaku with it and wipes out the link made by Resize, so it
        // is set again.
        e.box.kayaku = e.stages.data();
        std::copy(stars[i].stages.begin(), stars[i].stages.end(), e.stages.begin());
        e.sizeClass = stars[i].sizeClass;
        e.id = stars[i].id;
    }
}

void KeyStarTable::LoadSetFrom(std::span<const uint8_t> bytes, int32_t set) {
    const std::array<int32_t, kStarSetSize> wanted = StarSetIndices(set);
    // The filter sees file indices. In the table the stars stand close together, and Id gives the
    // file index back.
    Fill(ParseKeyStarFile(bytes, [&](int32_t i) {
        return std::find(wanted.begin(), wanted.end(), i) != wanted.end();
    }));
}

void KeyStarTable::LoadAllFrom(std::span<const uint8_t> bytes) {
    Fill(ParseKeyStarFile(bytes, [](int32_t) { return true; }));
}

void KeyStarTable::LoadSet(int32_t set) { LoadSetFrom(ReadKeyStarFile(), set); }
void KeyStarTable::LoadAll() { LoadAllFrom(ReadKeyStarFile()); }

const KeyStarTable::Entry* KeyStarTable::At(int32_t i) const {
    if (i < 0 || i >= count_) return nullptr;
    return &entries_[static_cast<size_t>(i)];
}

Hoshibako* KeyStarTable::Record(int32_t i) {
    // At serves as the range check only; the writable pointer is taken from entries_.
    const Entry* e = At(i);
    return e != nullptr ? &entries_[static_cast<size_t>(i)].box : nullptr;
}

Kayaku* KeyStarTable::Stages(int32_t i) {
    const Entry* e = At(i);
    return e != nullptr ? entries_[static_cast<size_t>(i)].stages.data() : nullptr;
}

int32_t KeyStarTable::SizeClass(int32_t i) const {
    const Entry* e = At(i);
    return e != nullptr ? e->sizeClass : 0;
}

int32_t KeyStarTable::Id(int32_t i) const {
    const Entry* e = At(i);
    return e != nullptr ? e->id : 0;
}

int32_t KeyStarTable::ColourCode(int32_t i) const {
    const Entry* e = At(i);
    if (e == nullptr) return 0;
    // Small split and split stars show the colour of their second stage.
    const bool second =
        e->box.syurui == records::kStarCodeKowari || e->box.syurui == records::kStarCodeBunpo;
    const Kayaku& k = e->stages[second ? 1 : 0];
    int32_t code = kNoColour;
    // Spark colour 1 becomes code 7. Stages that are neither spark nor flame keep kNoColour.
    if (k.syurui == kStageSpark) code = k.color + kSparkColourBase;
    if (k.syurui == kStageFlame) code = k.color;
    // A colour the swatches do not have shows as no colour.
    return (code < 0 || code > kNoColour) ? kNoColour : code;
}

KeyStarTable& KeyStars() {
    // The first use creates the table when nobody has done so yet.
    if (!g_keyStars) CreateKeyStars();
    return *g_keyStars;
}

void CreateKeyStars() { g_keyStars.Reset(std::make_unique<KeyStarTable>()); }
void DestroyKeyStars() { g_keyStars.Reset(); }

}  // namespace showscreens
