// The programme warehouse (TProgramSoko): the programmes of one folder, at most one per name
// (names compared without regard to case), listed by their headers once each file was found
// whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/common/DamagedFile.hpp"
#include "model/programmes/Program.hpp"

namespace model {

class TProgramSoko {
  public:
    // An empty warehouse, then Load of the mode's programme folder.
    TProgramSoko();
    TProgramSoko(const TProgramSoko&) = delete;
    TProgramSoko& operator=(const TProgramSoko&) = delete;

    // Clears, then reads the header of every ".prg" file of the folder, in name order. A file the
    // game cannot read whole, a link that leads nowhere, and a file whose programme name another
    // file gives that was saved later (of equal save dates: that is named after the programme,
    // or else comes first in name order) are left out and listed in Failures(), each with its
    // reason.
    void Load(const std::filesystem::path& folder);
    // Appended unless a programme of the same name (ignoring case) is there; then it is dropped
    // and false returns.
    bool Add(std::unique_ptr<TProgram> program);
    // Programme n's file is deleted (TProgram::DeleteFile), then it leaves the list. False, with
    // the programme still listed, when its file stays or n is out of range.
    bool Delete(int32_t n);
    // The first programme whose name is exactly this one, the same way.
    bool DeleteByName(const std::string& name);
    // After a programme of this name was written: every programme of that name (ignoring case)
    // leaves the list, which the next Load reads again. No file is touched: the save replaced
    // only the file it wrote, and the player agreed to that.
    void ReplacedBy(const std::string& name);
    void Clear() { list_.clear(); }
    // The files the last Load left out, in name order.
    [[nodiscard]] const std::vector<WarehouseLoadFailure>& Failures() const { return failures_; }
    [[nodiscard]] bool NameExists(const std::string& name) const;
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(list_.size()); }
    [[nodiscard]] TProgram* Items(int32_t n) const;

  private:
    std::vector<std::unique_ptr<TProgram>> list_;
    std::vector<WarehouseLoadFailure> failures_;
};

// None until the programme warehouse screen creates it.
extern std::unique_ptr<TProgramSoko> ProgramSokoGlobal;

}  // namespace model
