/*
 * Holds one set piece store pointer without owning it, and names working copies in the temp
 * folder; an unusable name gives an empty path.
 */
#include "model/ProgramSetPieces.hpp"

#include "model/CommonUtilities.hpp"
#include "model/UserFolders.hpp"

namespace model {
namespace {
TSetPieceStore* g_store = nullptr;
}  // namespace

void SetSetPieceStore(TSetPieceStore* store) { g_store = store; }

TSetPieceStore* GetSetPieceStore() { return g_store; }

std::filesystem::path SetPieceWorkingCopy(const std::string& name) {
    if (!IsUsableName(name)) return {};
    return PathIn(GetTempDir(), name + ".sk~");
}

}  // namespace model
