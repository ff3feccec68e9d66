/*
 * Reads, writes, prices and compares stars. A stored star is a fixed-size record followed by five
 * bytes for each layer, and the star's kind, not its layer list, decides how many layers are
 * written or expected. Loading therefore reads the record first and the layers after it. Names are
 * cut by their CP932 length both on construction and on reading, so the limit counts bytes and not
 * characters.
 */
#include "model/stars/Star.hpp"

#include <cmath>

#include "model/stars/KayakuColor.hpp"
#include "platform/core/Rounding.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace binio = platform::binio;

// A name that fits is returned as it came, without a round trip through CP932. The limit is in
// bytes, so 10 full-width characters use 20.
std::string CutStarName(const std::string& utf8Name, size_t maxBytes) {
    const std::string cp932 = platform::text::ToCp932(utf8Name);
    if (cp932.size() <= maxBytes) return utf8Name;
    return platform::text::ToUtf8(platform::text::TruncateCp932(cp932, maxBytes));
}

TStar::TStar(int32_t starId, TStarType starKind, const std::string& starName)
    : id(starId), kind(starKind), name(CutStarName(starName, kNameLimit)) {}

TStar::TStar(const TStar& source)
    : id(source.id),
      kind(source.kind),
      size(source.size),
      name(source.name),
      layers(source.layers),
      price(source.price),
      fuseNumber(source.fuseNumber) {
    // Pictures are copied as 32-bit RGB without transparency; a picture the source lacks stays
    // absent here too.
    if (source.frontPicture)
        frontPicture = source.frontPicture->convertToFormat(QImage::Format_RGB32);
    if (source.sidePicture) sidePicture = source.sidePicture->convertToFormat(QImage::Format_RGB32);
}

// Values are gathered in locals and assigned only after the whole record was read, so a failed
// read leaves the star as it was.
bool TStar::ReadRecord(binio::Reader& in) {
    if (!in.ok() || in.remaining() < kRecordSize) return false;
    const int32_t newId = in.I32();
    const uint8_t newKind = in.U8();
    (void)in.Skip(3);
    const int32_t newSize = in.I32();
    const uint8_t length = in.U8();
    // The length is checked before it is used, as the skip of 107 - length below must not turn
    // negative.
    if (length > kNameField) {
        in.Fail("star name longer than 104 bytes");
        return false;
    }
    // Name and filler together take 107 bytes: a 20-byte name is followed by a skip of 87, which
    // puts the fuse number at a fixed offset.
    const std::vector<uint8_t> nameBytes = in.Bytes(length);
    (void)in.Skip(107 - length);
    const int32_t newFuse = in.I32();
    if (!in.ok()) return false;
    id = newId;
    kind = static_cast<TStarType>(newKind);
    size = newSize;
    const std::string cp932(nameBytes.begin(), nameBytes.end());
    name = platform::text::ToUtf8(platform::text::TruncateCp932(cp932, kNameLimit));
    fuseNumber = newFuse;
    return true;
}

void TStar::WriteRecord(binio::Writer& out) const {
    out.I32(id);
    out.U8(static_cast<uint8_t>(kind));
    out.Zeros(3);
    out.I32(size);
    out.PStr(name, kNameField);
    out.Zeros(3);
    out.I32(fuseNumber);
}

// Layers are appended, so this expects a star without layers, such as the new one TEachStar makes.
bool TStar::LoadFromStream(binio::Reader& in) {
    if (!ReadRecord(in)) return false;
    const int32_t n = StarLayerCount(KindValue());
    // A layer takes 5 bytes. Data that ends early gives fewer layers and is not an error.
    for (int32_t i = 0; i < n && in.remaining() > 4; ++i) {
        const uint8_t colour = in.U8();
        const uint8_t layerKind = in.U8();
        TKayakuWork layer = TKayakuWork::Create(layerKind, colour);
        layer.brightness = in.U8();
        layer.blink = in.U8();
        layer.burn = in.U8();
        // A layer beyond the limit is still read, only not kept, so the stream position stays
        // right for what follows.
        if (layers.size() < kMaxLayers) layers.push_back(layer);
    }
    return in.ok();
}

// Writes as many layers as the kind calls for: surplus ones are left out.
void TStar::WriteStoredForm(binio::Writer& out) const {
    WriteRecord(out);
    const int32_t n = StarLayerCount(KindValue());
    // A layer the star lacks is stored as a blank layer of no colour.
    const TKayakuWork blank = TKayakuWork::Create(0, static_cast<int32_t>(TKayakuColor::None));
    for (int32_t i = 0; i < n; ++i) {
        const TKayakuWork& layer = static_cast<size_t>(i) < layers.size() ? layers[i] : blank;
        out.U8(static_cast<uint8_t>(layer.colour));
        out.U8(static_cast<uint8_t>(layer.kind));
        out.U8(static_cast<uint8_t>(layer.brightness));
        out.U8(static_cast<uint8_t>(layer.blink));
        out.U8(static_cast<uint8_t>(layer.burn));
    }
}

void TStar::SaveToStream(binio::Writer& out) {
    WriteStoredForm(out);
    SavePicture();
}

// Size factor 1.0 and base 300, with a red layer and a blinking gold one, give 300 * 1.2 = 360 for
// the second run, then 50 for the spark colour and 80 for the blink: 490.
int32_t TStar::Price() const {
    // Size factor by SizeIndex 1-13, and the base price by star kind 0-12.
    static constexpr float kSizeFactor[14] = {0.0f, 0.8f, 0.9f, 1.0f, 1.3f,  1.6f,  1.8f,
                                              2.0f, 3.0f, 5.0f, 8.0f, 10.0f, 15.0f, 20.0f};
    static constexpr int32_t kKindBase[13] = {0,   30,  80,  300, 250, 200, 400,
                                              300, 300, 440, 440, 440, 440};
    const int32_t k = KindValue();
    const int32_t base = k >= 0 && k <= 12 ? kKindBase[k] : 0;  // STAR_ERROR prices as nothing
    // The running value is a 32-bit float; every step is stored back at that precision.
    float price = kSizeFactor[SizeIndex(size)] * static_cast<float>(base);

    struct Run {
        int32_t colour;
        int32_t blinkSum;
    };
    std::vector<Run> runs;
    for (const TKayakuWork& layer : layers) {
        // Only adjacent layers of equal colour merge: red, red, gold, red makes three runs.
        if (!runs.empty() && runs.back().colour == layer.colour) {
            runs.back().blinkSum += layer.blink;
        } else {
            runs.push_back({layer.colour, layer.blink});
        }
    }
    // Starts at 1 because the first run costs nothing extra. The factors must come before the
    // fixed additions, which would otherwise be multiplied too.
    for (size_t i = 1; i < runs.size(); ++i) price = static_cast<float>(price * 1.2);
    for (const Run& run : runs) {
        if (IsSparkColor(run.colour)) price = static_cast<float>(price + 50.0);
        if (run.blinkSum > 0) price = static_cast<float>(price + 80.0);
    }
    return platform::RoundHalfEven(static_cast<double>(price) / 10.0) * 10;
}

// Kind, layers and fuse number are not compared, so stars that differ only there are counted as
// one entry in the lists.
bool TStar::IsSame(const TStar& other) const {
    return id == other.id && name == other.name && size == other.size;
}

}  // namespace model
