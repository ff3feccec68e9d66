// The sprite sets' picture source in a show: pictures through the engine's loader (Crateon),
// errors through the deferred file error, the cursor sprite, and the display palette.
#pragma once

#include <functional>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "engine/surfaces/CursorSprite.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

class EngineSpritePictures final : public SpritePictureSource {
  public:
    using PaletteWriter = std::function<void(const platform::display::Palette&)>;

    // paletteEntries are the engine's entries; writePalette sets the display palette.
    EngineSpritePictures(const CrateonApi& crateon, SurfaceLoadReporter& reporter,
                         CursorSprite& cursor, const settings::DataPaths& dataPaths,
                         const platform::display::Palette& paletteEntries,
                         PaletteWriter writePalette);

    [[nodiscard]] SurfacePtr LoadKeyedPicture(std::string_view nameCp932,
                                              platform::display::Rect& rect) override;
    void ShowPictureColours(std::string_view nameCp932) override;
    // One read of the file for its colours and its pixels.
    [[nodiscard]] SurfacePtr LoadKeyedPictureWithColours(std::string_view nameCp932,
                                                         platform::display::Rect& rect) override;
    void LoadCursorImage0() override;
    void RestorePaletteEntries() override;

  private:
    const CrateonApi& crateon_;
    SurfaceLoadReporter& reporter_;
    CursorSprite& cursor_;
    const settings::DataPaths& dataPaths_;
    const platform::display::Palette& paletteEntries_;
    PaletteWriter writePalette_;
    platform::display::Palette shown_{};
};

}  // namespace engine
