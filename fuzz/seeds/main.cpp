// lumivar_fuzz_seeds <program folder> <corpus root>: writes every target's seed inputs into
// <corpus root>/<target>/.
// lumivar_fuzz_seeds --targets: lists the targets, one "name longest-input" line each.
#include <cstdio>
#include <string_view>

#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/seeds/SeedWriter.hpp"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--targets") {
        for (const fuzz::Target& target : fuzz::Targets()) {
            std::printf("%.*s %zu\n", static_cast<int>(target.name.size()), target.name.data(),
                        target.maxLength);
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <corpus root> | --targets\n", argv[0]);
        return 2;
    }
    fuzz::Prepare();
    const size_t written = fuzz::WriteSeeds(argv[1], argv[2]);
    std::printf("%zu seed files written to %s\n", written, argv[2]);
    return written == 0 ? 1 : 0;
}
