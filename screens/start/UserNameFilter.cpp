#include "screens/start/UserNameFilter.hpp"

#include "screens/shared/NameFilter.hpp"

namespace screens {

void FilterUserName(std::string& cp932, size_t& caret) {
    FilterNameBytes(cp932, caret, kUserNameMaxBytes);
}

void FilterUserNameUtf8(std::string& utf8, int& caretUtf16) {
    FilterNameUtf8(utf8, caretUtf16, kUserNameMaxBytes);
}

}  // namespace screens
