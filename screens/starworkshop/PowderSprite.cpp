/*
 * Shows the carried powder as a drag image in place of the cursor. SyncPowderSprite compares the
 * box with the running drag and g_shownColour, then starts, moves or ends the image, so it has to
 * be called after each change of what is carried.
 */
#include "screens/starworkshop/PowderSprite.hpp"

#include <QCursor>
#include <QGuiApplication>

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/starworkshop/PowderBox.hpp"

namespace screens {

namespace {

// The colour whose dropper is shown (-1: none), and whether the cursor is hidden for it.
int32_t g_shownColour = -1;
bool g_cursorHidden = false;

void HideCursor(bool hide) {
    // Qt stacks override cursors, so each one set needs exactly one restore. This test keeps them
    // paired however often the sync runs.
    if (hide == g_cursorHidden || QGuiApplication::instance() == nullptr) return;
    if (hide) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
    g_cursorHidden = hide;
}

}  // namespace

QImage PowderCursorPicture(int32_t colour) {
    const QImage picture = model::LoadBmp(model::ProgramFilePath(
        "DATA\\BMP\\Star\\spo_" + model::KayakuColorLetter(colour) + ".bmp"));
    if (!picture.isNull()) return picture;
    QImage empty(1, 1, QImage::Format_RGB32);
    empty.fill(Qt::white);
    return empty;
}

void SyncPowderSprite(const TPowderBox* box) {
    const std::optional<int32_t> colour = box ? box->CarryingColour() : std::nullopt;
    if (colour) {
        // A new image starts only without a drag or for another colour; otherwise the present one
        // is just moved.
        if (!model::IsDragActive() || g_shownColour != *colour) {
            model::BeginDragImage(PowderCursorPicture(*colour));
            g_shownColour = *colour;
        }
        model::MoveDragImage();
        HideCursor(true);
    } else {
        if (model::IsDragActive()) model::EndDragImage();
        g_shownColour = -1;
        HideCursor(false);
    }
    // Taken from the drag, not from the box.
    bMouseCaptured = model::IsDragActive();
}

}  // namespace screens
