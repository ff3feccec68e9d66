// The player's property while the program runs (TAsset): the user record, the shell warehouse and
// the star stock, a grid of counted star entries by star kind (1-12) and size index (1-13). There
// is one asset, created once the user is known; it is the star stock the shell model takes stars
// from and puts them back to.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/common/ModelFileWriter.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/stars/EachStar.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserRecord.hpp"

namespace model {

// The entries of one grid cell.
using TStarUnit = TEachStarList;

// The four entry lists the game-mode star-stock window builds from the grid; the asset removes an
// entry from them when the entry leaves the grid.
extern std::array<std::vector<TEachStar*>, 4> StarViewLists;

// Called after the star stock changed: with the entry whose count changed, or null when the views
// are to be rebuilt. Installed by the star-stock windows while they are open.
extern std::function<void(const TEachStar* changed)> StarStockViewsChanged;
// Called after the money changed (the money display).
extern std::function<void()> MoneyChanged;

class TAsset : public TShellAssetLink {
  public:
    static constexpr int32_t kKinds = StarKindNumber(TStarType::STAR_TAKI);  // kinds 1-12
    static constexpr int32_t kSizeIndexes = 13;

    UserRecord userRecord;
    std::unique_ptr<TSorbelSoko> warehouse;
    std::array<uint8_t, 4> gameFlags{};
    double playStart = 0;  // date-time the play-time count last restarted

    // The empty grid, the user record loaded (LoadUserRecord), play start := now. The asset
    // becomes the one asset (`Asset`) and the shell model's star stock.
    TAsset();
    explicit TAsset(double now);
    TAsset(const TAsset&) = delete;
    TAsset& operator=(const TAsset&) = delete;
    // In GameMode 2 saves warehouse, stock and (with the play time brought up to date) the user
    // record.
    ~TAsset() override;

    // Fills warehouse and stock for GameMode: 1 the default star text "DefStar0.dat", 2 the game
    // warehouse and StarSokoPath, 3 the free warehouse and FreeStarPath.
    void LoadForMode();
    void SaveUserData();
    void SaveUserData(double now);
    // The time of day elapsed since the play start (whole days dropped), added in seconds.
    void AddPlayTime();
    void AddPlayTime(double now);
    void LoadSoko(const std::filesystem::path& folder);
    void SaveSoko(const std::filesystem::path& folder);

    // False when the file does not exist or a number in it is not one (the stars before it stay).
    bool LoadDefStarText(const std::filesystem::path& path);
    // Clears the stock and reads the file; a missing file falls back to the default star files of
    // the mode. False when the file is damaged: the whole entries before the damage stay, the
    // player is told and the damaged file is kept as a copy beside it (its name + ".bak").
    bool LoadStarFile(const std::filesystem::path& path);
    // Purges used-up entries and writes the stock; a file that cannot be written is reported
    // (ShowSaveFailure).
    WriteResult SaveStarFile(const std::filesystem::path& path);

    // TShellAssetLink: the shell model's view of the stock.
    [[nodiscard]] std::unique_ptr<TStar> TakeStar(const TStar& star) override;
    void PutBackStar(std::unique_ptr<TStar> star) override;
    [[nodiscard]] bool AllContestsDone() const override;

    // Into the entry's cell, merged into an equal entry (TStar::IsSame). False (entry dropped)
    // for a star kind outside 1-12.
    bool AddEachStar(std::unique_ptr<TEachStar> entry);
    // Undoes AddEachStar of a single star: the equal entry counts one less, and goes at none.
    void WithdrawEachStar(const TStar& star);
    [[nodiscard]] TEachStar* FindEachStar(const TStar& star) const;
    [[nodiscard]] TEachStar* FindEachStarByName(const TStar& star) const;

    // Group 1-4, entry n of StarViewLists; null outside.
    [[nodiscard]] TEachStar* GetViewEntry(int32_t group, int32_t n) const;
    [[nodiscard]] std::unique_ptr<TStar> TakeViewStar(int32_t group, int32_t n);
    // The entry's star leaves the stock: the mode's stock file is written without it first, and
    // only then the entry and its picture go. False, with everything kept, when the file cannot
    // be written (the player was told) or there is no such entry.
    bool DeleteViewStar(int32_t group, int32_t n);

    void ClearStars();
    // Commits every count and drops the entries at 0 with their pictures, `spared` excepted.
    void PurgeEmptyStars(const TEachStar* spared = nullptr);
    void RestoreStars();
    [[nodiscard]] bool HasStockFor(const TEachStar& entry, int32_t n) const;

    // -999 and no change when the money is short; else the money left.
    int32_t SpendMoney(int32_t amount);
    int32_t EarnMoney(int32_t amount);

    // Whether a new shell or programme name would clash with a stocked shell, a star, the market
    // or a programme.
    [[nodiscard]] bool IsNameUsed(const std::string& name) const;

    // The cell of a star kind (1-12) and size; null for a kind outside.
    [[nodiscard]] TStarUnit* Cell(int32_t kind, int32_t size);
    [[nodiscard]] const TStarUnit* Cell(int32_t kind, int32_t size) const;
    // Every entry in file order: kind 1 to 12, within a kind size index 1 to 13.
    [[nodiscard]] std::vector<TEachStar*> Entries() const;

  private:
    // SaveStarFile with `leftOut` kept in the grid but not written; with `leftOut` a failure is
    // reported as a failed delete (ShowDeleteFailure).
    WriteResult WriteStarFile(const std::filesystem::path& path, const TEachStar* leftOut);
    // Reads a stock file into the grid; `pictures` copies each star's default picture first.
    bool ReadStockInto(const std::filesystem::path& path, bool pictures);
    // The grid entry equal to the star (TStar::IsSame), and its cell.
    [[nodiscard]] TEachStar* FindSame(const TStar& star, TStarUnit** cell = nullptr) const;
    // Removes the entry from its cell and the view lists and gives it back.
    std::unique_ptr<TEachStar> Remove(TEachStar* entry);
    void ForgetInViews(const TEachStar* entry);
    [[nodiscard]] std::filesystem::path DefaultPictureFolder() const;
    void TakeDefaultPicture(TStar& star) const;

    std::array<std::array<TStarUnit, kSizeIndexes>, kKinds> grid_;
};

// The one asset, or null before it is made.
extern TAsset* Asset;

}  // namespace model
