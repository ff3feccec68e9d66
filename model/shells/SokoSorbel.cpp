/*
 * Reads, writes and deletes the file of one stocked shell, and hands out plain copies of the shell
 * against its stock. Two counts work together: taking and adding change the running stock, while
 * the committed stock is what goes to disk and what a restore returns to. A successful load or
 * ordinary save records the path the entry belongs to, and the delete functions start from that
 * path. A sale into the free warehouse writes a numbered copy under a temporary name and leaves
 * the recorded path alone, so the original can still be deleted afterwards.
 */
#include "model/shells/SokoSorbel.hpp"

#include <cstdio>
#include <system_error>

#include "model/common/ModelFileRemover.hpp"
#include "model/common/OwnerHeader.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace binio = platform::binio;
namespace stdfs = std::filesystem;

namespace {

// Compares the text of the paths without asking the disk. Appending an empty part gives both a
// trailing separator, so "a/b" and "a/b/" match. An empty path matches nothing, not even another
// empty one.
bool SameFolder(const stdfs::path& a, const stdfs::path& b) {
    if (a.empty() || b.empty()) return false;
    return (a / "").lexically_normal() == (b / "").lexically_normal();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "S" + three digits + anything + ".srb" (the extension in any case).
bool IsSaleFile(const std::string& fileName) {
    // Eight characters is the shortest match, as in "S012.srb"; the length test also keeps the
    // fixed indexes and the substr below in range.
    if (fileName.size() < 8 || (fileName[0] != 'S' && fileName[0] != 's')) return false;
    if (!IsDigit(fileName[1]) || !IsDigit(fileName[2]) || !IsDigit(fileName[3])) return false;
    return platform::text::EqualsNoCaseUtf8(fileName.substr(fileName.size() - 4), ".srb");
}

std::string ThreeDigits(int32_t n) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(n % 1000));
    return text;
}

bool IsKept(const stdfs::path& path, std::span<const stdfs::path> keep) {
    std::error_code ec;
    for (const stdfs::path& kept : keep) {
        // equivalent asks the file system, so two spellings of one file match. When it fails, for
        // example because a file is gone, the path counts as not kept.
        if (!kept.empty() && stdfs::equivalent(path, kept, ec)) return true;
    }
    return false;
}

void RemoveIfFile(const stdfs::path& path, std::span<const stdfs::path> keep) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec) || IsKept(path, keep)) return;
    stdfs::remove(path, ec);
}

}  // namespace

TSokoSorbel::TSokoSorbel(const TSorbelTama& shell, int32_t initialStock)
    : TSorbelTama(shell), stock(initialStock) {}

bool TSokoSorbel::LoadByName(const stdfs::path& path, uint8_t /*ownerFlag*/) {
    loadError_.clear();
    const auto bytes = platform::fs::ReadFile(path);
    if (!bytes) {
        loadError_ = "the file cannot be opened";
        return false;
    }
    binio::Reader in(*bytes);
    OwnerHeader header;
    if (!ReadOwnerHeaderFrom(in, header)) {
        loadError_ = "the file is shorter than its owner header";
        return false;
    }
    int32_t starCount = 0;
    int32_t layerCount = 0;
    int32_t tailCount = 0;
    if (!ReadHeader(in, starCount, layerCount, tailCount)) {
        if (loadError_.empty()) loadError_ = "the shell header is cut short";
        return false;
    }
    committedStock = in.I32("stock");
    stock = committedStock;
    if (!in.ok()) {
        loadError_ = in.error();
        return false;
    }
    bool result = CheckOwnerHeader(header, UserName, path.filename().string(), 0);
    if (GameMode == TGameMode::Game) {
        std::string fileName = path.filename().string();
        fileName = fileName.substr(0, fileName.find('.'));
        // In game mode this comparison takes the place of the owner check's result.
        result = platform::text::EqualsNoCaseUtf8(fileName, name);
        if (!result) loadError_ = "the file name is not the shell's name";
    }
    // The body is read even when the name or owner test has failed, but the source path is
    // recorded only when everything passed.
    if (!ReadBody(in, starCount, layerCount, tailCount)) return false;
    if (result) {
        sourceFile = path;
        homeFolder = path.parent_path() / "";
    }
    return result;
}

WriteResult TSokoSorbel::SaveToFolder(const stdfs::path& folder) {
    // The committed count is the one written below, so it is brought up to date first; it stays
    // committed even if the save then fails.
    committedStock = stock;
    const std::string ownName = name;
    const bool sale = GameMode == TGameMode::Game && SameFolder(folder, FreeWarehouseFolder);
    std::string fileName = name;
    if (sale) {
        std::string prefixed = "S";  // appended piecewise: g++ 12 misreads "S" + temporary
        prefixed += ThreeDigits(NextSaleNumber(folder));
        prefixed += name;
        fileName = platform::text::ToUtf8(
            platform::text::TruncateCp932(platform::text::ToCp932(prefixed), kNameLimit));
        // In game mode LoadByName requires the file name to equal the shell's name, so the sale
        // name stands in `name` while the copy is written.
        name = fileName;
    }
    WriteResult result = WriteResult::Failed;
    if (!IsUsableName(fileName) || folder.empty()) {
        result = WriteResult::Failed;  // no file of that name can be made
        ShowCannotSave(folder / (fileName + ".srb"));
    } else {
        const stdfs::path target = PathIn(folder, fileName + ".srb");
        if (RefuseReadOnly(target)) {
            result = WriteResult::ReadOnly;
        } else if (type == TTamaType::Shikake) {
            result = WriteResult::Written;  // set pieces keep their own files
        } else {
            binio::Writer out;
            OwnerHeader header;
            WriteOwnerHeader(header, UserName, target.filename().string(),
                             SameFolder(folder, GameWarehouseFolder) ? 0x00 : 0x80);
            WriteOwnerHeaderTo(out, header);
            WriteHeader(out);
            out.I32(committedStock);
            WriteBody(out);
            result = WriteModelFile(target, out.data());
            if (result == WriteResult::Failed) ShowCannotSave(target);
            if (result == WriteResult::Written) SaveThumbnail(folder);
            // A sale writes a copy into the free warehouse; the entry stays with its own file.
            if (result == WriteResult::Written && !sale) {
                sourceFile = target;
                homeFolder = target.parent_path() / "";
            }
        }
    }
    // The entry gets its own name back, because DeleteFiles builds the thumbnail's path from
    // `name`.
    if (sale) name = ownName;
    return result;
}

std::unique_ptr<TSorbelTama> TSokoSorbel::TakeOne() {
    if (stock <= 0) return nullptr;
    // Only the running count drops, so RestoreStock can bring the piece back until the stock is
    // committed.
    --stock;
    return CopyTama();
}

std::unique_ptr<TSorbelTama> TSokoSorbel::CopyTama() const {
    // Copying into the base type leaves both counts and sourceFile behind.
    return std::make_unique<TSorbelTama>(*this);
}

stdfs::path TSokoSorbel::MainFile() const {
    if (!sourceFile.empty()) return sourceFile;
    const stdfs::path folder = FilesFolder();
    if (folder.empty() || !IsUsableName(name)) return {};
    return PathIn(folder, name + (type == TTamaType::Shikake ? ".sks" : ".srb"));
}

std::vector<stdfs::path> TSokoSorbel::FilesToDelete(std::span<const stdfs::path> keep) const {
    std::vector<stdfs::path> files;
    const stdfs::path mainFile = MainFile();
    if (mainFile.empty()) return files;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing is still listed.
    if (stdfs::exists(stdfs::symlink_status(mainFile, ec)) && !IsKept(mainFile, keep)) {
        files.push_back(mainFile);
    }
    if (IsUsableName(name)) {
        const stdfs::path thumbnail = PathIn(mainFile.parent_path(), name + ".bmp");
        if (stdfs::is_regular_file(thumbnail, ec) && !IsKept(thumbnail, keep)) {
            files.push_back(thumbnail);
        }
    }
    return files;
}

bool TSokoSorbel::DeleteFiles(std::span<const stdfs::path> keep) const {
    const stdfs::path mainFile = MainFile();
    // With no file to name there is nothing to remove, and that counts as success.
    if (mainFile.empty()) return true;
    // The shell file goes first: while it stays the shell is read again at the next start, so
    // its thumbnail stays with it.
    if (!IsKept(mainFile, keep) && !RemoveModelFile(mainFile)) return false;
    if (IsUsableName(name)) RemoveIfFile(PathIn(mainFile.parent_path(), name + ".bmp"), keep);
    return true;
}

bool SameTamaName(const TSorbelTama& entry, const TSorbelTama& shell) {
    return entry.name == shell.name;
}

int32_t NextSaleNumber(const stdfs::path& folder) {
    std::vector<std::string> sales;
    std::error_code ec;
    // A folder that cannot be opened sets ec and the loop does not run, which gives number 0.
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = it->path().filename().string();
        if (IsSaleFile(fileName)) sales.push_back(fileName);
    }
    if (sales.size() >= 1000) return 0;
    auto taken = [&sales](int32_t n) {
        const std::string digits = ThreeDigits(n);
        for (const std::string& s : sales) {
            if (s.compare(1, 3, digits) == 0) return true;
        }
        return false;
    };
    auto n = static_cast<int32_t>(sales.size());
    // Starting at the count can skip gaps: with S000 and S002 present the count is 2, 2 is taken,
    // and the result is 3. Fewer than 1000 files leave at least one number free, so the wrap past
    // 999 finds it within the 1000 tries.
    for (int32_t tries = 0; tries < 1000 && taken(n); ++tries) n = (n + 1) % 1000;
    return n;
}

}  // namespace model
