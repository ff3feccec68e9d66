#include "screens/starworkshop/StarStore.hpp"

#include <memory>

#include "model/assets/Asset.hpp"
#include "model/assets/StarShop.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/stars/EachStar.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/starworkshop/StarInProcess.hpp"

namespace screens {

namespace {

constexpr int32_t kStoredSize = 8;
// Game mode: what a new star costs, yen (掛星, every other kind).
constexpr int32_t kKakeboshiCost = 1000;
constexpr int32_t kOtherCost = 2000;

// The game's star shop as its file holds it, with a copy of the star added, written back.
void AddToShopFile(const model::TStar& star) {
    model::TStarShop shop;
    if (auto contents = model::ReadStarStockFile(model::StarShopPath)) {
        for (auto& entry : contents->entries) {
            if (!entry || !entry->star) continue;
            const int32_t kind = entry->star->KindValue();
            (model::IsKakeboshi(kind) ? shop.kakeboshi : shop.others).push_back(std::move(entry));
        }
    }
    model::AddToStarShop(shop, star);
    (void)model::SaveStarShop(shop);
}

}  // namespace

bool StoreNewStar(TStarInProcess& making, const std::string& name,
                  const model::TKayakuWork& blankSpark) {
    if (model::Asset == nullptr) return false;
    making.FillDefaults(blankSpark);
    model::TStar star(NextStarId++, static_cast<model::TStarType>(making.Kind()), name);
    star.SetSize(kStoredSize);
    making.CopyLayersTo(star);
    model::TAsset& asset = *model::Asset;
    const bool game = model::GameMode == model::TGameMode::Game;
    if (game) {
        (void)asset.SpendMoney(model::StarTypeOf(making.Kind()) == model::TStarType::STAR_KAKEBOSHI
                                   ? kKakeboshiCost
                                   : kOtherCost);
        asset.SaveUserData();
    }
    if (!asset.AddEachStar(std::make_unique<model::TEachStar>(star, 1))) return false;
    // The stock keeps the star only once its file holds it; the writer has told the player why
    // it could not.
    if (asset.SaveStarFile(game ? model::StarSokoPath : model::FreeStarPath) !=
        model::WriteResult::Written) {
        asset.WithdrawEachStar(star);
        return false;
    }
    if (game) AddToShopFile(star);
    return true;
}

}  // namespace screens
