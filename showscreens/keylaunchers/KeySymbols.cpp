/*
 * Keeps six symbol places and a count that typing and deleting move, and writes them out as a key
 * string. Places from count_ onwards stay empty.
 */
#include "showscreens/keylaunchers/KeySymbols.hpp"

namespace showscreens {

bool KeySymbols::Append(int32_t v) {
    if (count_ >= kSymbolCount) return false;
    symbols_[static_cast<size_t>(count_++)] = static_cast<uint8_t>(v);
    return true;
}

bool KeySymbols::AppendEmpty() { return Append(kEmptySymbol); }

bool KeySymbols::Advance() {
    // No symbol is written: the place passed over is already empty, so the result matches
    // AppendEmpty.
    ++count_;
    if (count_ > kSymbolCount) {
        count_ = kSymbolCount;
        return false;
    }
    return true;
}

bool KeySymbols::Delete() {
    if (count_ <= 0) return false;
    --count_;
    symbols_[static_cast<size_t>(count_)] = kEmptySymbol;
    return true;
}

void KeySymbols::Clear() {
    count_ = 0;
    symbols_.fill(kEmptySymbol);
}

// All six places are written whatever the count. Symbols 3 and 0 give '3', '0', byte 255, '@' and
// three more bytes 255.
std::string KeySymbols::ToText() const {
    const auto symbol = [this](size_t i) {
        const uint8_t s = symbols_[i];
        return s == kEmptySymbol ? static_cast<char>(kEmptySymbol) : static_cast<char>('0' + s);
    };
    std::string text;
    for (size_t i = 0; i < 3; ++i) text += symbol(i);
    text += '@';
    for (size_t i = 3; i < 6; ++i) text += symbol(i);
    return text;
}

uint8_t KeySymbols::Symbol(int32_t i) const {
    return i >= 0 && i < kSymbolCount ? symbols_[static_cast<size_t>(i)] : kEmptySymbol;
}

}  // namespace showscreens
