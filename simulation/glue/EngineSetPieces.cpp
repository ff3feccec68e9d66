// The engine's view of the set-piece show: created for a request with set pieces, handed to the
// launcher, stepped and paused by the frame step and the scene changes. A set-piece file of
// another version ends the run through the quit scene with its deferred message.
#include <memory>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "simulation/glue/EngineShowSimulation.hpp"
#include "simulation/glue/SimulationGlobals.hpp"

namespace simulation::glue {

namespace {

void ReportWrongSetPieceVersion() {
    engine::EngineValues& v = engine::Values();
    v.LoadErrorCode = engine::LoadError::SetPieceVersion;
    v.loadErrorFile.clear();
    engine::TheEngine().ChangeScene(engine::scene::kQuit);
}

}  // namespace

void EngineShowSimulation::CreateSetPieceShow(const ShowRequest* request) {
    g_.launcher.context().setPieces = nullptr;
    g_.setPieces.reset();
    if (!RequestHasSetPieces(request)) return;
    g_.setPieces = std::make_unique<SetPieceShow>(g_.setPieceEffects, ReportWrongSetPieceVersion);
    g_.launcher.context().setPieces = g_.setPieces.get();
}

bool EngineShowSimulation::HasSetPieceShow() const { return g_.setPieces != nullptr; }

void EngineShowSimulation::UpdateSetPieces() {
    if (g_.setPieces == nullptr) return;
    RefreshScene();
    g_.setPieces->Update(static_cast<int32_t>(engine::EngineElapsed() / 10));
}

// The waterfall's palette cycling joins here with the waterfall pictures.
void EngineShowSimulation::DrawSetPieces() {}

void EngineShowSimulation::EnableSetPieces() {
    if (g_.setPieces != nullptr) g_.setPieces->Enable();
}

void EngineShowSimulation::DisableSetPieces() {
    if (g_.setPieces != nullptr) g_.setPieces->Disable();
}

// The set pieces hold no pictures yet (the fuse-spark and waterfall pictures join later).
void EngineShowSimulation::ReleaseSetPieceImages() {}

}  // namespace simulation::glue
