#include "engine/core/EngineGlobals.hpp"

#include "engine/core/EngineRun.hpp"

namespace engine {

namespace {
// The one owner of the engine's globals within this copy of the engine.
std::unique_ptr<EngineGlobals>& Holder() {
    static std::unique_ptr<EngineGlobals> holder;
    return holder;
}
}  // namespace

void CreateEngineGlobals() {
    Holder().reset();
    Holder() = std::make_unique<EngineGlobals>();
}

void DestroyEngineGlobals() { Holder().reset(); }

bool EngineGlobalsExist() { return Holder() != nullptr; }

EngineGlobals& Globals() {
    if (!Holder()) CreateEngineGlobals();
    return *Holder();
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
