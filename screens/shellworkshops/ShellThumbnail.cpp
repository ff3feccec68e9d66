/*
 * Cuts the shell's area out of the workshop picture, scales it to the thumbnail edge and saves it.
 * A null image from ShellThumbnailPicture makes SaveShellThumbnail let the shell redraw its own
 * thumbnail. Otherwise the shell gets the new one only if the file was saved.
 */
#include "screens/shellworkshops/ShellThumbnail.hpp"

#include "model/pictures/RealPalBitmap.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"

namespace screens {

QImage ShellThumbnailPicture(const model::TSorbelTama& shell, const QImage& workshopPicture) {
    if (shell.type == model::TTamaType::Warimono && shell.GetSectionView() == 1) return {};
    const int32_t edge = model::ThumbnailSize(shell.size);
    model::TRect r = model::TamaDrawRect(static_cast<int32_t>(shell.type), shell.size);
    if (shell.type == model::TTamaType::Uchidashi) {
        // The throw-out shell's picture is its square tube.
        r.right = r.bottom;
        r.left = r.top;
    }
    const model::TPoint c = shell.GetCentre();
    // The draw rectangle is relative to the shell's centre: one from -50 to 50 around a centre at
    // 203 starts at 153 and is 100 wide.
    const QRect source(r.left + c.x, r.top + c.y, r.right - r.left, r.bottom - r.top);
    return workshopPicture.copy(source).scaled(edge, edge, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
}

void SaveShellThumbnail(model::TSorbelTama& shell, const QImage& workshopPicture,
                        const std::filesystem::path& folder) {
    const QImage part = ShellThumbnailPicture(shell, workshopPicture);
    if (part.isNull()) {
        shell.RedrawThumbnail();
        return;
    }
    const auto file = model::PathIn(folder, shell.name + ".bmp");
    if (const auto saved = model::SaveRealPalBitmap(part, file)) shell.SetThumbnail(*saved);
}

}  // namespace screens
