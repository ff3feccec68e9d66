/*
 * Static initialisers fill a name-sorted map; RunAll then calls each generator, counting failures
 * without stopping.
 */
#include "tools/assetgen/AssetRegistry.hpp"

#include <cstdio>
#include <map>

namespace assetgen {

namespace {
std::map<std::string, Generator>& Generators() {
    // Built on first use, so registration works whatever order static initialisers run in.
    static std::map<std::string, Generator> generators;
    return generators;
}
}  // namespace

void Register(std::string name, Generator generator) {
    // emplace keeps the first generator under a duplicate name.
    Generators().emplace(std::move(name), std::move(generator));
}

int RunAll(const std::filesystem::path& programFolder) {
    int failures = 0;
    for (const auto& [name, generate] : Generators()) {
        if (!generate(programFolder)) {
            std::fprintf(stderr, "assetgen: %s failed\n", name.c_str());
            ++failures;
        }
    }
    return failures;
}

}  // namespace assetgen
