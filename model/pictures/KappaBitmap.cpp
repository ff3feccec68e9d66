/*
 * Keeps one picture in a file-local global, so a reference already handed out turns null upon
 * freeing.
 */
#include "model/pictures/KappaBitmap.hpp"

#include "model/pictures/PictureLoading.hpp"

namespace model {
namespace {
QImage g_kappa;
}

void LoadKappaBitmap() { g_kappa = ProgramFolderPicture("DATA\\BMP\\Anime\\Kappa0.bmp"); }

void FreeKappaBitmap() { g_kappa = QImage(); }

const QImage& KappaBitmap() { return g_kappa; }

}  // namespace model
