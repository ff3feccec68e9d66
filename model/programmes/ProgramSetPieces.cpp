/*
 * Holds the one pointer through which the installed set-piece store is reached, null until
 * SetSetPieceStore runs, and builds the paths of working copies.
 */
#include "model/programmes/ProgramSetPieces.hpp"

#include "model/common/CommonUtilities.hpp"
#include "model/user/UserFolders.hpp"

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
