#include "model/programmes/ProgramSoko.hpp"

#include <algorithm>
#include <system_error>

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
    if (folder.empty() || !stdfs::is_directory(folder, ec)) return;
    std::vector<stdfs::path> files;
    for (const auto& item : stdfs::directory_iterator(folder, ec)) {
        if (item.is_regular_file(ec) &&
            platform::text::EqualsNoCaseUtf8(item.path().extension().string(), ".prg")) {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const stdfs::path& file : files) {
        auto program = std::make_unique<TProgram>();
        std::string why;
        if (!program->LoadInfo(file, 0)) {
            failures_.push_back({file, program->LoadError()});
        } else if (!IsWholeProgramFile(file, why)) {
            failures_.push_back({file, why});
        } else if (!Add(std::move(program))) {
            failures_.push_back({file, "an earlier file holds a programme of the same name"});
        }
    }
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
    list_.erase(list_.begin() + n);
    return true;
}

bool TProgramSoko::DeleteByName(const std::string& name) {
    for (int32_t n = 0; n < Count(); ++n) {
        if (list_[n]->name == name) return Delete(n);
    }
    return false;
}

void TProgramSoko::ReplacedBy(const std::string& name, const stdfs::path& written) {
    for (size_t n = list_.size(); n-- > 0;) {
        if (!platform::text::EqualsNoCaseUtf8(list_[n]->name, name)) continue;
        std::unique_ptr<TProgram> replaced = std::move(list_[n]);
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(n));
        std::error_code ec;
        if (!stdfs::is_regular_file(replaced->path, ec)) continue;  // no file of its own to go
        if (stdfs::equivalent(replaced->path, written, ec)) continue;
        // A file that no longer reads whole is kept for the player as its ".bak" instead.
        std::string why;
        if (!IsWholeProgramFile(replaced->path, why)) {
            (void)ReportDamagedFile(replaced->path, "新しいプログラムで置き換えます。",
                                    KeepDamaged::Move);
            continue;
        }
        (void)DeleteFileAndFree(std::move(replaced));
    }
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
