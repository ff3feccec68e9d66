// The shell warehouse (花火倉庫): the player's finished shells and set pieces with their stock, in
// five lists by type (1 割物, 2 ポカ物, 3 型物, 4 打出物, 5 仕掛), loaded from and saved to a
// folder.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/common/DamagedFile.hpp"
#include "model/shells/SokoSorbel.hpp"

namespace model {

class TSorbelSoko {
  public:
    static constexpr int32_t kListCount = 5;
    using List = std::vector<std::unique_ptr<TSokoSorbel>>;

    TSorbelSoko() = default;
    TSorbelSoko(const TSorbelSoko&) = delete;
    TSorbelSoko& operator=(const TSorbelSoko&) = delete;

    // Every ".srb" file of the folder (types 0-3 into lists 1-4), then every ".sks" (set pieces,
    // list 5). Unreadable or foreign files and links that lead nowhere are skipped and listed
    // in Failures(), each with its reason.
    void Load(const std::filesystem::path& folder);
    void LoadShikake(const std::filesystem::path& folder);
    // Commits the stock, then writes every shell of lists 1 to 4 into the folder.
    void Save(const std::filesystem::path& folder);
    // Every shell commits its stock; in GameMode 2 a shell whose stock is 0 is sold into the free
    // warehouse and leaves this one.
    void CommitStock();
    void RestoreStock();
    void Clear();

    // Takes the shell into its list (copied, stock 1), or counts it to the entry of the same name
    // (in GameMode 2 one more in stock). The passed shell is consumed; null for types 4 and
    // above 5.
    TSokoSorbel* Add(std::unique_ptr<TSorbelTama> shell);

    // Takes a stored entry into its list in place of every entry of the same name (ignoring case,
    // in any list). The files of the entries it replaces go (FilesReplacedBy with
    // KeptByReplace: a save asks about them first), except the ones the new entry was written
    // to. Null, and nothing changes, for types 4 and above 5.
    TSokoSorbel* Replace(std::unique_ptr<TSokoSorbel> entry);
    // The files Replace of a shell of this name would remove now, none of `keep`.
    [[nodiscard]] std::vector<std::filesystem::path> FilesReplacedBy(
        const std::string& name, std::span<const std::filesystem::path> keep) const;
    // The files a shell entry written to `written` keeps through Replace: that file and the
    // thumbnail of its name beside it.
    [[nodiscard]] static std::vector<std::filesystem::path> KeptByReplace(
        const std::string& name, const std::filesystem::path& written);

    [[nodiscard]] TSokoSorbel* GetItem(int32_t k, int32_t n) const;
    [[nodiscard]] TSokoSorbel* GetStocked(int32_t k, int32_t n) const;
    [[nodiscard]] std::unique_ptr<TSorbelTama> TakeStocked(int32_t k, int32_t n);
    [[nodiscard]] std::unique_ptr<TSorbelTama> CopyItem(int32_t k, int32_t n) const;
    // The shell leaves list k with its files (TSokoSorbel::DeleteFiles). False, with the shell
    // still listed, when its file stays or there is no such shell.
    bool Delete(int32_t k, int32_t n);
    // Delete of the first shell of that name (ignoring case) in any list.
    bool DeleteByName(const std::string& name);
    [[nodiscard]] TSokoSorbel* FindSame(const TSorbelTama& shell) const;
    // The first shell of list k (1-5) whose name equals `name` ignoring case, or null.
    [[nodiscard]] TSokoSorbel* FindByName(int32_t k, const std::string& name) const;
    // Takes that shell out of its list and gives it to the caller; its files stay as they are.
    std::unique_ptr<TSokoSorbel> TakeOutByName(int32_t k, const std::string& name);
    [[nodiscard]] bool NameExists(const std::string& name) const;
    // Shells with stock above 0 / all shells in list k (1-5), or in every list for 0; -1 otherwise.
    [[nodiscard]] int32_t StockedCount(int32_t k) const;
    [[nodiscard]] int32_t Count(int32_t k) const;
    [[nodiscard]] int32_t CountOfType(int32_t type) const;
    [[nodiscard]] std::filesystem::path GetFolder() const;
    void FreeThumbnails();

    [[nodiscard]] const std::vector<WarehouseLoadFailure>& Failures() const { return failures_; }

  private:
    // List k (1-5), or null.
    [[nodiscard]] List* ListOf(int32_t k);
    [[nodiscard]] const List* ListOf(int32_t k) const;
    void LoadMatching(const std::filesystem::path& folder, const std::string& extension,
                      bool setPieces);

    std::array<List, kListCount> lists_;
    std::filesystem::path folder_;
    std::vector<WarehouseLoadFailure> failures_;
};

// The list (1-5) of a shell type: 0-3 -> 1-4, 5 -> 5; 0 for any other type.
[[nodiscard]] int32_t ListOfType(int32_t type);

}  // namespace model
