/*
 * Stores, loads and rebuilds the picture files of set pieces. A rebuild loads the set piece into a
 * temporary TShikakeSorbelWork, lets it draw itself and saves the view at thumbnail size, so a
 * caller can look for the picture afterwards.
 */
#include "model/setpiece/ShikakeThumbnail.hpp"

#include <system_error>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/RealPalBitmap.hpp"
#include "model/setpiece/ShikakeSorbelWork.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace stdfs = std::filesystem;

std::optional<QImage> SaveThumbnailPicture(const QImage& picture, const stdfs::path& file) {
    return SaveRealPalBitmap(picture, file);
}

QImage LoadThumbnailPicture(const stdfs::path& file) { return LoadBmp(file); }

void restoreShikakeBMP(const stdfs::path& picture) {
    std::error_code ec;
    if (picture.empty() || stdfs::exists(picture, ec)) return;
    stdfs::path source = picture;
    source.replace_extension(".sks");
    // For "fan.bmp" this tries "fan.sks" beside it, then "fan.sk~" in the temporary folder.
    if (!stdfs::exists(source, ec)) {
        source = platform::fs::TempFolder() / picture.filename();
        source.replace_extension(".sk~");
    }
    TShikakeSorbelWork work;
    // A wrong signature also counts as failure, so no picture is made from such a file.
    if (!work.LoadByName(source)) {
        platform::dialog::MessageBox(source.string() + "が見つかりません。", "Lumivar",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::None);
        return;
    }
    work.Draw();
    const int32_t edge = ThumbnailSize(8);
    QImage image(edge, edge, QImage::Format_RGB32);
    // The image needs no fill, since the default view is stretched over all its pixels.
    work.paintImage(image);
    (void)SaveThumbnailPicture(image, picture);
}

}  // namespace model
