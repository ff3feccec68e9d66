/*
 * Creates the program folder if needed and runs the asset generators on it, exiting with 2 for
 * wrong usage and 1 when either step fails.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assetgen/AssetRegistry.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <program folder>\n");
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    std::error_code ec;
    // A folder that already exists leaves ec clear.
    std::filesystem::create_directories(programFolder, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    return assetgen::RunAll(programFolder) == 0 ? 0 : 1;
}
