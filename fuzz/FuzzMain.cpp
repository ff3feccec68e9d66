// One libFuzzer target: the entry named by LUMIVAR_FUZZ_TARGET (see entries/FuzzTargets.cpp).
#include <cstdio>
#include <cstdlib>

#include "fuzz/entries/FuzzEntries.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up on the first input and kept for all later ones. An unknown name aborts, so a
    // misnamed target cannot run on as if it were testing something.
    static const fuzz::Target* const target = fuzz::FindTarget(LUMIVAR_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz entry named %s\n", LUMIVAR_FUZZ_TARGET);
        std::abort();
    }
    target->entry({data, size});
    return 0;
}
