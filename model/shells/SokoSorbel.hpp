// A shell in the shell warehouse: the shell with its stock. Its file is the shell file with the
// int32 stock between the shell header and the body; the owner flag is 0 in the game warehouse and
// 0x80 elsewhere.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "model/shells/SorbelTama.hpp"

namespace model {

class TSokoSorbel : public TSorbelTama {
  public:
    int32_t committedStock = 0;
    int32_t stock = 0;
    // The file this entry was read from or last written to; empty for an entry never stored.
    std::filesystem::path sourceFile;

    TSokoSorbel() = default;
    // CreateFrom: a copy of the shell with that stock, committed stock 0.
    TSokoSorbel(const TSorbelTama& shell, int32_t initialStock);

    // Owner header, shell header, stock, body. A short or damaged file gives false (LoadError
    // says why). In GameMode 2 the file name (cut at its first ".") must be the shell's name.
    bool LoadByName(const std::filesystem::path& path, uint8_t ownerFlag = 0) override;
    // Writes the shell as folder + name + ".srb" (a sale in game mode gets an "S" + number
    // prefix); set pieces are not written here.
    WriteResult SaveToFolder(const std::filesystem::path& folder);

    void CommitStock() { committedStock = stock; }
    void RestoreStock() { stock = committedStock; }
    int32_t IncStock() { return ++stock; }
    int32_t AddStock(int32_t n) { return stock += n; }
    int32_t DecStock() {
        if (stock > 0) --stock;
        return stock;
    }
    // A plain shell copy and one less in stock; null at stock 0.
    [[nodiscard]] std::unique_ptr<TSorbelTama> TakeOne();
    // A plain shell copy; the stock stays.
    [[nodiscard]] std::unique_ptr<TSorbelTama> CopyTama() const;
    // Deletes the shell's files: the file it came from (sourceFile) and the ".bmp" of its name
    // beside it; an entry never stored, its ".sks" or ".srb" and ".bmp" in its own folder
    // (FilesFolder). A file that is one of `keep` stays. The shell file goes first; when it
    // cannot be removed the player is told (RemoveModelFile), nothing else is touched and the
    // result is false.
    [[nodiscard]] bool DeleteFiles(std::span<const std::filesystem::path> keep = {}) const;
    // The files DeleteFiles would remove now: the shell file and its thumbnail where they
    // exist, none of `keep`.
    [[nodiscard]] std::vector<std::filesystem::path> FilesToDelete(
        std::span<const std::filesystem::path> keep = {}) const;

  private:
    // The shell file: sourceFile, or for an entry never stored its ".sks" or ".srb" in its own
    // folder; empty when it has none.
    [[nodiscard]] std::filesystem::path MainFile() const;
};

// The names are exactly equal.
[[nodiscard]] bool SameTamaName(const TSorbelTama& entry, const TSorbelTama& shell);

// The next sale number for a shell sold into `folder`: the count of "S" + three digits + "*.srb"
// files (0 from 1000 on), then up while such a file with that number exists.
[[nodiscard]] int32_t NextSaleNumber(const std::filesystem::path& folder);

}  // namespace model
