// The composer's symbols: up to six star symbols (0-8, 255 empty), three body layers then three
// tail slots, turned into a seven-character key string.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace showscreens {

inline constexpr int32_t kSymbolCount = 6;
inline constexpr uint8_t kEmptySymbol = 255;

class KeySymbols {
  public:
    KeySymbols() { Clear(); }
    bool Append(int32_t v);  // fails at six symbols
    bool AppendEmpty();
    bool Advance();  // count + 1; at seven it falls back to six and fails
    bool Delete();   // fails at 0
    void Clear();
    // Symbols 0-2, "@", symbols 3-5; each a digit, or the byte 255 when empty.
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] uint8_t Symbol(int32_t i) const;
    [[nodiscard]] int32_t Count() const { return count_; }
    [[nodiscard]] const std::array<uint8_t, kSymbolCount>& Symbols() const { return symbols_; }

  private:
    int32_t count_ = 0;
    std::array<uint8_t, kSymbolCount> symbols_{};
};

}  // namespace showscreens
