/*
 * Turns a picture key into a file path and loads that file as a keyed surface or as the display
 * palette. LoadKeyPicture and SetPaletteFromKeyPicture both resolve the key through
 * KeyPicturePath, so a picture and its colours come from the same file. Numbered pictures get
 * their key from IndexedKey first.
 */
#include "showscreens/keybase/KeyPictures.hpp"

#include <cstdio>

#include "engine/core/EngineGlobals.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace showscreens {

std::string KeyPicturePath(std::string_view key) {
    std::string path = settings::LookupSettingString(key);
    engine::TheEngine().dataPaths.ApplyCdDir(path, settings::kCategoryKeyGameImages);
    return path;
}

std::string IndexedKey(std::string_view key, int32_t n) {
    // The longest value, -2147483648, needs 11 characters and the NUL, so 16 bytes hold any n.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%d", static_cast<int>(n));
    return std::string(key) + suffix;
}

KeyPicture LoadKeyPicture(std::string_view key) {
    KeyPicture p;
    p.surface = engine::LoadKeyedSurface(engine::ResolveCrateon(engine::Values().crateon),
                                         engine::LoadReporter(), KeyPicturePath(key), p.rect);
    return p;
}

void SetPaletteFromKeyPicture(std::string_view key) {
    engine::Engine& e = engine::TheEngine();
    (void)engine::LoadPaletteFromBmp(engine::ResolveCrateon(engine::Values().crateon),
                                     e.paletteEntries, KeyPicturePath(key));
    e.ApplyPaletteEntries();
}

void BlankScreen() {
    engine::Engine& e = engine::TheEngine();
    engine::Engine::FillSurface(e.backBuffer(), 0);
    e.Present();
}

}  // namespace showscreens
