/*
 * Small guarded helpers: the surface and palette calls do nothing, or hand back null, when the
 * surface, the display or a usable size is not there.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/EngineGlobals.hpp"

namespace engine {

// The saver message belongs to the engine's screens, which delete it with their globals.
Engine::~Engine() = default;

bool Engine::LoadParameterFile() {
    settings::EngineSettings& s = Settings();
    if (!s.LoadParameterFile()) return false;
    // The frame limiter reads this copy, not the setting itself.
    FrameNum = s.Int("FrameNum");
    return true;
}

std::unique_ptr<Surface> Engine::CreateSurface(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_unique<Surface>(width, height);
}

Surface* Engine::backBuffer() const { return display ? &display->backBuffer() : nullptr; }

void Engine::FillSurface(Surface* surface, uint8_t index) {
    if (surface != nullptr) surface->view().Fill(index);
}

void Engine::ApplyPaletteEntries() {
    if (display) display->SetPalette(paletteEntries);
}

}  // namespace engine
