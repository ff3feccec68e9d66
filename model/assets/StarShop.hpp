// The star shop of the star workshop: entries of kinds 1 and 2 in one list, every other kind in
// the other, stored as a star stock file (first list, then second).
#pragma once

#include <filesystem>

#include "model/common/ModelFileWriter.hpp"
#include "model/stars/EachStar.hpp"

namespace model {

struct TStarShop {
    TEachStarList kakeboshi;  // kinds 1 and 2
    TEachStarList others;
    std::filesystem::path path;  // empty: StarShopPath
};

// Writes the shop to its own path or StarShopPath; a file that cannot be written is reported
// (ShowSaveFailure).
WriteResult SaveStarShop(TStarShop& shop);

// A copy of the star with count 1 merged into the list of its kind group (MergeEachStar).
void AddToStarShop(TStarShop& shop, const TStar& star);

}  // namespace model
