// What a programme needs of set pieces: reading one from a programme file into its working copy
// (temporary folder + name + ".sk~"), writing the working copy into a programme file, and making
// the working copy from the shell warehouse's ".sks" file. The set-piece shell installs itself;
// without it a programme holds no set pieces: files with them fail to load and saving them fails.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/BinIo.hpp"

namespace model {

class TSorbelTama;

class TSetPieceStore {
  public:
    virtual ~TSetPieceStore() = default;
    // Reads one set piece (as its SaveToStream wrote it), writes its working copy with owner
    // flag 99 and gives a plain shell copy of it; null when the set piece cannot be read.
    [[nodiscard]] virtual std::unique_ptr<TSorbelTama> ReadSetPiece(
        platform::binio::Reader& in) = 0;
    // Reads past one set piece (as its SaveToStream wrote it) and keeps nothing of it; false when
    // it cannot be read.
    [[nodiscard]] virtual bool SkipSetPiece(platform::binio::Reader& in) = 0;
    // Loads the working copy of the set piece `name` and writes it (SaveToStream); false when
    // the working copy cannot be loaded.
    [[nodiscard]] virtual bool WriteSetPiece(const std::string& name,
                                             platform::binio::Writer& out) = 0;
    // Loads `sksFile` and writes it as the working copy of `name` (owner flag 99); false when
    // the file cannot be loaded.
    [[nodiscard]] virtual bool MakeWorkingCopy(const std::string& name,
                                               const std::filesystem::path& sksFile) = 0;
};

// Installs the set-piece store (null: none). Not owned.
void SetSetPieceStore(TSetPieceStore* store);
[[nodiscard]] TSetPieceStore* GetSetPieceStore();

// Temporary folder + name + ".sk~"; empty for a name that may not become a file name.
[[nodiscard]] std::filesystem::path SetPieceWorkingCopy(const std::string& name);

}  // namespace model
