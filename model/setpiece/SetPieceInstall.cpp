/*
 * Gives the programmes and the engine bridge their access to set pieces. A piece read from a
 * programme's stream is saved as a working copy under a path made from its name, and writing the
 * programme loads that copy again, so the copy must exist by then. For a show, the converter loads
 * a piece and writes it out as a graph file.
 */
#include "model/setpiece/SetPieceInstall.hpp"

#include "model/bridge/EngineBridge.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/setpiece/ShikakeThumbnail.hpp"
#include "platform/core/Dialog.hpp"

namespace model {
namespace stdfs = std::filesystem;

namespace {

// Working copies carry this owner flag (set-piece files keep no owner header, so it is not stored).
constexpr uint8_t kWorkingCopyFlag = 99;

// Each call works on a piece of its own, so the store holds no state and one instance is enough.
class ShikakeStore final : public TSetPieceStore {
  public:
    // Null when the piece cannot be read, its name gives no path, or the copy cannot be written; a
    // returned shell therefore has its working copy.
    std::unique_ptr<TSorbelTama> ReadSetPiece(platform::binio::Reader& in) override {
        TShikakeSorbel piece;
        if (!piece.LoadFromStream(in)) return nullptr;
        const stdfs::path copy = SetPieceWorkingCopy(piece.name);
        if (copy.empty()) return nullptr;
        if (piece.SaveToFile(copy, kWorkingCopyFlag) != WriteResult::Written) return nullptr;
        return std::make_unique<TSorbelTama>(piece);
    }

    // Loads the piece only to move the stream past it; unlike ReadSetPiece it saves no copy.
    bool SkipSetPiece(platform::binio::Reader& in) override {
        TShikakeSorbel piece;
        return piece.LoadFromStream(in);
    }

    bool WriteSetPiece(const std::string& name, platform::binio::Writer& out) override {
        const stdfs::path copy = SetPieceWorkingCopy(name);
        TShikakeSorbel piece;
        // Both checks come before the first write, so a false return leaves the output stream
        // untouched.
        if (copy.empty() || !piece.LoadByName(copy)) return false;
        piece.SaveToStream(out);
        return true;
    }

    bool MakeWorkingCopy(const std::string& name, const stdfs::path& sksFile) override {
        const stdfs::path copy = SetPieceWorkingCopy(name);
        TShikakeSorbel piece;
        if (copy.empty() || !piece.LoadByName(sksFile)) return false;
        return piece.SaveToFile(copy, kWorkingCopyFlag) == WriteResult::Written;
    }
};

// A set piece that cannot be opened ends the launch; a damaged one burns as far as it was read.
bool WriteGraphFile(const stdfs::path& source, const stdfs::path& destination) {
    TShikakeSorbel piece;
    (void)piece.LoadByName(source);
    if (piece.OpenFailed()) {
        platform::dialog::MessageBox(source.string() + "は開けません。", "",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
        return false;
    }
    return piece.SaveGraphFile(destination) == WriteResult::Written;
}

}  // namespace

void InstallSetPieceModel() {
    // Static because only its address is handed over, which must stay valid after this function
    // returns.
    static ShikakeStore store;
    SetSetPieceStore(&store);
    bridge::SetSetPieceConverter(WriteGraphFile);
    SetSetPieceThumbnailRestorer(restoreShikakeBMP);
}

}  // namespace model
