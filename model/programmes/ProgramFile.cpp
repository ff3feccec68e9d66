// The programme file (".prg"). Current form: FileSignature, the 68-byte ProgramHeader, the shell
// entries (shell header and body, x, time), then the set-piece entries (the set piece as its
// shell writes it, x, time). Older form (read only): an owner header, the first 56 bytes of the
// header (counts 0 to 3 only) and shell entries only.
#include <algorithm>
#include <system_error>

#include "model/common/DamagedFile.hpp"
#include "model/common/FileNames.hpp"
#include "model/common/ModelFileRemover.hpp"
#include "model/common/OwnerHeader.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/programmes/ProgramTables.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace binio = platform::binio;
namespace stdfs = std::filesystem;

namespace {

// The smallest entry: a shell header without stars, layers or tail stars, then x and time.
constexpr size_t kMinEntry = TSorbelTama::kHeaderSize + 8;

bool IsFile(const stdfs::path& path) {
    std::error_code ec;
    return !path.empty() && stdfs::is_regular_file(path, ec);
}

struct ProgramHeader {
    std::string name;
    uint8_t musicIndex = 0;
    int32_t cdTrack = 0;
    int32_t reserved = 0;
    double saveTime = 0;
    std::array<int32_t, 7> counts{};
};

// Reads the first 16 bytes and sets FileFormatFlag by them; true for the current form.
bool ReadLeadIn(binio::Reader& in, const stdfs::path& file, bool& current) {
    std::array<uint8_t, 16> lead{};
    if (!in.BytesInto(lead, "signature")) return false;
    current = lead == FileSignature;
    if (!current) {
        OwnerHeader owner;
        std::copy(lead.begin(), lead.end(), owner.bytes.begin());
        // Every owner is accepted: files move freely between users.
        (void)CheckOwnerHeader(owner, UserName, file.filename().string(), owner.flag());
    }
    FileFormatFlag = current ? 1 : 0;
    return true;
}

bool ReadProgramHeader(binio::Reader& in, bool current, ProgramHeader& header) {
    header.name = in.PStr(TProgram::kNameBytes, "programme name");
    header.musicIndex = in.U8("music index");
    (void)in.Skip(2);
    header.cdTrack = in.I32("CD track");
    header.reserved = in.I32();
    header.saveTime = in.F64("save time");
    const size_t n = current ? 7 : 4;
    for (size_t i = 0; i < n; ++i) header.counts[i] = in.I32("entry count");
    if (!in.ok()) return false;
    for (size_t i = 0; i < 5; ++i) {
        if (header.counts[i] < 0) {
            in.Fail("an entry count below zero");
            return false;
        }
    }
    return true;
}

// The programme takes a header read from `file`, and the title and picture of its music.
void TakeHeader(TProgram& program, const stdfs::path& file, const ProgramHeader& header) {
    program.path = file;
    program.name = header.name;
    program.musicIndex = header.musicIndex;
    program.cdTrack = header.cdTrack;
    program.reserved = header.reserved;
    program.saveTime = header.saveTime;
    program.counts = header.counts;
    program.ApplyMusicLook();
}

void WriteProgramHeader(binio::Writer& out, const TProgram& program) {
    out.PStr(program.name, TProgram::kNameBytes);
    out.U8(program.musicIndex);
    out.Zeros(2);
    out.I32(program.cdTrack);
    out.I32(program.reserved);
    out.F64(program.saveTime);
    for (const int32_t count : program.counts) out.I32(count);
}

// What a whole read of a programme file gives.
struct WholeProgram {
    ProgramHeader header;
    bool current = false;
    std::vector<std::unique_ptr<TProgramSorbel>> entries;
};

// Reads the whole file into `read`; with `keep` false the set pieces are read past without
// working copies and no entry is kept, so that a file can be checked without anything changing
// (FileFormatFlag included). False with `error` saying why.
bool ReadWholeProgram(const stdfs::path& file, bool keep, WholeProgram& read, std::string& error) {
    if (!IsFile(file)) {
        error = "the file does not exist";
        return false;
    }
    const auto bytes = platform::fs::ReadFile(file);
    if (!bytes) {
        error = "the file cannot be opened";
        return false;
    }
    const uint8_t formatBefore = FileFormatFlag;
    binio::Reader in(*bytes);
    auto fail = [&]() {
        error = in.ok() ? "the programme is damaged" : in.error();
        if (!keep) FileFormatFlag = formatBefore;
        return false;
    };
    ProgramHeader& header = read.header;
    if (!ReadLeadIn(in, file, read.current) || !ReadProgramHeader(in, read.current, header)) {
        return fail();
    }

    const int64_t shellCount = static_cast<int64_t>(header.counts[0]) + header.counts[1] +
                               header.counts[2] + header.counts[3];
    const int64_t pieceCount = read.current ? header.counts[4] : 0;
    if (!read.current) std::fill(header.counts.begin() + 4, header.counts.end(), 0);
    // A set piece is at least its launch place; the set-piece shell checks the rest.
    const int64_t least = shellCount * static_cast<int64_t>(kMinEntry) + pieceCount * 8;
    if (!in.Need(static_cast<size_t>(least), "programme entries")) return fail();
    TSetPieceStore* store = GetSetPieceStore();
    if (pieceCount > 0 && !store) {
        error = "the programme holds set pieces, and set pieces cannot be read here";
        if (!keep) FileFormatFlag = formatBefore;
        return false;
    }

    for (int64_t i = 0; i < shellCount; ++i) {
        auto entry = std::make_unique<TProgramSorbel>();
        if (!entry->ReadEntry(in)) return fail();
        if (keep) read.entries.push_back(std::move(entry));
    }
    for (int64_t i = 0; i < pieceCount; ++i) {
        auto entry = std::make_unique<TProgramSorbel>();
        bool whole = false;
        if (keep) {
            entry->shell = store->ReadSetPiece(in);
            whole = entry->shell != nullptr;
        } else {
            whole = store->SkipSetPiece(in);
        }
        if (!whole) {
            if (in.ok()) in.Fail("set piece " + std::to_string(i) + " cannot be read");
            return fail();
        }
        if (!entry->ReadPlace(in)) return fail();
        if (keep) read.entries.push_back(std::move(entry));
    }
    if (!keep) FileFormatFlag = formatBefore;
    return true;
}

}  // namespace

bool IsWholeProgramFile(const stdfs::path& file, std::string& why) {
    WholeProgram read;
    return ReadWholeProgram(file, false, read, why);
}

bool TProgram::Load(const stdfs::path& file) {
    loadError_.clear();
    WholeProgram read;
    if (!ReadWholeProgram(file, true, read, loadError_)) return false;

    // The whole file has been read: the programme takes it.
    TakeHeader(*this, file, read.header);
    entries = std::move(read.entries);
    return true;
}

bool TProgram::LoadInfo(const stdfs::path& file, uint8_t /*ownerFlag*/) {
    loadError_.clear();
    const auto bytes = IsFile(file) ? platform::fs::ReadFile(file) : std::nullopt;
    if (!bytes) {
        loadError_ = "the file cannot be opened";
        return false;
    }
    binio::Reader in(*bytes);
    bool current = false;
    ProgramHeader header;
    if (!ReadLeadIn(in, file, current) || !ReadProgramHeader(in, current, header)) {
        loadError_ = in.error();
        return false;
    }
    if (!current) std::fill(header.counts.begin() + 4, header.counts.end(), 0);
    TakeHeader(*this, file, header);
    return true;
}

WriteResult TProgram::SaveToFile(const stdfs::path& file) {
    saveTime = binio::NowDateTime();
    if (RefuseReadOnly(file)) return WriteResult::ReadOnly;

    std::vector<TProgramSorbel*> shells;
    std::vector<TProgramSorbel*> pieces;
    for (const auto& entry : entries)
        (entry->IsSetPiece() ? pieces : shells).push_back(entry.get());
    TSetPieceStore* store = GetSetPieceStore();
    if (pieces.size() > kMaxSetPieces || (!pieces.empty() && !store)) return WriteResult::Failed;

    // The counts say how many entries of each group follow, so they are taken from the entries:
    // a shell of a type without a count of its own is counted with type 0.
    std::fill(counts.begin(), counts.begin() + 5, 0);
    for (const TProgramSorbel* entry : shells) {
        const int32_t type = entry->Type();
        ++counts[type >= 0 && type <= 3 ? type : 0];
    }
    counts[4] = static_cast<int32_t>(pieces.size());

    binio::Writer out;
    out.Bytes(FileSignature);
    FileFormatFlag = 1;
    WriteProgramHeader(out, *this);
    for (TProgramSorbel* entry : shells) entry->WriteEntry(out);
    for (const TProgramSorbel* entry : pieces) {
        if (!store->WriteSetPiece(entry->shell->name, out)) return WriteResult::Failed;
        entry->WritePlace(out);
    }
    // A programme file the game cannot read is kept for the player before it is written over;
    // when no copy can be kept, it stays as it is.
    std::string why;
    if (IsFile(file) && !IsWholeProgramFile(file, why) &&
        !ReportDamagedFile(file, "新しいプログラムを書き込みます。", KeepDamaged::Copy,
                           "コピーを残せないため、書き込みませんでした。")) {
        return WriteResult::Refused;  // that box said it all
    }
    return WriteModelFile(file, out.data());
}

WriteResult TProgram::Save() {
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    if (!IsUsableName(name) || ModeProgramFolder().empty()) return WriteResult::Failed;
    return SaveToFile(PathIn(ModeProgramFolder(), name + ".prg"));
}

bool TProgram::Reload() {
    // A programme listed from a file is that file and no other: another file of its name, in
    // another folder or spelt in another case beside it, is another programme. When the file is
    // gone nothing is read.
    if (!path.empty() && path.is_absolute()) {
        if (IsFile(path)) return Load(path);
        loadError_ = "the file does not exist";
        return false;
    }
    std::vector<stdfs::path> candidates;
    if (GameMode == TGameMode::Game) {
        if (IsUsableName(name)) {
            const stdfs::path plain = PathIn(GameProgramFolder, name);
            candidates.push_back(IsFile(plain) ? plain : PathIn(GameProgramFolder, name + ".prg"));
        }
    } else {
        if (IsUsableName(name)) {
            candidates.push_back(PathIn(FreeProgramFolder, name));
            candidates.push_back(PathIn(FreeProgramFolder, name + ".prg"));
        }
        if (!path.empty()) {
            candidates.push_back(path);
            candidates.push_back(FreeProgramFolder / path);
        }
    }
    for (const stdfs::path& candidate : candidates) {
        if (IsFile(candidate)) return Load(candidate);
    }
    loadError_ = "the file does not exist";
    return false;
}

bool TProgram::FileGone() const { return !path.empty() && path.is_absolute() && !IsFile(path); }

bool TProgram::DeleteFile() const {
    // The file the programme was read from is the one to go, whatever its name; whatever now
    // stands there is tried, so that a file that cannot go is never passed over in silence.
    std::error_code ec;
    if (!path.empty() && stdfs::exists(stdfs::symlink_status(path, ec))) {
        return RemoveModelFile(path);
    }
    std::vector<stdfs::path> candidates;
    const stdfs::path& folder = ModeProgramFolder();
    if (IsUsableName(name) && !folder.empty()) candidates.push_back(PathIn(folder, name + ".prg"));
    if (!path.empty()) {
        const std::string fileName = FileNameOf(path.string());
        if (IsUsableName(fileName) && !folder.empty()) {
            candidates.push_back(PathIn(folder, fileName));
        }
    }
    for (const stdfs::path& candidate : candidates) {
        if (IsFile(candidate)) return RemoveModelFile(candidate);
    }
    return true;
}

}  // namespace model
