/*
 * Keeps the shop's stars in two lists by kind and writes them as one stock file, with no mark
 * where the second list begins.
 */
#include "model/assets/StarShop.hpp"

#include "model/assets/StarStockFile.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"

namespace model {

WriteResult SaveStarShop(TStarShop& shop) {
    const std::filesystem::path path = shop.path.empty() ? StarShopPath : shop.path;
    // Refused before encoding, because encoding already commits the counts and saves the pictures.
    if (RefuseReadOnly(path)) return WriteResult::ReadOnly;
    std::vector<TEachStar*> entries;
    for (const TEachStarList* list : {&shop.kakeboshi, &shop.others}) {
        for (const auto& entry : *list) entries.push_back(entry.get());
    }
    const WriteResult result =
        WriteModelFile(path, EncodeStarStock(entries, UserName, path.filename().string()));
    // A read-only result has returned above, so only a failed write is reported here.
    if (result == WriteResult::Failed) ShowCannotSave(path);
    return result;
}

void AddToStarShop(TStarShop& shop, const TStar& star) {
    const int32_t kind = star.KindValue();
    TEachStarList& list = IsKakeboshi(kind) ? shop.kakeboshi : shop.others;
    MergeEachStar(list, std::make_unique<TEachStar>(star, 1));
}

}  // namespace model
