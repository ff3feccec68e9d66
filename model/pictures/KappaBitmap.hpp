// The picture "DATA\BMP\Anime\Kappa0.bmp", loaded once at start-up.
#pragma once

#include <QImage>

namespace model {

void LoadKappaBitmap();
void FreeKappaBitmap();
// The loaded picture; null before loading or when the file is missing.
[[nodiscard]] const QImage& KappaBitmap();

}  // namespace model
