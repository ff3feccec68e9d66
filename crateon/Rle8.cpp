/*
 * Unpacks a BI_RLE8 command stream into rows of 8-bit indices, bottom row first. UnpackRle8 clears
 * the output, gets the size from Rle8PixelBytes, then has a decoder walk the stream once with one
 * read offset and one write position. Each command is checked against both buffers before it
 * writes or moves, and the first bad one ends the walk.
 */
#include "crateon/Rle8.hpp"

#include <algorithm>
#include <cstring>

namespace crateon {

std::optional<size_t> Rle8PixelBytes(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kMaxRle8Dimension || height > kMaxRle8Dimension) {
        return std::nullopt;
    }
    const size_t bytes = static_cast<size_t>(Rle8Stride(width)) * static_cast<size_t>(height);
    // 16384 × 4096 gives exactly 67108864 bytes and passes; one more row is refused.
    if (bytes > kMaxRle8PixelBytes) return std::nullopt;
    return bytes;
}

namespace {

// Escape codes that follow a zero count byte.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kDelta = 2;

// Walks the command stream with the write position (x, y); y == height means past the top row.
class Rle8Decoder {
  public:
    Rle8Decoder(std::span<const uint8_t> packed, int32_t width, int32_t height,
                std::span<uint8_t> out)
        : packed_(packed), width_(width), height_(height), stride_(Rle8Stride(width)), out_(out) {}

    bool Run() {
        for (;;) {
            if (Remaining() < 2) return false;  // no end-of-picture, or half a command
            const uint8_t count = packed_[at_];
            const uint8_t code = packed_[at_ + 1];
            at_ += 2;
            if (count > 0) {
                // Rows do not wrap by themselves: after a full row x_ equals width_, so another
                // run is refused until an end of line or a delta moves up.
                if (!Fits(count)) return false;
                std::memset(Row() + x_, code, count);
                x_ += count;
                continue;
            }
            switch (code) {
                case kEndOfLine:
                    if (y_ >= height_) return false;
                    x_ = 0;
                    ++y_;
                    break;
                case kEndOfPicture:
                    return true;
                case kDelta: {
                    if (Remaining() < 2) return false;
                    const int64_t dx = packed_[at_];
                    const int64_t dy = packed_[at_ + 1];
                    at_ += 2;
                    // Landing exactly on width_ or height_ is allowed, but no pixel can be written
                    // there.
                    if (x_ + dx > width_ || y_ + dy > height_) return false;
                    x_ += dx;
                    y_ += dy;
                    break;
                }
                default: {
                    // Three literals take 4 bytes of input, four also take 4; x_ advances by the
                    // unpadded count.
                    const size_t padded = code + (code & 1u);  // literals keep 16-bit alignment
                    if (Remaining() < padded || !Fits(code)) return false;
                    std::memcpy(Row() + x_, packed_.data() + at_, code);
                    at_ += padded;
                    x_ += code;
                    break;
                }
            }
        }
    }

  private:
    // Cannot wrap below zero, because at_ advances only over bytes already checked here.
    [[nodiscard]] size_t Remaining() const { return packed_.size() - at_; }
    // True when `count` pixels from the position stay inside the current row of the picture.
    [[nodiscard]] bool Fits(int64_t count) const { return y_ < height_ && x_ + count <= width_; }
    // Call only after Fits: at y_ == height_ this points past the last row.
    [[nodiscard]] uint8_t* Row() const { return out_.data() + y_ * stride_; }

    std::span<const uint8_t> packed_;
    int64_t width_;
    int64_t height_;
    int64_t stride_;
    std::span<uint8_t> out_;
    size_t at_ = 0;
    int64_t x_ = 0;
    int64_t y_ = 0;
};

}  // namespace

bool UnpackRle8(std::span<const uint8_t> packed, int32_t width, int32_t height,
                std::span<uint8_t> out) {
    // Clearing comes before the size check so that a refused size also leaves zeros.
    std::fill(out.begin(), out.end(), uint8_t{0});
    const std::optional<size_t> bytes = Rle8PixelBytes(width, height);
    if (!bytes || out.size() < *bytes) return false;
    if (Rle8Decoder(packed, width, height, out.first(*bytes)).Run()) return true;
    // Wipes the rows written before the bad command.
    std::fill(out.begin(), out.end(), uint8_t{0});
    return false;
}

}  // namespace crateon
