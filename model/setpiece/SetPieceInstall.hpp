// Plugs the set-piece shell into the programmes (reading and writing their set pieces through the
// working copies) and into the engine bridge (writing "data\shikake" N ".tmp" for a show).
#pragma once

namespace model {

// Installs the set-piece store and the graph-file converter; the program calls it once at start.
void InstallSetPieceModel();

}  // namespace model
