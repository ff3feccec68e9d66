// Shells (".srb" in a folder and in the shell warehouse), set pieces (".sks") and programmes
// (".prg"): each loaded from a file as the workshops and warehouses load them, then handed to the
// engine bridge and written back into memory.
#include <memory>

#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "model/bridge/ShellRecord.hpp"
#include "model/bridge/ShowTree.hpp"
#include "model/programmes/Program.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/shells/SokoSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"

namespace fuzz {
namespace {

// What the program does with a shell it has read: the engine's record (placements, star boxes,
// the total star cost) and the file form written back. (Its thumbnail is left out: drawing every
// star's full-size picture costs a hundred times more than the reading.)
void UseShell(model::TSorbelTama& shell) {
    (void)shell.TotalStarCount();
    (void)shell.GetMainColor();
    (void)model::bridge::BuildShellRecord(&shell);
    platform::binio::Writer out;
    shell.WriteHeader(out);
    shell.WriteBody(out);
}

// Pictures are saved under names the input chose: none stays.
void ForgetSavedPictures() {
    RemoveFolderContents(model::ModeWarehouseFolder());
    RemoveFolderContents(model::ModeStarPictureFolder());
}

}  // namespace

void FuzzShell(std::span<const uint8_t> data) {
    InputScope scope;
    model::TSorbelTama shell;
    if (shell.LoadByName(WriteScratch("shell.srb", data), 0x80)) UseShell(shell);
    ForgetSavedPictures();
}

void FuzzWarehouseShell(std::span<const uint8_t> data) {
    InputScope scope;
    model::TSokoSorbel shell;
    if (shell.LoadByName(WriteScratch("warehouse.srb", data))) UseShell(shell);
    ForgetSavedPictures();
}

void FuzzSetPiece(std::span<const uint8_t> data) {
    InputScope scope;
    model::TShikakeSorbel piece;
    if (piece.LoadByName(WriteScratch("piece.sks", data))) {
        (void)model::bridge::BuildShellRecord(&piece);
        // Writing drops used-up stars and works out the fire times of the graph.
        platform::binio::Writer out;
        piece.SaveToStream(out);
    }
    ForgetSavedPictures();
}

void FuzzProgramme(std::span<const uint8_t> data) {
    InputScope scope;
    model::TProgram programme;
    if (programme.Load(WriteScratch("programme.prg", data))) {
        // The records of a programme show, one launch per entry.
        model::bridge::ShowTree tree(ShowKind::Programme, programme.entries.size());
        for (size_t i = 0; i < programme.entries.size(); ++i) {
            (void)tree.SetShell(i, programme.entries[i]->shell.get());
        }
    }
    // Set pieces of the programme were written as working copies into the temporary folder.
    RemoveFolderContents(platform::fs::TempFolder());
    ForgetSavedPictures();
}

}  // namespace fuzz
