#include "model/shells/ShellAssetLink.hpp"

#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"

namespace model {
namespace {
TShellAssetLink* g_link = nullptr;
}  // namespace

void SetShellAssetLink(TShellAssetLink* link) { g_link = link; }

std::unique_ptr<TStar> AssetTakeStar(const TStar& star) {
    if (g_link) return g_link->TakeStar(star);
    // Without a stock nothing can be taken in game mode; elsewhere the stock is unlimited.
    if (GameMode == TGameMode::Game) return nullptr;
    return std::make_unique<TStar>(star);
}

void AssetPutBackStar(std::unique_ptr<TStar> star) {
    if (g_link && star) g_link->PutBackStar(std::move(star));
}

bool AssetAllContestsDone() { return g_link && g_link->AllContestsDone(); }

}  // namespace model
