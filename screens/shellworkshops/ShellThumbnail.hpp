// The thumbnail a finished shell is stored with: the part of its workshop's picture that the
// shell covers, stretched to the thumbnail edge of its size and written in the colours of
// "sys\Real.pal"; a round shell shown in section gets the shell model's own thumbnail instead.
#pragma once

#include <QImage>
#include <filesystem>

namespace model {
class TSorbelTama;
}

namespace screens {

// The part of the workshop's picture the shell covers, stretched to the thumbnail edge; a null
// image for a round shell shown in section, whose thumbnail the shell model makes.
[[nodiscard]] QImage ShellThumbnailPicture(const model::TSorbelTama& shell,
                                           const QImage& workshopPicture);

// Writes folder + the shell's name + ".bmp" (unless the shell model makes the thumbnail) and
// gives the shell its thumbnail.
void SaveShellThumbnail(model::TSorbelTama& shell, const QImage& workshopPicture,
                        const std::filesystem::path& folder);

}  // namespace screens
