// Loaded by library_test: exports by name and by ordinal, and a global whose value shows whether
// a load starts from fresh state.
#include "platform/core/Ordinals.hpp"

namespace {

struct Counter {
    Counter() : value(100) {}  // set when the library is loaded
    int value;
};
Counter counter;

}  // namespace

extern "C" __attribute__((visibility("default"))) int LibTestAnswer() { return 42; }
extern "C" __attribute__((visibility("default"))) int LibTestBump() { return ++counter.value; }

LUMIVAR_ORDINAL_TABLE({1, "LibTestAnswer"}, {7, "LibTestBump"}, {9, "NotExported"})
