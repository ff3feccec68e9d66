/*
 * Draws the master as one opaque picture: the piece of the room behind him, then his current
 * frame. SetScript feeds the script to the inherited animation and reads the same text again for
 * its own pictures, and ShownFrame links the two by index. SetRoom supplies the label whose pixmap
 * Composed cuts from at each paint.
 */
#include "screens/master/MasterAnime.hpp"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <charconv>

#include "model/pictures/Raster.hpp"
#include "model/user/UserFolders.hpp"

namespace screens {

TMasterAnime::TMasterAnime(QWidget* parent) : TCharaAnime(parent) {}

TMasterAnime::~TMasterAnime() = default;

void TMasterAnime::SetScript(const std::string& script) {
    Script = script;
    LoadScript();
    pictures_.clear();
    std::string text = script;
    std::string field;
    NextField('/', text, field);
    int count = 0;
    // Text that is no number leaves count at 0, so no pictures are loaded.
    std::from_chars(field.data(), field.data() + field.size(), count);
    for (int i = 0; i < count; ++i) {
        NextField('/', text, field);
        if (field.empty()) break;
        // A picture that does not load leaves its frame empty, as in the animation itself.
        std::unique_ptr<TAnimeBitmap> picture =
            TAnimeBitmap::FromFile(model::ProgramFilePath(field));
        pictures_.push_back(picture ? std::move(picture) : std::make_unique<TAnimeBitmap>());
    }
}

void TMasterAnime::SetRoom(QLabel* room) {
    room_ = room;
    SetBackImage(room);
}

QImage TMasterAnime::Composed() const {
    // A QImage of zero size is null and cannot be painted on, hence at least one pixel each way.
    QImage picture(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    picture.fill(qRgb(192, 192, 192));
    if (room_) {
        const QImage room = room_->pixmap().toImage();
        // His top left corner in the room label's coordinates, which is where the cut starts.
        const QPoint offset = mapToGlobal(QPoint(0, 0)) - room_->mapToGlobal(QPoint(0, 0));
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0), room, QRect(offset, picture.size()));
    }
    const int32_t frame = ShownFrame();
    if (frame >= 0 && frame < static_cast<int32_t>(pictures_.size())) {
        pictures_[static_cast<size_t>(frame)]->DrawPart(picture, QPoint(0, 0));
    }
    return picture;
}

void TMasterAnime::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Composed());
}

}  // namespace screens
