/*
 * Keeps the list of a folder's programmes together with the record of files left out of it. Load
 * fills both anew: it reads each header, checks the whole file, settles names that several files
 * share, then sorts the failures. The other methods work on the list in memory, except that
 * deleting also removes the programme's file.
 */
#include "model/programmes/ProgramSoko.hpp"

#include <algorithm>
#include <system_error>

#include "model/common/FolderFiles.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace stdfs = std::filesystem;

std::unique_ptr<TProgramSoko> ProgramSokoGlobal;

TProgramSoko::TProgramSoko() { Load(ModeProgramFolder()); }

void TProgramSoko::Load(const stdfs::path& folder) {
    Clear();
    failures_.clear();
    std::error_code ec;
    // With an error code, is_directory answers false instead of throwing, so a folder that cannot
    // be examined leaves an empty list.
    if (folder.empty() || !stdfs::is_directory(folder, ec)) return;
    std::vector<std::unique_ptr<TProgram>> read;
    for (const stdfs::path& file : FolderFiles(folder, ".prg", failures_)) {
        auto program = std::make_unique<TProgram>();
        std::string why;
        if (!program->LoadInfo(file, 0)) {
            failures_.push_back(ReadFailure(file, program->LoadError()));
        } else if (!IsWholeProgramFile(file, why)) {
            failures_.push_back(ReadFailure(file, why));
        } else {
            read.push_back(std::move(program));
        }
    }
    // Of the files that give one programme name, the one saved last is listed; of equal dates
    // (a copy of a file), the one named after the programme, then the first in name order. The
    // others are named with the file that is listed.
    const auto namedAfter = [](const TProgram& program) {
        // The stem has no extension, so "Hanabi.prg" counts as named after a programme "hanabi".
        return platform::text::EqualsNoCaseUtf8(program.path.stem().string(), program.name);
    };
    // A full tie gives false both ways, so the search below keeps the file it met first.
    const auto before = [&namedAfter](const TProgram& a, const TProgram& b) {
        if (a.saveTime != b.saveTime) return a.saveTime > b.saveTime;
        return namedAfter(a) && !namedAfter(b);
    };
    // For each file, the winner among all files of its name. The search includes the file itself,
    // so no entry stays null, and files sharing a name all point to the same winner.
    std::vector<const TProgram*> listed(read.size());
    for (size_t n = 0; n < read.size(); ++n) {
        const TProgram*& first = listed[n];
        for (const auto& other : read) {
            if (!platform::text::EqualsNoCaseUtf8(other->name, read[n]->name)) continue;
            if (first == nullptr || before(*other, *first)) first = other.get();
        }
    }
    for (size_t n = 0; n < read.size(); ++n) {
        if (listed[n] == read[n].get()) continue;
        failures_.push_back({read[n]->path, "the programme name is listed from another file",
                             UnreadReason::SameName, listed[n]->path});
    }
    // Moving the owner leaves the programme at its address, so the pointers in listed stay valid.
    // The files not listed are freed with read.
    for (size_t n = 0; n < read.size(); ++n) {
        if (listed[n] == read[n].get()) list_.push_back(std::move(read[n]));
    }
    // Unreadable files and same-name files were added in separate passes, so path order has to be
    // made here.
    std::sort(failures_.begin(), failures_.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
}

bool TProgramSoko::Add(std::unique_ptr<TProgram> program) {
    if (!program || NameExists(program->name)) return false;
    list_.push_back(std::move(program));
    return true;
}

bool TProgramSoko::Delete(int32_t n) {
    if (n < 0 || n >= Count()) return false;
    // The programme leaves the list only once its file is gone.
    if (!list_[n]->DeleteFile()) return false;
    // Later programmes move down by one, so indexes taken earlier no longer fit.
    list_.erase(list_.begin() + n);
    return true;
}

bool TProgramSoko::DeleteByName(const std::string& name) {
    for (int32_t n = 0; n < Count(); ++n) {
        // Case counts here, unlike in NameExists: "Star" does not delete "star".
        if (list_[n]->name == name) return Delete(n);
    }
    return false;
}

void TProgramSoko::ReplacedBy(const std::string& name) {
    // This destroys the programmes, so pointers to them obtained from Items must not be used
    // afterwards.
    std::erase_if(list_, [&name](const auto& program) {
        return platform::text::EqualsNoCaseUtf8(program->name, name);
    });
}

bool TProgramSoko::NameExists(const std::string& name) const {
    return std::any_of(list_.begin(), list_.end(), [&](const auto& program) {
        return platform::text::EqualsNoCaseUtf8(program->name, name);
    });
}

TProgram* TProgramSoko::Items(int32_t n) const {
    return n >= 0 && n < Count() ? list_[n].get() : nullptr;
}

}  // namespace model
