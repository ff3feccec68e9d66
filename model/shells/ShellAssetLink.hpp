// What the shell model asks of the asset's star stock: take a star like a given one, and put a
// loose star back; and whether all contests are done (the fifth layer of a size-50 shell). The
// asset installs itself; without it stars are copied outside game mode and dropped when put back.
#pragma once

#include <memory>

namespace model {

class TStar;

class TShellAssetLink {
  public:
    virtual ~TShellAssetLink() = default;
    // Outside GameMode 2 a copy; in GameMode 2 one taken from the equal stock entry, or null.
    [[nodiscard]] virtual std::unique_ptr<TStar> TakeStar(const TStar& star) = 0;
    // The stock takes the star (or drops it).
    virtual void PutBackStar(std::unique_ptr<TStar> star) = 0;
    // The user record's all-contests-done flag.
    [[nodiscard]] virtual bool AllContestsDone() const = 0;
};

// Installs the asset (null: none). Not owned.
void SetShellAssetLink(TShellAssetLink* link);

[[nodiscard]] std::unique_ptr<TStar> AssetTakeStar(const TStar& star);
void AssetPutBackStar(std::unique_ptr<TStar> star);
[[nodiscard]] bool AssetAllContestsDone();

}  // namespace model
