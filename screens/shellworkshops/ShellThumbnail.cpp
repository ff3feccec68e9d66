#include "screens/shellworkshops/ShellThumbnail.hpp"

#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"

namespace screens {

void SaveShellThumbnail(model::TSorbelTama& shell, const QImage& workshopPicture,
                        const std::filesystem::path& folder) {
    if (shell.type == model::TTamaType::Warimono && shell.GetSectionView() == 1) {
        shell.FreeThumbnail();
        (void)shell.GetThumbnail();
        return;
    }
    const int32_t edge = model::ThumbnailSize(shell.size);
    model::TRect r = model::TamaDrawRect(static_cast<int32_t>(shell.type), shell.size);
    if (shell.type == model::TTamaType::Uchidashi) {
        // The throw-out shell's picture is its square tube.
        r.right = r.bottom;
        r.left = r.top;
    }
    const model::TPoint c = shell.GetCentre();
    const QRect source(r.left + c.x, r.top + c.y, r.right - r.left, r.bottom - r.top);
    const QImage part = workshopPicture.copy(source).scaled(edge, edge, Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation);
    const auto file = model::PathIn(folder, shell.name + ".bmp");
    if (const auto saved = model::SaveRealPalBitmap(part, file)) shell.SetThumbnail(*saved);
}

}  // namespace screens
