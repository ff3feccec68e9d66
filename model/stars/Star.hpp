// A star: up to five gunpowder layers with a kind, a size and a name; its price, its pictures and
// its stored form (a StarRecord followed by the kind's number of KayakuRecords).
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/stars/KayakuWork.hpp"
#include "model/stars/StarType.hpp"
#include "platform/core/BinIo.hpp"

namespace model {

class TStar {
  public:
    static constexpr size_t kRecordSize = 124;      // StarRecord
    static constexpr size_t kKayakuRecordSize = 5;  // KayakuRecord
    static constexpr size_t kNameField = 104;       // Shift-JIS bytes the record can hold
    static constexpr size_t kNameLimit = 100;       // Shift-JIS bytes a star name keeps
    static constexpr size_t kMaxLayers = 5;

    int32_t id = 0;
    TStarType kind = TStarType::STAR_NONE;
    int32_t size = 0;
    std::string name;                    // UTF-8, at most kNameLimit bytes in Shift-JIS
    std::vector<TKayakuWork> layers;     // first = outermost, at most kMaxLayers
    int32_t price = 0;                   // filled by the star stock
    int32_t fuseNumber = 2;              // 導火線 1-5
    std::optional<QImage> frontPicture;  // the star in section
    std::optional<QImage> sidePicture;   // the star from the side

    TStar() = default;
    TStar(int32_t id, TStarType kind, const std::string& name);  // CreateNamed
    // CreateCopy: everything, pictures as 24-bit copies.
    TStar(const TStar& source);
    TStar& operator=(const TStar&) = delete;
    virtual ~TStar() = default;

    void SetSize(int32_t newSize) { size = newSize; }
    [[nodiscard]] int32_t KindValue() const { return static_cast<int32_t>(kind); }

    // One StarRecord. Reading needs 124 bytes to remain, else the star keeps what it had (false);
    // a name length above 104 fails the reader.
    bool ReadRecord(platform::binio::Reader& in);
    void WriteRecord(platform::binio::Writer& out) const;

    // The record and the kind's KayakuRecords, each read while more than 4 bytes remain.
    virtual bool LoadFromStream(platform::binio::Reader& in);
    // The record, the kind's KayakuRecords from layers 1 to N (a blank layer where the star has
    // none), then SavePicture.
    virtual void SaveToStream(platform::binio::Writer& out);
    // The bytes SaveToStream writes, without saving a picture.
    void WriteStoredForm(platform::binio::Writer& out) const;

    [[nodiscard]] int32_t Price() const;

    // Same id, same name (exact) and same size.
    [[nodiscard]] bool IsSame(const TStar& other) const;

    // Pictures (StarPicture.cpp). side 0: front, 1: side; made on first use.
    [[nodiscard]] const QImage& GetPicture(int32_t side);
    void MakePicture(int32_t side);
    void LoadPicture(const std::filesystem::path& folder);
    void SavePicture();
    // Draws the chosen picture stretched to the rect's size onto `image` at the rect's top-left,
    // the colour of its corners transparent.
    void DrawOn(int32_t left, int32_t top, int32_t width, int32_t height, QImage& image,
                int32_t side);
};

// The name cut to at most `maxBytes` Shift-JIS bytes at a character boundary.
[[nodiscard]] std::string CutStarName(const std::string& utf8Name, size_t maxBytes);

}  // namespace model
