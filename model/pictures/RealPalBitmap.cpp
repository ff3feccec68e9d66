/*
 * Writes a picture as an 8-bit file in the palette file's colours and can read it back as stored.
 */
#include "model/pictures/RealPalBitmap.hpp"

#include <QList>

#include "model/common/ModelFileWriter.hpp"
#include "model/common/ProgramFolder.hpp"
#include "model/pictures/BmpColorTable.hpp"
#include "model/pictures/Dib.hpp"
#include "model/pictures/PictureLoading.hpp"

namespace model {
namespace stdfs = std::filesystem;

stdfs::path RealPalettePath() { return ProgramFilePath("sys\\Real.pal"); }

bool WriteRealPalBitmap(const QImage& picture, const stdfs::path& file) {
    const stdfs::path realPal = RealPalettePath();
    const auto table = ReadBmpColorTable(realPal);
    // Without a readable palette file the encoder gets an empty palette.
    const QList<QRgb> palette = table ? ColorTableColours(*table) : QList<QRgb>();
    // The table is copied only after a successful write, and a failed copy still counts as
    // success.
    if (WriteModelFile(file, EncodeBmp8(picture, palette)) != WriteResult::Written) return false;
    (void)CopyBmpColorTable(realPal, file);
    return true;
}

std::optional<QImage> SaveRealPalBitmap(const QImage& picture, const stdfs::path& file) {
    if (!WriteRealPalBitmap(picture, file)) return std::nullopt;
    // A failed read gives nullopt but leaves the file written.
    QImage back = LoadBmp(file);
    if (back.isNull()) return std::nullopt;
    return back;
}

}  // namespace model
