/*
 * Keeps the player's star stock, shell warehouse and user record in step with their files for the
 * current game mode. Stars sit in grid cells by kind and size, and the cells own the entries; the
 * global view lists hold plain pointers, so an entry must leave those lists before it is
 * destroyed. LoadForMode fills the stock, taking and putting back stars changes it, and writing
 * the star file first commits the counts and drops entries at 0. Changes to stock and money are
 * announced through global callbacks, which may be unset.
 */
#include "model/assets/Asset.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "model/assets/DefStarText.hpp"
#include "model/assets/MarketList.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/common/DamagedFile.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/stars/StarPicture.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace stdfs = std::filesystem;

std::array<std::vector<TEachStar*>, 4> StarViewLists;
std::function<void(const TEachStar* changed)> StarStockViewsChanged;
std::function<void()> MoneyChanged;
TAsset* Asset = nullptr;

namespace {

constexpr int32_t kSecondsPerDay = 86400;

// Callers pass the entry when just its count changed and null after adding or removing one; a
// merge in AddEachStar also passes null.
void ViewsChanged(const TEachStar* changed = nullptr) {
    if (StarStockViewsChanged) StarStockViewsChanged(changed);
}

// The error_code overload makes an unreachable path read as "no file" instead of throwing.
bool IsFile(const stdfs::path& path) {
    std::error_code ec;
    return !path.empty() && stdfs::is_regular_file(path, ec);
}

// "Default\" + file below the program folder.
stdfs::path DefaultFile(const std::string& file) { return ProgramFilePath("Default\\" + file); }

}  // namespace

TAsset::TAsset() : TAsset(platform::binio::NowDateTime()) {}

TAsset::TAsset(double now) : playStart(now) {
    (void)LoadUserRecord(userRecord, now);
    Asset = this;
    SetShellAssetLink(this);
}

// Only game mode saves here. The star file is written before ClearStars, because it is encoded
// from the grid, and the user record goes last, once play time and the contest flag are up to
// date.
TAsset::~TAsset() {
    const bool game = GameMode == TGameMode::Game;
    if (game && warehouse) warehouse->Save(GameWarehouseFolder);
    warehouse.reset();
    if (game) (void)SaveStarFile(StarSokoPath);
    ClearStars();
    if (game) {
        if (userRecord.playTime > 0) AddPlayTime();
        // The flag is worked out afresh at each game-mode shutdown: one result other than -1 sets
        // it back to 0.
        userRecord.allContestsDone =
            std::all_of(userRecord.contestResults.begin(), userRecord.contestResults.end(),
                        [](int32_t r) { return r == -1; })
                ? 1
                : 0;
        (void)SaveUserRecord(userRecord);
    }
    // Unhooks the globals only while they still point here, so destroying an older object does not
    // cut off a newer one.
    if (Asset == this) {
        Asset = nullptr;
        SetShellAssetLink(nullptr);
    }
}

void TAsset::LoadForMode() {
    if (!warehouse) warehouse = std::make_unique<TSorbelSoko>();
    // AddEachStar adds up the counts of equal stars, so loading on top of an old stock would
    // inflate it.
    ClearStars();
    switch (GameMode) {
        case TGameMode::ApprenticeTest:
            (void)LoadDefStarText(DefaultFile("DefStar0.dat"));
            break;
        case TGameMode::Game:
            LoadSoko(GameWarehouseFolder);
            (void)LoadStarFile(StarSokoPath);
            gameFlags = {1, 0, 0, 0};
            break;
        case TGameMode::Free:
            LoadSoko(FreeWarehouseFolder);
            (void)LoadStarFile(FreeStarPath);
            break;
        default:
            break;
    }
}

void TAsset::SaveUserData() { SaveUserData(platform::binio::NowDateTime()); }

// The elapsed time is added before the record is written, so the file includes it; the apprentice
// test does not count as play time.
void TAsset::SaveUserData(double now) {
    if (GameMode != TGameMode::ApprenticeTest) AddPlayTime(now);
    (void)SaveUserRecord(userRecord, now);
}

void TAsset::AddPlayTime() { AddPlayTime(platform::binio::NowDateTime()); }

// Times are in days: an elapsed 1.5 keeps the fraction 0.5, which is 43200000 ms and adds 43200
// seconds.
void TAsset::AddPlayTime(double now) {
    const double elapsed = now - playStart;
    if (elapsed > 0) {
        // Hours, minutes and seconds of the elapsed time; whole days are dropped.
        const double ms = std::round((elapsed - std::floor(elapsed)) * kSecondsPerDay * 1000.0);
        // A fraction just below a full day can round up to 86400000 ms; the remainder turns that
        // into 0 and keeps the result within one day.
        const auto seconds = static_cast<int32_t>(static_cast<int64_t>(ms) / 1000 % kSecondsPerDay);
        userRecord.playTime += seconds;
    }
    // The start moves even if the clock went backwards and nothing was added, so repeated saves do
    // not count the same stretch twice.
    playStart = now;
}

void TAsset::LoadSoko(const stdfs::path& folder) {
    if (!warehouse) warehouse = std::make_unique<TSorbelSoko>();
    warehouse->Load(folder);
    // Shells and set pieces that could not be read stay in their folder but out of the
    // warehouse: the player is told which files they are.
    ReportUnreadFiles(warehouse->Failures());
}

void TAsset::SaveSoko(const stdfs::path& folder) {
    if (warehouse) warehouse->Save(folder);
}

stdfs::path TAsset::DefaultPictureFolder() const { return ProgramFilePath("Default\\GameStar"); }

// Copies "Default\GameStar\" + name + ".BMP" into the mode's star picture folder (the game-mode
// one in game mode, the free-mode one in every other mode) and loads the star's front picture
// from the default folder.
void TAsset::TakeDefaultPicture(TStar& star) const {
    if (!IsUsableName(star.name)) return;
    const stdfs::path source = PathIn(DefaultPictureFolder(), star.name + ".BMP");
    const stdfs::path& target = ModeStarPictureFolder();
    if (IsFile(source) && !target.empty()) {
        // A failed copy is ignored, since the picture is loaded from the default folder below and
        // not from the copy.
        std::error_code ec;
        stdfs::copy_file(source, PathIn(target, star.name + ".BMP"),
                         stdfs::copy_options::overwrite_existing, ec);
    }
    star.LoadPicture(DefaultPictureFolder());
}

// Stars that could be parsed are added even when the result is false; only an unreadable file adds
// nothing. Each star goes in with count 1, after its default picture has been loaded.
bool TAsset::LoadDefStarText(const stdfs::path& path) {
    const auto bytes = platform::fs::ReadFile(path);
    if (!bytes) return false;
    DefStarTextContents contents = ParseDefStarText(*bytes);
    for (auto& star : contents.stars) {
        TakeDefaultPicture(*star);
        (void)AddEachStar(std::make_unique<TEachStar>(*star, 1));
    }
    return contents.ok();
}

// Adds to the present stock without clearing it. False means the file was unreadable or
// incomplete, and in the second case the entries that were read are already in the stock.
bool TAsset::ReadStockInto(const stdfs::path& path, bool pictures) {
    auto contents = ReadStarStockFile(path);
    if (!contents) return false;
    // Every owner is accepted: files move freely between users.
    (void)CheckOwnerHeader(contents->owner, UserName, path.filename().string(),
                           contents->owner.flag());
    for (auto& entry : contents->entries) {
        if (pictures && entry->star) TakeDefaultPicture(*entry->star);
        (void)AddEachStar(std::move(entry));
    }
    return contents->complete();
}

bool TAsset::LoadStarFile(const stdfs::path& path) {
    ClearStars();
    // An existing file is the only source, even when damaged; the default stock is for a player
    // who has no star file yet.
    if (IsFile(path)) {
        if (ReadStockInto(path, false)) return true;
        // The stock holds only what could be read, and the next star saved writes the file from
        // it: a copy of the damaged file is kept for the player first.
        ReportDamagedFile(path, "読み込めた星だけを倉庫に入れます。", KeepDamaged::Copy);
        return false;
    }
    const bool game = GameMode == TGameMode::Game;
    // The .str default is preferred and the .dat text is read only if it is absent. Neither result
    // is passed on, so a first start returns true.
    const stdfs::path stock = DefaultFile(game ? "DefStar1.str" : "DefStar2.str");
    if (IsFile(stock)) {
        (void)ReadStockInto(stock, true);
    } else {
        (void)LoadDefStarText(DefaultFile(game ? "DefStar1.dat" : "DefStar2.dat"));
    }
    return true;
}

WriteResult TAsset::SaveStarFile(const stdfs::path& path) { return WriteStarFile(path, nullptr); }

WriteResult TAsset::WriteStarFile(const stdfs::path& path, const TEachStar* leftOut) {
    // Commits the counts and drops entries at 0 before encoding. leftOut is spared even at 0,
    // because DeleteViewStar still holds its pointer and removes the entry itself after the write.
    PurgeEmptyStars(leftOut);
    // Leaving a star out is how a star is deleted: its failure is reported as a failed delete.
    const auto report = [&path, leftOut](FileFailure why) {
        if (leftOut != nullptr) {
            ShowDeleteFailure(path, why);
        } else {
            ShowSaveFailure(path, why);
        }
    };
    // Checked here before WriteModelFile can show its own read-only message, so that a delete is
    // reported as a delete.
    if (platform::fs::IsReadOnly(path)) {
        report(FileFailure::ReadOnly);
        return WriteResult::ReadOnly;
    }
    std::vector<TEachStar*> entries = Entries();
    // With leftOut null nothing matches, since AddEachStar and PutBackStar put no null entries in
    // the cells.
    std::erase(entries, leftOut);
    const auto bytes = EncodeStarStock(entries, UserName, path.filename().string());
    const WriteResult result = WriteModelFile(path, bytes);
    // ReadOnly needs no report at this point: WriteModelFile has already shown its message for it.
    if (result == WriteResult::Failed) report(FileFailure::CannotOpen);
    return result;
}

// Outside game mode the caller gets a copy and the stock is untouched. In game mode the star comes
// out of its entry, and null means there is no such entry or it had none to give.
std::unique_ptr<TStar> TAsset::TakeStar(const TStar& star) {
    if (GameMode != TGameMode::Game) return std::make_unique<TStar>(star);
    TEachStar* entry = FindEachStar(star);
    if (!entry) return nullptr;
    std::unique_ptr<TStar> taken = entry->TakeOne();
    if (taken) ViewsChanged(entry);
    return taken;
}

// Takes ownership, and the star passed in is destroyed on every path. Game mode raises the count
// of an equal star. Free mode adds nothing when the name exists in the kind, as TakeStar handed
// out a copy there and lowered no count.
void TAsset::PutBackStar(std::unique_ptr<TStar> star) {
    if (!star) return;
    if (GameMode == TGameMode::Game) {
        if (TEachStar* entry = FindSame(*star)) {
            entry->IncCount();
            ViewsChanged(entry);
            return;
        }
    } else if (GameMode == TGameMode::Free) {
        // Free mode keeps one entry per name in a kind.
        if (FindEachStarByName(*star)) return;
    } else {
        return;  // no stock in this mode: the star is not kept
    }
    TStarUnit* cell = Cell(star->KindValue(), star->size);
    if (!cell) return;  // a star of no stockable kind is dropped
    auto entry = std::make_unique<TEachStar>(*star, 1);
    // The new entry has one star but nothing committed yet; the next WriteStarFile commits it
    // through PurgeEmptyStars.
    entry->committedCount = 0;
    cell->push_back(std::move(entry));
    ViewsChanged();
}

bool TAsset::AllContestsDone() const { return userRecord.allContestsDone != 0; }

// Takes ownership even when it fails. An entry equal to a stocked one is merged and then
// destroyed: 3 in stock plus 2 added leaves the old entry with 5. False means there was no star or
// its kind has no cell.
bool TAsset::AddEachStar(std::unique_ptr<TEachStar> entry) {
    if (!entry || !entry->star) return false;
    TStarUnit* cell = Cell(entry->star->KindValue(), entry->star->size);
    if (!cell) return false;
    for (const auto& existing : *cell) {
        if (existing->star && existing->star->IsSame(*entry->star)) {
            existing->count += entry->count;
            ViewsChanged();
            return true;
        }
    }
    // Only an entry new to its cell is priced; a merged one leaves the stocked star's price as it
    // was.
    if (GameMode == TGameMode::Game) entry->star->price = entry->star->Price();
    cell->push_back(std::move(entry));
    ViewsChanged();
    return true;
}

// Takes one star off the count. At the last one the whole entry goes and is destroyed at once,
// since the owner returned by Remove is discarded; the picture file is not deleted.
void TAsset::WithdrawEachStar(const TStar& star) {
    TEachStar* entry = FindSame(star);
    if (entry == nullptr) return;
    if (entry->count > 1) {
        --entry->count;
        ViewsChanged(entry);
    } else {
        (void)Remove(entry);
        ViewsChanged();
    }
}

// Searches only the cell of the star's kind and size. cellOut is written on a hit alone, so
// callers must not read it after null.
TEachStar* TAsset::FindSame(const TStar& star, TStarUnit** cellOut) const {
    const TStarUnit* cell = Cell(star.KindValue(), star.size);
    if (!cell) return nullptr;
    for (const auto& entry : *cell) {
        if (entry->star && entry->star->IsSame(star)) {
            if (cellOut) *cellOut = const_cast<TStarUnit*>(cell);
            return entry.get();
        }
    }
    return nullptr;
}

TEachStar* TAsset::FindEachStar(const TStar& star) const {
    if (GameMode == TGameMode::Free) return FindEachStarByName(star);
    return FindSame(star);
}

// Goes through every size of the kind, because a name identifies a star in free mode whatever its
// size.
TEachStar* TAsset::FindEachStarByName(const TStar& star) const {
    const int32_t k = star.KindValue();
    if (k < 1 || k > kKinds) return nullptr;
    for (const TStarUnit& cell : grid_[k - 1]) {
        for (const auto& entry : cell) {
            if (SameStarName(*entry, star)) return entry.get();
        }
    }
    return nullptr;
}

// Groups count from 1 and n from 0, so group 1 reads list 0. The entry stays owned by the stock.
TEachStar* TAsset::GetViewEntry(int32_t group, int32_t n) const {
    if (group < 1 || group > 4 || n < 0) return nullptr;
    const auto& list = StarViewLists[group - 1];
    return static_cast<size_t>(n) < list.size() ? list[n] : nullptr;
}

// Uses the entry's TakeOne in every mode, whereas TakeStar copies the star outside game mode.
std::unique_ptr<TStar> TAsset::TakeViewStar(int32_t group, int32_t n) {
    TEachStar* entry = GetViewEntry(group, n);
    if (!entry) return nullptr;
    std::unique_ptr<TStar> taken = entry->TakeOne();
    ViewsChanged(entry);
    return taken;
}

bool TAsset::DeleteViewStar(int32_t group, int32_t n) {
    TEachStar* view = GetViewEntry(group, n);
    if (!view || !view->star) return false;
    // WriteStarFile and Remove match entries by address, so the stock's own entry is looked up
    // instead of relying on the view's pointer.
    TEachStar* entry = FindSame(*view->star);
    if (!entry) return false;
    // The stock file goes without the star first: while the file still holds it, the star and
    // its picture stay, or the star would come back without its picture at the next start.
    if (WriteStarFile(GameMode == TGameMode::Game ? StarSokoPath : FreeStarPath, entry) !=
        WriteResult::Written) {
        return false;
    }
    // Holding the removed entry keeps its star alive until the picture has been deleted. The entry
    // is still in the grid here, as the purge during the write spared it.
    const std::unique_ptr<TEachStar> removed = Remove(entry);
    DeleteStarPicture(*removed->star);
    return true;
}

void TAsset::ForgetInViews(const TEachStar* entry) {
    for (auto& list : StarViewLists) std::erase(list, entry);
}

// Hands ownership to the caller, who may still read the star; null means the entry is in no cell.
// The pointer is moved out before the erase, and the return follows at once because the erase
// invalidates the iterator.
std::unique_ptr<TEachStar> TAsset::Remove(TEachStar* entry) {
    for (auto& row : grid_) {
        for (TStarUnit& cell : row) {
            for (auto it = cell.begin(); it != cell.end(); ++it) {
                if (it->get() != entry) continue;
                std::unique_ptr<TEachStar> removed = std::move(*it);
                cell.erase(it);
                ForgetInViews(entry);
                return removed;
            }
        }
    }
    return nullptr;
}

void TAsset::ClearStars() {
    // The lists go first, so that no view pointer outlives the entry it points to.
    for (auto& list : StarViewLists) list.clear();
    for (auto& row : grid_) {
        for (TStarUnit& cell : row) cell.clear();
    }
}

// Commits every entry's count, then destroys those at 0 except the spared one. The picture is
// deleted and the views forget the entry before the erase, while it is still alive.
void TAsset::PurgeEmptyStars(const TEachStar* spared) {
    for (auto& row : grid_) {
        for (TStarUnit& cell : row) {
            for (auto it = cell.begin(); it != cell.end();) {
                (*it)->CommitCount();
                if ((*it)->count != 0 || it->get() == spared) {
                    ++it;
                    continue;
                }
                if ((*it)->star) DeleteStarPicture(*(*it)->star);
                ForgetInViews(it->get());
                it = cell.erase(it);
            }
        }
    }
}

// Puts the counts back through RestoreCount and drops entries left at 0. Unlike PurgeEmptyStars it
// deletes no pictures, and the views are told once, after the walk is over.
void TAsset::RestoreStars() {
    bool removed = false;
    for (auto& row : grid_) {
        for (TStarUnit& cell : row) {
            for (auto it = cell.begin(); it != cell.end();) {
                (*it)->RestoreCount();
                if ((*it)->count != 0) {
                    ++it;
                    continue;
                }
                ForgetInViews(it->get());
                it = cell.erase(it);
                removed = true;
            }
        }
    }
    if (removed) ViewsChanged();
}

bool TAsset::HasStockFor(const TEachStar& entry, int32_t n) const {
    if (!entry.star) return false;
    const TEachStar* stocked = FindSame(*entry.star);
    // Multiplied in 64 bits: n 50000 with a count of 50000 needs 2500000000, more than int32_t can
    // hold.
    return stocked && static_cast<int64_t>(stocked->count) >=
                          static_cast<int64_t>(n) * static_cast<int64_t>(entry.count);
}

// -999 means too little money, with nothing spent and no callback. Spending exactly what is there
// works: 500 from 500 returns 0.
int32_t TAsset::SpendMoney(int32_t amount) {
    if (userRecord.money < amount) return -999;
    userRecord.money -= amount;
    if (MoneyChanged) MoneyChanged();
    return userRecord.money;
}

int32_t TAsset::EarnMoney(int32_t amount) {
    userRecord.money += amount;
    if (MoneyChanged) MoneyChanged();
    return userRecord.money;
}

// Names are compared without regard to case across warehouse shells, stocked stars, market files,
// the market list and programmes, stopping at the first match.
bool TAsset::IsNameUsed(const std::string& name) const {
    using platform::text::EqualsNoCaseUtf8;
    if (warehouse) {
        for (int32_t k = 1; k <= 4; ++k) {
            for (int32_t n = 0; n < warehouse->Count(k); ++n) {
                const TSokoSorbel* shell = warehouse->GetItem(k, n);
                // A shell with no stock left does not hold on to its name.
                if (shell && shell->stock > 0 && EqualsNoCaseUtf8(shell->name, name)) return true;
            }
        }
    }
    for (const auto& row : grid_) {
        for (const TStarUnit& cell : row) {
            for (const auto& entry : cell) {
                if (entry->star && EqualsNoCaseUtf8(entry->star->name, name)) return true;
            }
        }
    }
    std::error_code ec;
    if (!MarketFolder.empty() && stdfs::is_directory(MarketFolder, ec)) {
        for (const auto& file : stdfs::directory_iterator(MarketFolder, ec)) {
            // The stem leaves out the extension, so a market file of any type blocks the name.
            if (file.is_regular_file(ec) && EqualsNoCaseUtf8(file.path().stem().string(), name)) {
                return true;
            }
        }
    }
    if (MarketList && MarketHasName(*MarketList, name)) return true;
    return ProgramSokoGlobal ? ProgramSokoGlobal->NameExists(name) : false;
}

TStarUnit* TAsset::Cell(int32_t kind, int32_t size) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is fine because this object is not const here.
    return const_cast<TStarUnit*>(std::as_const(*this).Cell(kind, size));
}

const TStarUnit* TAsset::Cell(int32_t kind, int32_t size) const {
    if (kind < 1 || kind > kKinds) return nullptr;
    // Kinds and size indexes count from 1, so kind 3 is row 2. Only the kind is checked; the
    // column relies on SizeIndex staying within the grid.
    return &grid_[kind - 1][SizeIndex(size) - 1];
}

// Entries come out by kind, then size, then cell order, which is the order WriteStarFile encodes.
// The pointers are valid only until their entries are removed.
std::vector<TEachStar*> TAsset::Entries() const {
    std::vector<TEachStar*> entries;
    for (const auto& row : grid_) {
        for (const TStarUnit& cell : row) {
            for (const auto& entry : cell) entries.push_back(entry.get());
        }
    }
    return entries;
}

}  // namespace model
