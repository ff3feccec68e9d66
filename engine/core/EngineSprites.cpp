/*
 * Works out which sprites the current request, run mode and show kind need, then loads them: the
 * first step leaves in neededSprites what the second reads.
 */
#include "engine/core/EngineGlobals.hpp"
#include "engine/pictures/CrateonApi.hpp"
#include "engine/sprites/EngineSpritePictures.hpp"
#include "engine/sprites/StarSpriteSets.hpp"

namespace engine {

void Engine::MarkNeededSprites() {
    const EngineValues& v = Values();
    // The engine:: prefix is required, since the member of the same name hides the free function.
    neededSprites = engine::MarkNeededSprites(v.showRequest, v.RunMode, v.ShowKind);
}

void Engine::LoadSpriteSets() {
    const CrateonApi crateon = ResolveCrateon(Values().crateon);
    EngineSpritePictures pictures(crateon, LoadReporter(), Globals().cursorSprite, dataPaths,
                                  paletteEntries, [this](const Palette& shown) {
                                      if (display) display->SetPalette(shown);
                                  });
    (void)engine::LoadSpriteSets(spriteSets, neededSprites, Settings(), pictures);
}

}  // namespace engine
