// Default names for new shells and programmes: a base word and the first free number from the
// warehouse's count on. The warehouses say which names are taken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace model {

// True when a name (UTF-8) is already in use.
using NameTaken = std::function<bool(const std::string& utf8Name)>;

// The base word of a shell type: "割物花火", "ポカ物花火", "型物花火", "打出物花火" for types 0-3,
// "仕掛花火" for 5, "花火" otherwise.
[[nodiscard]] std::string TamaNameBase(int32_t type);

// base + n for the first n from countOfType + 1 up whose name is not taken. The caller's `taken`
// asks the shell warehouse (TSorbelSoko::NameExists) and, in GameMode 2, the market list too;
// countOfType is TSorbelSoko::CountOfType(type).
[[nodiscard]] std::string NewTamaName(int32_t type, int32_t countOfType, const NameTaken& taken);

// "プログラム" + n for the first n above programCount whose name is not used (`nameUsed`, the
// asset's TAsset::IsNameUsed) and for which neither programFolder + name nor programFolder +
// name + ".prg" exists (no file test when programFolder is empty).
[[nodiscard]] std::string NewProgramName(int32_t programCount, const NameTaken& nameUsed,
                                         const std::filesystem::path& programFolder);
// The same with GameProgramFolder.
[[nodiscard]] std::string NewProgramName(int32_t programCount, const NameTaken& nameUsed);

}  // namespace model
