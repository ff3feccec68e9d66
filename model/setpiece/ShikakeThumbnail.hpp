// A set piece's thumbnail picture: saved in the colours of "sys\Real.pal", and rebuilt from the
// set-piece file when it is missing.
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace model {

// Writes the picture as an 8-bit file in the colours of "sys\Real.pal" and reads it back;
// nullopt when it could not be written or read.
[[nodiscard]] std::optional<QImage> SaveThumbnailPicture(const QImage& picture,
                                                         const std::filesystem::path& file);
[[nodiscard]] QImage LoadThumbnailPicture(const std::filesystem::path& file);

// When the picture is missing: draws the set piece of the same name (".sks" beside it, else the
// working copy ".sk~" in the temporary folder) at the thumbnail size of an 8 号 shell and saves
// it there; shows set-piece path + "が見つかりません。" when that cannot be loaded.
void restoreShikakeBMP(const std::filesystem::path& picture);

}  // namespace model
