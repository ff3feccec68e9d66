// A programme (TProgram): a timed show of launches with a music choice, stored as a programme
// file (".prg"). Entries, copies and counts: Program.cpp; the file: ProgramFile.cpp.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/common/ModelFileWriter.hpp"
#include "model/programmes/ProgramSorbel.hpp"

namespace model {

class TProgram {
  public:
    static constexpr size_t kNameBytes = 20;      // Shift-JIS bytes of the stored name
    static constexpr size_t kHeaderSize = 68;     // ProgramHeader
    static constexpr size_t kOldHeaderSize = 56;  // the older form's header (counts 0 to 3)
    static constexpr size_t kMaxSetPieces = 65535;

    std::string name;        // UTF-8
    uint8_t musicIndex = 0;  // kMusicNone to kMusicChosenTrack (ProgramMusic.hpp)
    std::string title;       // the music title shown for the programme
    int32_t cdTrack = 0;     // 0: none
    std::optional<QImage> picture;
    std::vector<std::unique_ptr<TProgramSorbel>> entries;
    int32_t reserved = 0;
    double saveTime = 0;
    // Entries of shell type 0, 1, 2 and 3, set pieces, and two that stay 0.
    std::array<int32_t, 7> counts{};
    std::string extra;           // copied by the copy constructor only
    std::filesystem::path path;  // the file last read

    // Create: no entries, empty name and title, an empty picture, every number 0.
    TProgram();
    // CreateCopy: everything but the path; entries as TProgramSorbel copies.
    TProgram(const TProgram& source);
    TProgram& operator=(const TProgram&) = delete;
    virtual ~TProgram() = default;

    // --- entries
    // Appended and counted by type; a set piece without its working copy gets one from the free
    // warehouse's ".sks" file (a missing file is reported; the entry stays).
    void AddEntry(std::unique_ptr<TProgramSorbel> entry);
    // Takes the entry out of the list and gives it back; its type's count goes down, not below 0.
    std::unique_ptr<TProgramSorbel> RemoveEntry(const TProgramSorbel* entry);
    [[nodiscard]] int32_t CountOfType(int32_t type) const;
    [[nodiscard]] TProgramSorbel* NearestEntry(int32_t x, int32_t time) const;
    void SortByTime();
    void LoadPictures();
    // The picture of the music index (an index past the pictures becomes kMusicNone).
    void LoadMusicPicture();
    // Title and picture from the music index and CD track (LookOfMusic; `gameDisc`: the track was
    // chosen from the game disc's titles).
    void ApplyMusicLook(bool gameDisc = false);

    // --- the file (ProgramFile.cpp)
    // Reads the whole programme. False, with the programme unchanged, for a missing, short or
    // damaged file (LoadError says why).
    bool Load(const std::filesystem::path& file);
    // Reads the header only (name, music, counts; title and picture of the music).
    bool LoadInfo(const std::filesystem::path& file, uint8_t ownerFlag);
    // Writes the programme: signature, header, shells, then set pieces. A file there that the game
    // cannot read is first kept as its ".bak" (numbered beside earlier ones) and the player is
    // told (ReportDamagedFile); Refused, with the file untouched and that one box shown, when
    // it cannot be kept.
    WriteResult SaveToFile(const std::filesystem::path& file);
    // The name is cut at its first "."; the file is the mode's programme folder + name + ".prg".
    WriteResult Save();
    // Loads the programme again: from exactly the stored path when it is absolute (the file it
    // was listed from, never another spelling of it), else from the first of its candidate files
    // that exists. False, with the programme unchanged, when that file is gone or damaged
    // (LoadError says why; FileGone tells the two apart).
    bool Reload();
    // True when the stored path is absolute and no file stands there.
    [[nodiscard]] bool FileGone() const;
    // Deletes the programme's file: the stored path (the file it was read from) when anything
    // is there, else the first file of the mode's programme folder + name + ".prg" and the mode's
    // programme folder + the stored path's file name. False, after the player was told
    // (RemoveModelFile), when that file stays; true when it is gone or none was found.
    [[nodiscard]] bool DeleteFile() const;

    [[nodiscard]] const std::string& LoadError() const { return loadError_; }

  private:
    std::string loadError_;
};

// True when the game can read the whole programme file (as TProgram::Load would); nothing is
// taken from it and no working copy is made. False with `why` saying what is wrong.
[[nodiscard]] bool IsWholeProgramFile(const std::filesystem::path& file, std::string& why);

// DeleteFile, then the programme goes; DeleteFile's result.
bool DeleteFileAndFree(std::unique_ptr<TProgram> program);

}  // namespace model
