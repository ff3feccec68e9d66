// The star stock file (".str"): an owner header whose flag is the low byte of the entry count,
// the int32 entry count, then that many EachStarRecords. The star stock, the star shop and the
// default star files share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/common/OwnerHeader.hpp"
#include "model/stars/EachStar.hpp"

namespace model {

struct StarStockFileContents {
    OwnerHeader owner;
    int32_t announced = 0;  // the entry count the file gives
    TEachStarList entries;  // every whole entry read, in file order
    // Empty when every announced entry was read; otherwise why the reading stopped early.
    std::string error;

    [[nodiscard]] bool complete() const { return error.empty(); }
};

// Reads the file's bytes. Entries are read one by one while whole ones remain; a short file, a
// negative count or a damaged entry stops the reading with `error` set, and the entries read so
// far are kept. Nothing is read past the bytes that remain.
[[nodiscard]] StarStockFileContents DecodeStarStock(std::span<const uint8_t> bytes);

// Reads the file; nullopt when it cannot be opened.
[[nodiscard]] std::optional<StarStockFileContents> ReadStarStockFile(
    const std::filesystem::path& path);

// The bytes of a star stock file for the entries in order, owned by `userName` under
// `fileName` (without folder). Each entry commits its count and saves its picture (as
// TEachStar::SaveToStream does).
[[nodiscard]] std::vector<uint8_t> EncodeStarStock(const std::vector<TEachStar*>& entries,
                                                   const std::string& userName,
                                                   const std::string& fileName);

}  // namespace model
