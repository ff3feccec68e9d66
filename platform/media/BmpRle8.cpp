#include <algorithm>

#include "platform/media/BmpFormat.hpp"

namespace platform::gdi::bmpformat {
namespace {

// Writes pixels at (x, fileRow) onwards, clipped to the picture.
class RleTarget {
  public:
    RleTarget(std::vector<uint8_t>& pixels, int32_t width, int32_t height, bool topDown)
        : pixels_(pixels), width_(width), height_(height), topDown_(topDown) {}

    void Put(int64_t x, int64_t fileRow, uint8_t value) {
        if (x < 0 || x >= width_ || fileRow < 0 || fileRow >= height_) return;
        const int64_t row = topDown_ ? fileRow : height_ - 1 - fileRow;
        pixels_[static_cast<size_t>(row * width_ + x)] = value;
    }
    [[nodiscard]] bool Past(int64_t fileRow) const { return fileRow >= height_; }

  private:
    std::vector<uint8_t>& pixels_;
    int32_t width_;
    int32_t height_;
    bool topDown_;
};

// Length of the run of equal pixels starting at i, at most 255.
size_t RunLength(std::span<const uint8_t> row, size_t i) {
    size_t n = 1;
    while (i + n < row.size() && n < 255 && row[i + n] == row[i]) ++n;
    return n;
}

void EncodeRow(std::span<const uint8_t> row, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < row.size()) {
        const size_t run = RunLength(row, i);
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        // Gather single pixels up to the next run of two or more.
        size_t end = i + 1;
        while (end < row.size() && end - i < 255 && RunLength(row, end) < 2) ++end;
        const size_t count = end - i;
        if (count < 3) {  // absolute mode needs at least three pixels
            for (size_t k = i; k < end; ++k) {
                out.push_back(1);
                out.push_back(row[k]);
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(count));
            out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
                       row.begin() + static_cast<std::ptrdiff_t>(end));
            if (count % 2 != 0) out.push_back(0);  // absolute runs end on a word boundary
        }
        i = end;
    }
}

}  // namespace

bool DecodeRle8(std::span<const uint8_t> data, int32_t width, int32_t height, bool topDown,
                std::vector<uint8_t>& pixels) {
    RleTarget target(pixels, width, height, topDown);
    int64_t x = 0;
    int64_t row = 0;
    size_t i = 0;
    while (i < data.size()) {
        if (target.Past(row)) return true;
        if (data.size() - i < 2) return false;
        const uint8_t count = data[i];
        const uint8_t code = data[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k) target.Put(x + k, row, code);
            x += count;
            continue;
        }
        switch (code) {
            case 0:  // end of line
                x = 0;
                ++row;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // delta: right, then down the picture (up in file rows order)
                if (data.size() - i < 2) return false;
                x += data[i];
                row += data[i + 1];
                i += 2;
                break;
            default: {  // absolute run of `code` pixels, padded to an even length
                if (data.size() - i < code) return false;
                for (int k = 0; k < code; ++k) target.Put(x + k, row, data[i + k]);
                x += code;
                i += code;
                if (code % 2 != 0 && i < data.size()) ++i;
                break;
            }
        }
    }
    // Data that stops between codes without the end-of-bitmap code: keep what was drawn.
    return true;
}

std::vector<uint8_t> EncodeRle8(std::span<const uint8_t> pixels, int32_t width, int32_t height,
                                bool topDown) {
    std::vector<uint8_t> out;
    const auto w = static_cast<size_t>(width);
    for (int32_t fileRow = 0; fileRow < height; ++fileRow) {
        const int32_t row = topDown ? fileRow : height - 1 - fileRow;
        EncodeRow(pixels.subspan(static_cast<size_t>(row) * w, w), out);
        if (fileRow + 1 < height) {
            out.push_back(0);
            out.push_back(0);
        }
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

}  // namespace platform::gdi::bmpformat
