/*
 * Answers a question about the engine's state with one number, taken from the engine object, the
 * process-wide values or the music player. Asking builds the globals if they do not exist yet.
 */
#include "engine/core/EngineProbe.hpp"

#include "engine/core/EngineGlobals.hpp"

namespace engine {

int32_t ProbeEngine(EngineProbe what) {
    Engine& e = TheEngine();
    EngineValues& v = Values();
    switch (what) {
        case EngineProbe::FireworksQuality:
            return e.FireworksQuality;
        case EngineProbe::SoundQuality:
            return e.SoundQuality;
        case EngineProbe::DiscKind:
            return Music().DiscKind();
        case EngineProbe::ShowKind:
            return v.ShowKind;
        case EngineProbe::RunMode:
            return v.RunMode;
        case EngineProbe::RandomDraw:
            // Unlike a plain read, this advances the shared generator, so the numbers the engine
            // draws next are shifted by one.
            return v.random.Next();
        case EngineProbe::DisplayOpen:
            return e.display ? 1 : 0;
        case EngineProbe::Scene:
            return e.scene;
        case EngineProbe::FrameNum:
            return e.FrameNum;
        case EngineProbe::LoadError:
            return static_cast<int32_t>(v.LoadErrorCode);
        case EngineProbe::PreviousScene:
            return e.previousScene;
        case EngineProbe::FramesInShow:
            return e.framesInShow;
    }
    return 0;
}

}  // namespace engine
