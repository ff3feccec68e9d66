/*
 * Keeps an editable set piece and a drawing of it in step. Editing calls turn screen points into
 * model points through view_, change graph_ and, where stars come or go, the star list, and then
 * redraw work_, either around one vertex with DrawOne or completely with Draw. work_ is drawn in
 * model coordinates, so zooming changes only view_ and the part that paintImage copies out.
 * Colours depend on the fire times, which many edits leave stale until RecalcFireTime runs.
 */
#include "model/setpiece/ShikakeSorbelWork.hpp"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <system_error>

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/setpiece/ShikakeThumbnail.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Rounding.hpp"

namespace model {
namespace stdfs = std::filesystem;

namespace {

int32_t Width(const TRect& r) { return r.right - r.left; }
int32_t Height(const TRect& r) { return r.bottom - r.top; }

// Red is in the lowest byte: 0x007FFF gives red 255, green 127, blue 0, an orange.
QColor FromBgr(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A side of the view longer than the model's takes the model's extent; otherwise the view is
// shifted back inside.
void FitAxis(int32_t& low, int32_t& high, int32_t modelLow, int32_t modelHigh) {
    // The length is tested first, so the shifts below work on a range that fits, and moving one
    // end in cannot push the other out. In 0 to 640, a range of 200 to 760 moves by 120 to 80 to
    // 640.
    if (high - low > modelHigh - modelLow) {
        low = modelLow;
        high = modelHigh;
        return;
    }
    if (high > modelHigh) {
        low -= high - modelHigh;
        high = modelHigh;
    }
    if (low < modelLow) {
        high += modelLow - low;
        low = modelLow;
    }
}

int64_t Area(const TRect& r) { return int64_t{Width(r)} * Height(r); }

stdfs::path PartPath(const char* name) { return PartsPicturePath(name); }

QImage LoadPart(const char* name) { return LoadBmp(PartPath(name)); }

}  // namespace

// The tests run from latest to earliest with strict bounds: exactly 4 seconds, tick 120, is not
// yet red but 0x007FFF, and anything up to one second is white. The marker for no fire time is
// sorted out first, because it is not a time to compare.
uint32_t FireTimeColour(TFireTime t) {
    if (t == kNoFireTime) return 0x7F7F7F;
    // Later than 4, 3, 2 and 1 seconds.
    if (t > 4 * kFireTicksPerSecond) return 0x0000FF;
    if (t > 3 * kFireTicksPerSecond) return 0x007FFF;
    if (t > 2 * kFireTicksPerSecond) return 0x00FFFF;
    if (t > kFireTicksPerSecond) return 0x7FFFFF;
    return 0xFFFFFF;
}

TShikakeSorbelWork::TShikakeSorbelWork()
    : work_(Width(kSetPieceModelRect), Height(kSetPieceModelRect), QImage::Format_RGB32) {
    // A new QImage has undefined pixels, so it is blackened before anyone can paint from it.
    work_.fill(Qt::black);
}

// Multiplying before dividing keeps the precision of the integers. In the default view screen x
// 193 gives 193 * 640 / 386 = 320.
TPoint TShikakeSorbelWork::ScreenToModel(TPoint p) const {
    const TRect& s = kSetPieceScreenRect;
    return {view_.left + p.x * Width(view_) / Width(s),
            view_.top + p.y * Height(view_) / Height(s)};
}

TPoint TShikakeSorbelWork::ModelToScreen(TPoint q) const {
    const TRect& s = kSetPieceScreenRect;
    // SetRect takes any rectangle, so a view without width or height has to be caught before the
    // division. Both conversions truncate, so a round trip can lose a pixel: screen x 100 becomes
    // model 165 and then screen 99.
    if (Width(view_) == 0 || Height(view_) == 0) return {};
    return {(q.x - view_.left) * Width(s) / Width(view_),
            (q.y - view_.top) * Height(s) / Height(view_)};
}

TVertexNo TShikakeSorbelWork::AddStar(TVertexNo OldVertex, std::unique_ptr<TStar> newStar,
                                      int32_t X, int32_t Y, int32_t SideType) {
    const TPoint q = ScreenToModel({X, Y});
    const TVertexNo v = graph_.AddVertex(OldVertex, q.x, q.y, SideType);
    // The vertex gets the pointer the list returns, not the star passed in, so that StarIndexOf
    // can find it by identity when the shell is saved.
    graph_.SetVertexStar(v, AddStarToStarsList(std::move(newStar)));
    DrawOne(v);
    return v;
}

TVertexNo TShikakeSorbelWork::LinkVertex(TVertexNo Vertex1, TVertexNo Vertex2, int32_t SideType) {
    const TVertexNo result = graph_.LinkVertex(Vertex1, Vertex2, SideType);
    DrawOne(Vertex1);
    return result;
}

std::unique_ptr<TStar> TShikakeSorbelWork::DeleteVertex(TVertexNo DelVertex) {
    // Fetched before the deletion, after which the number no longer names this vertex. Holding the
    // pointer also keeps the star alive for the search in the list. If the graph refuses the
    // deletion, the list is left alone.
    const std::shared_ptr<TStar> star = graph_.GetVertexStar(DelVertex);
    if (!graph_.DeleteVertex(DelVertex)) return nullptr;
    std::unique_ptr<TStar> taken = star ? DecSrarFromStarsList(*star) : nullptr;
    Draw();
    return taken;
}

int32_t TShikakeSorbelWork::MoveVertex(TVertexNo Vertex, int32_t X, int32_t Y) {
    const TPoint q = ScreenToModel({X, Y});
    const int32_t result = graph_.MoveVertex(Vertex, q.x, q.y);
    // A full redraw, because the lines and star at the old position have to vanish.
    Draw();
    return result;
}

void TShikakeSorbelWork::SetChakkaten(TVertexNo Vertex, TFireTime time) {
    graph_.SetChakkaten(Vertex, time);
    DrawOne(Vertex);
}

void TShikakeSorbelWork::ReSetChakkaten(TVertexNo Vertex) {
    graph_.ReSetChakkaten(Vertex);
    DrawOne(Vertex);
}

std::unique_ptr<TStar> TShikakeSorbelWork::Undo() {
    // Without this test an empty set piece would ask for vertex -1.
    if (graph_.VertexCount() == 0) return nullptr;
    std::unique_ptr<TStar> star = DeleteVertex(graph_.VertexCount() - 1);
    Draw();
    return star;
}

void TShikakeSorbelWork::SetSideType(int32_t side, int32_t type) {
    graph_.SetSideType(side, type);
    Draw();
}

void TShikakeSorbelWork::RecalcFireTime() {
    // The flag makes repeated calls cheap: nothing is computed or drawn again until another edit
    // sets it.
    if (!graph_.IsModified()) return;
    graph_.SetAllFireTime();
    graph_.SetModified(false);
    Draw();
}

bool TShikakeSorbelWork::AllVerticesLit() {
    RecalcFireTime();
    // An empty set piece counts as fully lit, since no vertex fails the test.
    for (TVertexNo v = 0; v < graph_.VertexCount(); ++v) {
        if (!graph_.HasFireTime(v)) return false;
    }
    return true;
}

TVertexNo TShikakeSorbelWork::HitVertex(TPoint screen) const {
    const TPoint q = ScreenToModel(screen);
    return graph_.HitVertex(q.x, q.y);
}

TPoint TShikakeSorbelWork::GetVertexPoint(TVertexNo v) const {
    if (!graph_.HasVertex(v)) return {};
    return ModelToScreen({graph_.Vertex(v).X, graph_.Vertex(v).Y});
}

std::shared_ptr<TStar> TShikakeSorbelWork::AddStarToStarsList(std::unique_ptr<TStar> AStar) {
    return AddToListShared(AStar, &stars);
}

std::unique_ptr<TStar> TShikakeSorbelWork::DecSrarFromStarsList(const TStar& AStar) {
    return TakeFromList(AStar, &stars);
}

// Grows from the top left corner, then fits the result into the model. A view of 400 × 300 at
// (300, 200) becomes 560 × 420, which reaches 860 and 620 and is shifted back to (80, 60). A view
// already covering the model is clipped to the same area, so the result is false.
bool TShikakeSorbelWork::ExpandDrawRect() {
    const int64_t before = Area(view_);
    TRect grown = view_;
    grown.right = grown.left + platform::RoundHalfEven(Width(view_) * kSetPieceZoom);
    grown.bottom = grown.top + platform::RoundHalfEven(Height(view_) * kSetPieceZoom);
    FitAxis(grown.left, grown.right, kSetPieceModelRect.left, kSetPieceModelRect.right);
    FitAxis(grown.top, grown.bottom, kSetPieceModelRect.top, kSetPieceModelRect.bottom);
    if (Area(grown) <= before) return false;
    view_ = grown;
    return true;
}

bool TShikakeSorbelWork::ShrinkDrawRect() {
    TRect shrunk = view_;
    shrunk.right = shrunk.left + platform::RoundHalfEven(Width(view_) / kSetPieceZoom);
    shrunk.bottom = shrunk.top + platform::RoundHalfEven(Height(view_) / kSetPieceZoom);
    // Areas are compared, not sides. From 640 × 480 the steps are 457 × 343 and 326 × 245; the
    // next, 233 × 175, has an area of 40775, below the minimum's 45312, and is refused.
    if (Area(shrunk) <= Area(kSetPieceMinimumView)) return false;
    view_ = shrunk;
    return true;
}

// The order sets what lies on top: the grid clears the bitmap, fuses come next, and stars and fire
// cover the fuse ends.
void TShikakeSorbelWork::Draw() {
    DrawGrid();
    for (int32_t s = 0; s < graph_.SideCount(); ++s) DrawSide(s);
    for (TVertexNo v = 0; v < graph_.VertexCount(); ++v) DrawVertex(v);
}

// Paints over the bitmap as it is; nothing drawn earlier is erased.
void TShikakeSorbelWork::DrawOne(TVertexNo v) {
    if (!graph_.HasVertex(v)) return;
    for (const int32_t s : graph_.SidesOf(v)) DrawSide(s);
    DrawVertex(v);
}

// Leaves out the vertex and the sides that meet it. A number that names no vertex draws
// everything, as Draw does.
void TShikakeSorbelWork::DrawExceptOne(TVertexNo v) {
    DrawGrid();
    for (int32_t s = 0; s < graph_.SideCount(); ++s) {
        const auto [a, b] = graph_.SideEnds(s);
        if (a != v && b != v) DrawSide(s);
    }
    for (TVertexNo w = 0; w < graph_.VertexCount(); ++w) {
        if (w != v) DrawVertex(w);
    }
}

void TShikakeSorbelWork::DrawGrid() {
    work_.fill(Qt::black);
    QPainter painter(&work_);
    QPen pen(FromBgr(0x007F00));
    pen.setWidth(4);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // Lines run from 0 to 640 in steps of 40. The last is centred on the edge, so only the inner
    // part of its 4-pixel pen shows.
    for (int32_t x = 0; x <= work_.width(); x += kSetPieceGridStep) {
        painter.drawLine(x, 0, x, work_.height());
    }
    for (int32_t y = 0; y <= work_.height(); y += kSetPieceGridStep) {
        painter.drawLine(0, y, work_.width(), y);
    }
}

void TShikakeSorbelWork::DrawSide(int32_t side) {
    if (!graph_.HasSide(side)) return;
    const auto [a, b] = graph_.SideEnds(side);
    const TVertexInfo& va = graph_.Vertex(a);
    const TVertexInfo& vb = graph_.Vertex(b);
    // A fuse is coloured by the mean of its ends: ticks 30 and 90 give 60, which is not later than
    // 2 seconds, so 0x7FFFFF. Adding as double keeps the sum from overflowing.
    const TFireTime mean =
        platform::RoundHalfEven((static_cast<double>(va.fireTime) + vb.fireTime) / 2.0);
    const int32_t type = graph_.Side(side).type;
    QPen pen(FromBgr(FireTimeColour(mean)));
    // A side whose type is none of the three keeps the thinnest pen.
    pen.setWidth(type >= 1 && type <= 3 ? kFusePenWidths[type - 1] : kFusePenWidths[2]);
    QPainter painter(&work_);
    painter.setPen(pen);
    painter.drawLine(va.X, va.Y, vb.X, vb.Y);
}

void TShikakeSorbelWork::DrawVertex(TVertexNo v) {
    if (!graph_.HasVertex(v)) return;
    const TVertexInfo& info = graph_.Vertex(v);
    if (info.star) {
        // The star is drawn at 1.5 times its size in the shell and centred on the vertex: a 20 ×
        // 20 rectangle becomes 30 × 30, placed 15 up and left.
        const TRect r = StarRectInTama(kSetPieceCarryShellSize, info.star.get(), 1, false);
        const int32_t w = platform::RoundHalfEven(Width(r) * kSetPieceStarEnlargement);
        const int32_t h = platform::RoundHalfEven(Height(r) * kSetPieceStarEnlargement);
        if (w > 0 && h > 0) info.star->DrawOn(info.X - w / 2, info.Y - h / 2, w, h, work_, 1);
    }
    // Drawn after the star so that the fire lies over it; an ignition point without a star shows
    // the fire alone.
    if (graph_.IsChakkaten(v)) {
        const QImage& fire = FireOverlay();
        if (!fire.isNull()) {
            QPainter painter(&work_);
            painter.drawImage(info.X - fire.width() / 2, info.Y - fire.height() / 2, fire);
        }
    }
}

const QImage& TShikakeSorbelWork::FireOverlay() {
    // The picture's white corner regions let the star show through, as on the drag sprite.
    const stdfs::path file = PartPath("cu_Fire.bmp");
    const platform::fs::FileStamp stamp = platform::fs::StampOf(file);
    // The overlay is made again when the path or the file's stamp changes. A default stamp never
    // counts as a match, so the picture is tried again on each call until the file has a real one.
    if (file != fireFile_ || stamp != fireStamp_ || stamp == platform::fs::FileStamp{}) {
        fireFile_ = file;
        fireStamp_ = stamp;
        fireOverlay_ = DragOverlayPicture(MakeDragSpritePictures(LoadBmp(file)));
    }
    return fireOverlay_;
}

void TShikakeSorbelWork::paintImage(QImage& image) const {
    if (image.isNull() || Width(view_) <= 0 || Height(view_) <= 0) return;
    QPainter painter(&image);
    painter.drawImage(QRect(0, 0, image.width(), image.height()), work_,
                      QRect(view_.left, view_.top, Width(view_), Height(view_)));
}

// The frame is the view scaled from model to image: on a 64 pixel wide image, a view from x 320 to
// 640 starts at 32 and is 32 wide. Without the overview picture the frame goes over whatever the
// image held.
void TShikakeSorbelWork::paintMiniImage(QImage& image) const {
    if (image.isNull()) return;
    QPainter painter(&image);
    const QImage overview = LoadPart("image.bmp");
    if (!overview.isNull()) {
        painter.drawImage(QRect(0, 0, image.width(), image.height()), overview);
    }
    QPen pen(FromBgr(0x0000FF));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int32_t mw = Width(kSetPieceModelRect);
    const int32_t mh = Height(kSetPieceModelRect);
    painter.drawRect(view_.left * image.width() / mw, view_.top * image.height() / mh,
                     Width(view_) * image.width() / mw, Height(view_) * image.height() / mh);
}

void TShikakeSorbelWork::SaveThumbnail(const stdfs::path& folder) {
    // Brings work_ up to date before paintImage copies from it. The thumbnail shows the current
    // view, so a zoomed-in set piece gives a zoomed-in picture.
    Draw();
    const int32_t edge = ThumbnailSize(8);
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(Qt::black);
    paintImage(image);
    // Comes before the name test, so a set piece whose name allows no file still has its thumbnail
    // in memory.
    SetThumbnail(image);
    if (name.find('-') != std::string::npos || folder.empty() || !IsUsableName(name)) return;
    const stdfs::path file = PathIn(folder, name + ".BMP");
    std::error_code ec;
    stdfs::remove(file, ec);
    (void)SaveThumbnailPicture(image, file);
}

}  // namespace model
