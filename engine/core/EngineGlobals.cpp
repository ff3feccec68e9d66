/*
 * Keeps the single set of engine globals in one slot: Globals() builds it on first use when the
 * load did not, and Fonts() opens the text renderer just as late.
 */
#include "engine/core/EngineGlobals.hpp"

#include "engine/core/EngineRun.hpp"
#include "engine/core/LibrarySlot.hpp"

namespace engine {

namespace {
// The one owner of the engine's globals within this copy of the engine.
constinit LibrarySlot<EngineGlobals> g_engine;
}  // namespace

void CreateEngineGlobals() {
    // Emptied first, so the old globals are gone before the new ones are built.
    g_engine.Reset();
    g_engine.Reset(std::make_unique<EngineGlobals>());
}

void DestroyEngineGlobals() { g_engine.Reset(); }

bool EngineGlobalsExist() { return static_cast<bool>(g_engine); }

EngineGlobals& Globals() {
    if (!g_engine) CreateEngineGlobals();
    return *g_engine;
}

platform::gdi::TextRenderer& Fonts() {
    EngineValues& v = Globals().values;
    if (!v.fonts) v.fonts = std::make_unique<platform::gdi::TextRenderer>();
    return *v.fonts;
}

uint32_t EngineElapsed() { return Globals().clock.Elapsed(); }

void EngineLoadReporter::ReportPictureNotLoaded(std::string_view fileNameCp932) {
    (void)CheckSurfaceLoaded(nullptr, fileNameCp932);
}

}  // namespace engine
