/*
 * Keeps the stocked shells in five lists and carries out the operations that touch both the lists
 * and the files behind them. Loading reads each file into a new entry and sorts it into a list by
 * its type, collecting a reason for each file it turns away. Shells then leave as copies against
 * the running stock, which a commit makes final or a restore undoes. In game mode a commit also
 * moves sold-out shells to the free warehouse, so saving commits before it writes. Adding and
 * FindSame compare names exactly, while replacing and the searches by name ignore case.
 */
#include "model/shells/SorbelSoko.hpp"

#include <algorithm>
#include <system_error>

#include "model/common/CommonUtilities.hpp"
#include "model/common/FileNames.hpp"
#include "model/common/FolderFiles.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace stdfs = std::filesystem;

int32_t ListOfType(int32_t type) {
    if (type >= 0 && type <= 3) return type + 1;
    return type == 5 ? 5 : 0;
}

// Numbers outside 1 to 5 give null. ListOfType returns 0 for a type without a list, so
// ListOf(ListOfType(type)) is null for such a type and callers need only that one test.
TSorbelSoko::List* TSorbelSoko::ListOf(int32_t k) {
    return k >= 1 && k <= kListCount ? &lists_[static_cast<size_t>(k - 1)] : nullptr;
}

const TSorbelSoko::List* TSorbelSoko::ListOf(int32_t k) const {
    return k >= 1 && k <= kListCount ? &lists_[static_cast<size_t>(k - 1)] : nullptr;
}

void TSorbelSoko::LoadMatching(const stdfs::path& folder, const std::string& extension,
                               bool setPieces) {
    // Remembers where this pass begins, so that the sort at the end orders its own failures by
    // path, including those FolderFiles adds, and leaves earlier ones in place.
    const size_t firstFailure = failures_.size();
    for (const stdfs::path& file : FolderFiles(folder, extension, failures_)) {
        auto shell = std::make_unique<TSokoSorbel>();
        if (!shell->LoadByName(file)) {
            failures_.push_back(ReadFailure(file, shell->LoadError()));
            continue;
        }
        const int32_t type = shell->TypeValue();
        // The extension decides which types are accepted: a set piece in a ".srb" file is refused,
        // and so is an ordinary shell in a ".sks" file.
        const bool wanted = setPieces ? type == 5 : (type >= 0 && type <= 3);
        if (!wanted) {
            failures_.push_back(
                {file,
                 "a shell of type " + std::to_string(type) + " does not belong in this list",
                 UnreadReason::WrongKind,
                 {}});
            continue;
        }
        // The type test above guarantees a list number from 1 to 5, so the index is in range: type
        // 2 gives list 3, which is lists_[2].
        lists_[static_cast<size_t>(ListOfType(type) - 1)].push_back(std::move(shell));
    }
    std::sort(failures_.begin() + static_cast<std::ptrdiff_t>(firstFailure), failures_.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
}

void TSorbelSoko::Load(const stdfs::path& folder) {
    // Only the failures are reset. The loaded shells are appended to what the lists already hold,
    // so a fresh load needs Clear first.
    failures_.clear();
    const stdfs::path withSeparator = folder / "";
    LoadMatching(withSeparator, ".srb", false);
    LoadShikake(withSeparator);
    folder_ = withSeparator;
}

void TSorbelSoko::LoadShikake(const stdfs::path& folder) {
    LoadMatching(folder / "", ".sks", true);
}

void TSorbelSoko::Save(const stdfs::path& folder) {
    // Committing first takes sold-out shells off the lists in game mode, so the loop below does
    // not write them into this folder again.
    CommitStock();
    // List 5 is left out because SaveToFolder writes no file for set pieces.
    for (int32_t k = 1; k <= 4; ++k) {
        for (auto& shell : *ListOf(k)) (void)shell->SaveToFolder(folder);
    }
}

void TSorbelSoko::CommitStock() {
    for (List& list : lists_) {
        // Runs backwards because a sold shell is erased inside the loop, which moves only the
        // entries already visited.
        for (size_t i = list.size(); i-- > 0;) {
            TSokoSorbel& shell = *list[i];
            shell.CommitStock();
            // Outside game mode a shell with stock 0 stays listed with its count committed.
            if (GameMode != TGameMode::Game || shell.stock != 0) continue;
            // Sold: the shell moves to the free warehouse with one in stock.
            std::unique_ptr<TSokoSorbel> sold = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The running stock was 0 and SaveToFolder commits and writes that count, so it must
            // be set before the save.
            sold->stock = 1;
            (void)sold->SaveToFolder(FreeWarehouseFolder);
            (void)sold->DeleteFiles();
        }
    }
}

void TSorbelSoko::RestoreStock() {
    for (List& list : lists_) {
        for (auto& shell : list) shell->RestoreStock();
    }
}

void TSorbelSoko::Clear() {
    for (List& list : lists_) list.clear();
}

TSokoSorbel* TSorbelSoko::Add(std::unique_ptr<TSorbelTama> shell) {
    if (!shell) return nullptr;
    List* list = ListOf(ListOfType(shell->TypeValue()));
    if (!list) return nullptr;
    for (auto& entry : *list) {
        if (SameTamaName(*entry, *shell)) {
            // Outside game mode a second shell of the same name changes nothing and the existing
            // entry is returned.
            if (GameMode == TGameMode::Game) entry->IncStock();
            return entry.get();
        }
    }
    // The new entry has stock 1 but committed stock 0, so a RestoreStock before the next commit
    // sets it to 0.
    list->push_back(std::make_unique<TSokoSorbel>(*shell, 1));
    const stdfs::path home = shell->FilesFolder();
    if (shell->type == TTamaType::Shikake && IsUsableName(shell->name) && !home.empty()) {
        // A set piece's file is not written by SaveToFolder. It comes from the working file in the
        // temporary folder, copied to the piece's own folder only when no ".sks" is there yet.
        const stdfs::path working = PathIn(GetTempDir(), shell->name + ".sk~");
        std::error_code ec;
        if (stdfs::is_regular_file(working, ec)) {
            std::string target = PathIn(home, shell->name).string();
            (void)ChangeExt(target, ".sks");
            if (!stdfs::exists(target, ec)) stdfs::copy_file(working, target, ec);
        }
    }
    return list->back().get();
}

std::vector<stdfs::path> TSorbelSoko::KeptByReplace(const std::string& name,
                                                    const stdfs::path& written) {
    std::vector<stdfs::path> kept = {written};
    if (IsUsableName(name)) kept.push_back(PathIn(written.parent_path(), name + ".bmp"));
    return kept;
}

std::vector<stdfs::path> TSorbelSoko::FilesReplacedBy(const std::string& name,
                                                      std::span<const stdfs::path> keep) const {
    std::vector<stdfs::path> files;
    for (const List& list : lists_) {
        for (const auto& listed : list) {
            if (!platform::text::EqualsNoCaseUtf8(listed->name, name)) continue;
            for (stdfs::path& file : listed->FilesToDelete(keep)) files.push_back(std::move(file));
        }
    }
    return files;
}

// The entry should already be saved, since its sourceFile tells which files must survive. An old
// entry may share that very file, and deleting it without the kept list would remove what was just
// written.
TSokoSorbel* TSorbelSoko::Replace(std::unique_ptr<TSokoSorbel> entry) {
    if (!entry) return nullptr;
    List* target = ListOf(ListOfType(entry->TypeValue()));
    if (!target) return nullptr;
    const std::vector<stdfs::path> kept = KeptByReplace(entry->name, entry->sourceFile);
    for (List& list : lists_) {
        // Erasing while walking backwards keeps the remaining indexes valid. `target` stays valid
        // too, because it points to a list in the fixed array and not to an element.
        for (size_t n = list.size(); n-- > 0;) {
            if (!platform::text::EqualsNoCaseUtf8(list[n]->name, entry->name)) continue;
            const std::unique_ptr<TSokoSorbel> replaced = std::move(list[n]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(n));
            (void)replaced->DeleteFiles(kept);
        }
    }
    target->push_back(std::move(entry));
    return target->back().get();
}

TSokoSorbel* TSorbelSoko::GetItem(int32_t k, int32_t n) const {
    const List* list = ListOf(k);
    if (!list || n < 0 || static_cast<size_t>(n) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(n)].get();
}

TSokoSorbel* TSorbelSoko::GetStocked(int32_t k, int32_t n) const {
    const List* list = ListOf(k);
    if (!list || n < 0) return nullptr;
    for (const auto& shell : *list) {
        // n is lowered only at shells in stock, so it counts just those. With stocks 2, 0, 1, n =
        // 0 gives the first shell and n = 1 the third.
        if (shell->stock > 0 && n-- == 0) return shell.get();
    }
    return nullptr;
}

std::unique_ptr<TSorbelTama> TSorbelSoko::TakeStocked(int32_t k, int32_t n) {
    // Taking the last piece shifts the numbering: with stocks 1, 0, 1, taking n = 0 twice yields
    // the first shell and then the third.
    TSokoSorbel* shell = GetStocked(k, n);
    return shell ? shell->TakeOne() : nullptr;
}

std::unique_ptr<TSorbelTama> TSorbelSoko::CopyItem(int32_t k, int32_t n) const {
    const TSokoSorbel* shell = GetItem(k, n);
    return shell ? shell->CopyTama() : nullptr;
}

bool TSorbelSoko::Delete(int32_t k, int32_t n) {
    List* list = ListOf(k);
    if (!list || n < 0 || static_cast<size_t>(n) >= list->size()) return false;
    // The entry leaves the list only once its shell file is gone.
    if (!(*list)[static_cast<size_t>(n)]->DeleteFiles()) return false;
    list->erase(list->begin() + n);
    return true;
}

bool TSorbelSoko::DeleteByName(const std::string& name) {
    for (int32_t k = 1; k <= kListCount; ++k) {
        List& list = *ListOf(k);
        for (size_t n = 0; n < list.size(); ++n) {
            if (platform::text::EqualsNoCaseUtf8(list[n]->name, name)) {
                // The search ends at the first match even if its file cannot be removed; the
                // result is then false and the shell stays listed.
                return Delete(k, static_cast<int32_t>(n));
            }
        }
    }
    return false;
}

TSokoSorbel* TSorbelSoko::FindSame(const TSorbelTama& shell) const {
    const List* list = ListOf(ListOfType(shell.TypeValue()));
    if (!list) return nullptr;
    for (const auto& entry : *list) {
        if (SameTamaName(*entry, shell)) return entry.get();
    }
    return nullptr;
}

TSokoSorbel* TSorbelSoko::FindByName(int32_t k, const std::string& name) const {
    const List* list = ListOf(k);
    if (!list) return nullptr;
    for (const auto& entry : *list) {
        if (platform::text::EqualsNoCaseUtf8(entry->name, name)) return entry.get();
    }
    return nullptr;
}

std::unique_ptr<TSokoSorbel> TSorbelSoko::TakeOutByName(int32_t k, const std::string& name) {
    List* list = ListOf(k);
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (!platform::text::EqualsNoCaseUtf8((*it)->name, name)) continue;
        // The shell is moved out before the erase, which would otherwise destroy it. The erase
        // invalidates `it`, so the function returns at once.
        std::unique_ptr<TSokoSorbel> shell = std::move(*it);
        list->erase(it);
        return shell;
    }
    return nullptr;
}

bool TSorbelSoko::NameExists(const std::string& name) const {
    for (const List& list : lists_) {
        for (const auto& shell : list) {
            if (platform::text::EqualsNoCaseUtf8(shell->name, name)) return true;
        }
    }
    return false;
}

int32_t TSorbelSoko::StockedCount(int32_t k) const {
    if (k < 0 || k > kListCount) return -1;
    int32_t n = 0;
    for (int32_t list = 1; list <= kListCount; ++list) {
        // k = 0 lets every list through, so one loop serves both a single list and the total.
        if (k != 0 && list != k) continue;
        for (const auto& shell : *ListOf(list)) n += shell->stock > 0 ? 1 : 0;
    }
    return n;
}

int32_t TSorbelSoko::Count(int32_t k) const {
    if (k < 0 || k > kListCount) return -1;
    if (k != 0) return static_cast<int32_t>(ListOf(k)->size());
    int32_t n = 0;
    for (const List& list : lists_) n += static_cast<int32_t>(list.size());
    return n;
}

int32_t TSorbelSoko::CountOfType(int32_t type) const {
    // A type without a list counts as 0 here, unlike Count, which answers -1 for a bad list
    // number.
    const List* list = ListOf(ListOfType(type));
    return list ? static_cast<int32_t>(list->size()) : 0;
}

stdfs::path TSorbelSoko::GetFolder() const {
    // Until Load has set a folder, the game warehouse folder stands in.
    return folder_.empty() ? GameWarehouseFolder : folder_;
}

void TSorbelSoko::FreeThumbnails() {
    for (List& list : lists_) {
        for (auto& shell : list) shell->FreeThumbnail();
    }
}

}  // namespace model
