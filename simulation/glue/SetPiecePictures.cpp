/*
 * Loads the bitmaps of the fuse sparks and the waterfall. Each file name is a base looked up in
 * the settings plus a suffix, and the surfaces, source rectangles and palettes go into the
 * matching slots of a struct returned by value. Both loaders run on their own and share only the
 * name builder.
 */
#include "simulation/glue/SetPiecePictures.hpp"

#include "engine/pictures/PictureLoading.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace simulation::glue {

std::string SetPiecePictureName(std::string_view key, std::string_view suffix) {
    return settings::LookupSettingString(key) + std::string(suffix) + ".bmp";
}

FuseSparkPictures LoadFuseSparkPictures(const engine::CrateonApi& crateon,
                                        engine::SurfaceLoadReporter& reporter) {
    FuseSparkPictures p;
    const auto load = [&](FuseSparkStrip& strip, std::string_view key, int32_t k) {
        strip.surface = engine::LoadKeyedSurface(
            crateon, reporter, SetPiecePictureName(key, std::to_string(k)), strip.rect);
    };
    // File names count sizes from 1 but the arrays from 0: size 3 reads the base plus "3.bmp" into
    // index 2 of all three strips.
    for (int32_t k = 1; k <= kFuseSparkSizes; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        load(p.plain[i], kFuseSparkKey, k);
        load(p.bright[i], kFuseSparkBrightKey, k);
        load(p.dying[i], kFuseSparkDyingKey, k);
    }
    return p;
}

NiagaraPictures LoadNiagaraPictures(const engine::CrateonApi& crateon,
                                    engine::SurfaceLoadReporter& reporter) {
    NiagaraPictures p;
    // Sprite numbers start at 0 here, so suffix and array index are equal.
    for (int32_t i = 0; i < kNiagaraSprites; ++i) {
        const auto n = static_cast<size_t>(i);
        p.sprites[n] = engine::LoadKeyedSurface(
            crateon, reporter, SetPiecePictureName(kNiagaraKey, std::to_string(i)), p.rects[n]);
    }
    // Palettes are told apart by colour suffix: index 1 reads the base plus "kin.bmp".
    for (int32_t k = 0; k < kNiagaraColours; ++k) {
        const auto n = static_cast<size_t>(k);
        (void)engine::LoadPaletteFromBmp(
            crateon, p.palettes[n],
            SetPiecePictureName(kNiagaraPaletteKey, kNiagaraPaletteColours[n]));
    }
    return p;
}

}  // namespace simulation::glue
