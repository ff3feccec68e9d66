// The key stars: the small table of ready-made stars that key shells are composed from, read
// from "data\keyhoshiA_0.txt" either whole or as a star set of nine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/records/ShowRecords.hpp"

namespace showscreens {

struct KeyStarData;

inline constexpr const char* kKeyStarFile = "data\\keyhoshiA_0.txt";
inline constexpr int32_t kStarSetSize = 9;

// The nine file indices of star set s, distinct and ascending.
[[nodiscard]] std::array<int32_t, kStarSetSize> StarSetIndices(int32_t set);

class KeyStarTable {
  public:
    struct Entry {
        Hoshibako box{};  // box.kayaku points at stages
        std::array<Kayaku, kStagesPerStar> stages{};
        int32_t sizeClass = 0;
        int32_t id = 0;
    };

    KeyStarTable() = default;
    KeyStarTable(const KeyStarTable&) = delete;
    KeyStarTable& operator=(const KeyStarTable&) = delete;

    // n zeroed entries, each star box linked to its stages. The old entries are kept alive until
    // the table goes (stars in the sky may still burn with their records).
    void Resize(int32_t n);
    // The nine key stars of a star set; LoadAll every star of the file (id = its index). A
    // missing file leaves the table empty; a short one keeps the stars read completely.
    void LoadSet(int32_t set);
    void LoadAll();
    // The same over the file's bytes (tests and the fuzz entry).
    void LoadSetFrom(std::span<const uint8_t> bytes, int32_t set);
    void LoadAllFrom(std::span<const uint8_t> bytes);

    [[nodiscard]] int32_t Count() const { return count_; }
    // Null, size class 0, id 0 and colour code 0 for an index outside the table.
    [[nodiscard]] Hoshibako* Record(int32_t i);
    [[nodiscard]] Kayaku* Stages(int32_t i);
    [[nodiscard]] int32_t SizeClass(int32_t i) const;
    [[nodiscard]] int32_t Id(int32_t i) const;
    // The swatch colour 0-10 (red, yellow, green, blue, purple, white, orange, gold, nishiki,
    // silver, none) of star i.
    [[nodiscard]] int32_t ColourCode(int32_t i) const;

  private:
    [[nodiscard]] const Entry* At(int32_t i) const;
    // The table resized to the stars read, each copied with its stages, size class and id.
    void Fill(const std::vector<KeyStarData>& stars);

    std::unique_ptr<Entry[]> entries_;
    int32_t count_ = 0;
    std::vector<std::unique_ptr<Entry[]>> retired_;
};

// The one key-star table of this load of the engine; CreateKeyStars builds it afresh (the
// screens' globals do, when the engine library is loaded) and DestroyKeyStars frees it.
[[nodiscard]] KeyStarTable& KeyStars();
void CreateKeyStars();
void DestroyKeyStars();

}  // namespace showscreens
