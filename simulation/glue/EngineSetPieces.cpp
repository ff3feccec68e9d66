// The engine's view of the set-piece show: created for a request with set pieces, handed to the
// launcher, stepped and paused by the frame step and the scene changes. A set-piece file of
// another version ends the run through the quit scene with its deferred message. Their sparks are
// drawn with the set pieces' own pictures; the waterfall takes the last four palette-lamp slots.
#include <algorithm>
#include <memory>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "simulation/glue/EngineShowSimulation.hpp"
#include "simulation/glue/SetPiecePictures.hpp"
#include "simulation/glue/SimulationGlobals.hpp"

namespace simulation::glue {

namespace {

// Display palette entries that the first waterfall sprite's colour table sets (the background
// owns those from 127 on).
constexpr size_t kWaterfallTableEntries = 127;

void ReportWrongSetPieceVersion() {
    engine::EngineValues& v = engine::Values();
    v.LoadErrorCode = engine::LoadError::SetPieceVersion;
    v.loadErrorFile.clear();
    engine::TheEngine().ChangeScene(engine::scene::kQuit);
}

// The pictures of the fuse sparks and the waterfall; the waterfall's four lamp slots are taken
// from the top of the palette effects, and its first sprite brings the display's colours 0-126.
std::unique_ptr<SetPieceSparkDrawing> CreateSparkDrawing() {
    engine::Engine& e = engine::TheEngine();
    const engine::CrateonApi crateon = engine::ResolveCrateon(engine::Values().crateon);
    engine::SurfaceLoadReporter& reporter = engine::LoadReporter();
    FuseSparkPictures fuseSparks = LoadFuseSparkPictures(crateon, reporter);
    NiagaraPictures niagara = LoadNiagaraPictures(crateon, reporter);

    engine::PaletteEffects& lamps = engine::Palettes();
    const int32_t base = std::max(lamps.SlotCount() - kNiagaraColours, 0);
    lamps.SetSlotCount(base);

    platform::display::Palette colours = e.paletteEntries;
    if (engine::LoadPaletteFromBmp(crateon, colours, SetPiecePictureName(kNiagaraKey, "0")) > 0) {
        std::copy_n(colours.begin(), kWaterfallTableEntries, e.paletteEntries.begin());
        e.ApplyPaletteEntries();
    }
    return std::make_unique<SetPieceSparkDrawing>(
        std::move(fuseSparks), std::make_unique<Niagara>(std::move(niagara), base));
}

}  // namespace

void EngineShowSimulation::CreateSetPieceShow(const ShowRequest* request) {
    if (g_.hooks != nullptr) g_.hooks->SetSetPieces(nullptr);
    g_.launcher.context().setPieces = nullptr;
    g_.setPieceDrawing.reset();
    g_.setPieces.reset();
    if (!RequestHasSetPieces(request)) return;
    g_.setPieces = std::make_unique<SetPieceShow>(g_.setPieceEffects, ReportWrongSetPieceVersion);
    g_.launcher.context().setPieces = g_.setPieces.get();
    g_.setPieceDrawing = CreateSparkDrawing();
    // The star kinds hand the fuse and waterfall sparks to the set pieces' drawing.
    if (g_.hooks != nullptr) g_.hooks->SetSetPieces(g_.setPieceDrawing.get());
    RefreshSetPieceTargets();
}

void EngineShowSimulation::RefreshSetPieceTargets() {
    if (g_.setPieceDrawing == nullptr) return;
    engine::Engine& e = engine::TheEngine();
    engine::EngineGlobals& globals = engine::Globals();
    SetPieceDrawTargets t;
    t.backBuffer = e.backBuffer();
    t.firstQueue = &globals.blitQueue;
    t.secondQueue = &globals.frontBlitQueue;
    t.frameCounter = e.framesInShow;
    t.skyLevel = globals.values.SkyLevel;
    t.offsetY = StarPool::DrawOffsetY(globals.values.BackgroundIndex, globals.values.SkyLevel);
    g_.setPieceDrawing->SetTargets(t);
}

bool EngineShowSimulation::HasSetPieceShow() const { return g_.setPieces != nullptr; }

void EngineShowSimulation::UpdateSetPieces() {
    if (g_.setPieces == nullptr) return;
    RefreshScene();
    g_.setPieces->Update(static_cast<int32_t>(engine::EngineElapsed() / 10));
}

// The waterfall's palette cycling, after the palette lamps and the sky flash, while the set
// pieces are active.
void EngineShowSimulation::DrawSetPieces() {
    if (g_.setPieces == nullptr || g_.setPieceDrawing == nullptr || !g_.setPieces->active()) return;
    RefreshSetPieceTargets();
    engine::EditShownPalette(engine::TheEngine(), [&](platform::display::Palette& shown) {
        g_.setPieceDrawing->CycleWaterfallPalette(shown);
    });
}

void EngineShowSimulation::EnableSetPieces() {
    if (g_.setPieces != nullptr) g_.setPieces->Enable();
}

void EngineShowSimulation::DisableSetPieces() {
    if (g_.setPieces != nullptr) g_.setPieces->Disable();
}

void EngineShowSimulation::ReleaseSetPieceImages() {
    if (g_.setPieceDrawing != nullptr) g_.setPieceDrawing->ReleaseImages();
}

}  // namespace simulation::glue
