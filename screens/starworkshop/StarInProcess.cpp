/*
 * Keeps the layers of a star while it is made, with a picture, a hit mask and a rectangle for each
 * drawn part. The constructor creates the layers, loads the images and then places the parts. A
 * mouse point becomes a layer number through LayerAt; put, take and fill change that layer and
 * swap its picture through source_. The layer states make a fill reversible until the next put or
 * take. Those methods leave the spark slots alone: CheckSparkColours has to be called to bring
 * them up to date.
 */
#include "screens/starworkshop/StarInProcess.hpp"

#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarPicture.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"

namespace screens {

using enum model::TStarType;

namespace {

constexpr int32_t kBlueColour = 4;  // the blue pictures are the hit masks
constexpr int32_t kTipPart = 6;     // 先割's tip: a drawn part without a layer

// A kind's figure: its size and the rectangles (left, top, right, bottom) of its parts in figure
// coordinates, pixels. A size of 0 x 0 means the size of the first layer picture.
struct Figure {
    int width = 0;
    int height = 0;
    std::vector<QRect> parts;
};

QRect Ltrb(int left, int top, int right, int bottom) {
    // QRect's corner points are inclusive, hence the - 1: Ltrb(0, 0, 240, 240) is 240 pixels wide.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

Figure FigureOf(int32_t kind) {
    // Listed from the outermost part to the innermost. DrawFrom and HitLayer both depend on this
    // order.
    const std::vector<QRect> kake = {Ltrb(0, 0, 240, 240), Ltrb(27, 16, 212, 135),
                                     Ltrb(50, 26, 190, 115), Ltrb(68, 35, 171, 100),
                                     Ltrb(89, 46, 150, 85)};
    switch (model::StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
            return {240, 240, kake};
        case STAR_SAKIWARI: {
            Figure f{240, 240, kake};
            f.parts.push_back(Ltrb(103, 49, 136, 76));
            return f;
        }
        case STAR_KOWARI:
            // The second part starts 11 pixels above the figure's own top edge, so it can reach
            // outside the figure.
            return {240, 214, {Ltrb(0, 0, 240, 214), Ltrb(14, -11, 215, 120)}};
        case STAR_BUNPO:
            return {
                300, 177, {Ltrb(0, 0, 300, 177), Ltrb(18, 59, 110, 109), Ltrb(189, 59, 280, 109)}};
        case STAR_LANCE: {
            const QRect tube = Ltrb(0, 25, 100, 345);
            // All three layers share one rectangle; only their masks tell them apart.
            return {126, 360, {tube, tube, tube}};
        }
        case STAR_TAKI:
            return {126, 360, {Ltrb(0, 25, 100, 345)}};
        default:
            return {};
    }
}

// Parts drawn for a kind: its layers, and 先割's tip.
int PartCountOf(int32_t kind) {
    return model::StarTypeOf(kind) == model::TStarType::STAR_SAKIWARI ? kTipPart : LayerCount(kind);
}

}  // namespace

int32_t LayerCount(int32_t kind) {
    // A stored star's layers, but 打ち星 is not made here.
    const bool uchiboshi = model::StarTypeOf(kind) == model::TStarType::STAR_UCHIBOSHI;
    // With 0 the constructor creates neither layers nor parts for this kind.
    return uchiboshi ? 0 : model::StarLayerCount(kind);
}

model::TKayakuWork TStarInProcess::BlankPowder() {
    return model::TKayakuWork::Create(0, static_cast<int32_t>(model::TKayakuColor::None));
}

QImage TStarInProcess::LoadLayerPicture(int32_t kind, int32_t n, int32_t colour) {
    // An empty file name gives a null image, which the callers take as "no picture".
    const std::string file = model::LayerBitmapFile(kind, n, colour, false);
    if (file.empty()) return {};
    return model::LoadBmp(model::ProgramFilePath(file));
}

TStarInProcess::TStarInProcess(int32_t kind, QSize imageSize, PictureSource source)
    : kind_(kind), imageSize_(imageSize), source_(std::move(source)) {
    const int parts = PartCountOf(kind);
    for (int n = 1; n <= LayerCount(kind); ++n) {
        model::TKayakuWork layer = BlankPowder();
        layer.SetPosition(n);
        layer.SetState(kLayerEmpty);
        layers_.push_back(layer);
    }
    for (int n = 1; n <= parts; ++n) {
        const QImage picture = source_(kind, n, kNoSparkColour);
        // A picture that does not load still takes its place in the list, so part n stays at index
        // n - 1; DrawFrom skips it.
        pictures_.push_back(picture.isNull() ? QImage() : model::To24Bit(picture));
        masks_.push_back(source_(kind, n, kBlueColour));
    }
    // Must follow the loading, because some kinds take their size from the first picture.
    LayoutLayers();
}

void TStarInProcess::LayoutLayers() {
    Figure figure = FigureOf(kind_);
    const model::TStarType type = model::StarTypeOf(kind_);
    if (type == STAR_HACHI || type == STAR_RYU || type == STAR_YORAKU) {
        const QSize size = pictures_.empty() ? QSize() : pictures_[0].size();
        figure = {size.width(), size.height(), {QRect(QPoint(0, 0), size)}};
    }
    if (figure.parts.empty()) return;
    // Halves rounded toward zero, as integer division does.
    const QPoint origin((imageSize_.width() - figure.width) / 2,
                        (imageSize_.height() - figure.height) / 2);
    // In a 300 x 400 image the 126 x 360 figure starts at (87, 20), so its part at (0, 25) lands
    // at (87, 45). The second bound keeps the index inside rects_.
    for (size_t i = 0; i < figure.parts.size() && i < rects_.size(); ++i) {
        rects_[i] = figure.parts[i].translated(origin);
    }
}

// `index` counts from 0, and a negative one starts at the first part. Later parts are drawn over
// earlier ones, and an index past the end draws nothing.
void TStarInProcess::DrawFrom(QImage& image, int index) const {
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < pictures_.size(); ++i) {
        if (pictures_[i].isNull()) continue;
        model::DrawTransparent(image, rects_[i].topLeft(), pictures_[i]);
    }
}

// Tells whether the point lies on the shape of part n, counted from 1. The rectangle is a first
// test; the mask then decides, with white meaning outside.
bool TStarInProcess::HitMask(QPoint p, int n) const {
    if (n < 1 || n > PartCount()) return false;
    const QRect& rect = rects_[static_cast<size_t>(n - 1)];
    if (!rect.contains(p)) return false;
    const QImage& mask = masks_[static_cast<size_t>(n - 1)];
    const QPoint at = p - rect.topLeft();
    // Where the mask has no pixel the part has no shape.
    if (mask.isNull() || !mask.valid(at)) return false;
    // The alpha byte is cut off, so only the colour is compared with white.
    return (model::PixelRgb(mask, at.x(), at.y()) & 0xFFFFFFu) != 0xFFFFFFu;
}

// Counts how deep the point lies in nested parts and stops at the first miss: hits on 1 and 2 and
// a miss on 3 give 2, a miss on 1 gives 0.
int TStarInProcess::HitLayer(int count, QPoint p) const {
    for (int n = 1; n <= count; ++n) {
        if (!HitMask(p, n)) return n - 1;
    }
    return count;
}

int TStarInProcess::LayerAt(QPoint p) const {
    switch (model::StarTypeOf(kind_)) {
        case STAR_KAKEBOSHI:
        case STAR_LANCE:
        case STAR_TAKI:
            return HitLayer(LayerCount(kind_), p);
        case STAR_SAKIWARI: {
            const int n = HitLayer(kTipPart, p);
            // The tip has no layer of its own, so a point on it counts as no layer, not as layer 5
            // beneath it.
            return n == kTipPart ? 0 : n;
        }
        case STAR_KOWARI:
            // Part 2 is drawn over part 1, so it is asked first.
            return HitMask(p, 2) ? 2 : HitMask(p, 1) ? 1 : 0;
        case STAR_HACHI:
        case STAR_RYU:
        case STAR_YORAKU:
            return HitMask(p, 1) ? 1 : 0;
        case STAR_BUNPO:
            // The two inner parts count only inside the outer one; the rest of the outer part is
            // layer 1.
            if (!HitMask(p, 1)) return 0;
            return HitMask(p, 2) ? 2 : HitMask(p, 3) ? 3 : 1;
        default:
            // Differs from 0, which means a point outside the layers of a kind that is handled.
            return -1;
    }
}

// Searches by position, not by index. LayerAt's 0 and -1 are not positions the constructor hands
// out; callers have to expect null.
model::TKayakuWork* TStarInProcess::Layer(int n) {
    for (model::TKayakuWork& layer : layers_) {
        if (layer.GetPosition() == n) return &layer;
    }
    return nullptr;
}

void TStarInProcess::SetLayerPicture(int n, int32_t colour) {
    if (n < 1 || n > PartCount()) return;
    const QImage picture = source_(kind_, n, colour);
    // A picture that does not load leaves the layer drawn as it was.
    if (!picture.isNull()) pictures_[static_cast<size_t>(n - 1)] = model::To24Bit(picture);
}

// Makes the last fill permanent. After it, FillKayaku on the former source fills again instead of
// undoing.
void TStarInProcess::EndUndoableFill() {
    for (model::TKayakuWork& layer : layers_) {
        if (layer.state == kLayerFillSource || layer.state == kLayerFilledByFill) {
            layer.SetState(kLayerFilled);
        }
    }
}

bool TStarInProcess::PutKayaku(int n, const model::TKayakuWork& powder) {
    // Happens before the layer is looked up, so even a put that fails ends the chance to undo a
    // fill.
    EndUndoableFill();
    model::TKayakuWork* layer = Layer(n);
    if (layer == nullptr) return false;
    layer->Assign(powder);
    layer->SetState(kLayerFilled);
    SetLayerPicture(n, layer->colour);
    return true;
}

std::optional<int32_t> TStarInProcess::TakeKayaku(int n) {
    EndUndoableFill();
    model::TKayakuWork* layer = Layer(n);
    if (layer == nullptr || layer->state <= kLayerEmpty) return std::nullopt;
    // Read before Assign overwrites it; the caller learns from it which colour was taken out.
    const int32_t former = layer->colour;
    layer->Assign(BlankPowder());
    layer->SetState(kLayerEmpty);
    SetLayerPicture(n, kNoSparkColour);
    return former;
}

// Works as a switch. With layers 2 and 4 put by hand out of five, a fill from 2 gives its powder
// to 1, 3 and 5; a second call on 2 empties these three again and leaves 4 alone.
bool TStarInProcess::FillKayaku(int n) {
    model::TKayakuWork* source = Layer(n);
    if (source == nullptr) return false;
    if (source->state == kLayerFilled) {
        source->SetState(kLayerFillSource);
        const model::TKayakuWork powder = *source;
        for (model::TKayakuWork& layer : layers_) {
            if (layer.state != kLayerEmpty) continue;
            layer.Assign(powder);
            layer.SetState(kLayerFilledByFill);
            SetLayerPicture(layer.GetPosition(), layer.colour);
        }
        return true;
    }
    if (source->state == kLayerFillSource) {
        source->SetState(kLayerFilled);
        for (model::TKayakuWork& layer : layers_) {
            if (layer.state != kLayerFilledByFill) continue;
            layer.Assign(BlankPowder());
            layer.SetState(kLayerEmpty);
            SetLayerPicture(layer.GetPosition(), kNoSparkColour);
        }
        return true;
    }
    // An empty layer, or one that was itself filled by a fill, cannot start or undo one.
    return false;
}

// One layer that is not empty is enough; FillDefaults can supply the others. Without layers the
// answer is false.
bool TStarInProcess::IsComplete() const {
    for (const model::TKayakuWork& layer : layers_) {
        if (layer.state != kLayerEmpty) return true;
    }
    return false;
}

// Collects the first two different spark colours in layer order: layers of 6, 6, 8 and 9 give
// slots 6 and 8. Unused slots stay at kNoSparkColour.
void TStarInProcess::CheckSparkColours() {
    sparkSlots_ = {kNoSparkColour, kNoSparkColour};
    size_t used = 0;
    for (const model::TKayakuWork& layer : layers_) {
        if (used == sparkSlots_.size()) break;
        if (!model::IsSparkColor(layer.colour)) continue;
        if (layer.colour == sparkSlots_[0] || layer.colour == sparkSlots_[1]) continue;
        sparkSlots_[used++] = layer.colour;
    }
}

// Gives the empty layers the passed powder and the picture without a colour; layers already filled
// are not touched.
void TStarInProcess::FillDefaults(const model::TKayakuWork& blankSpark) {
    for (model::TKayakuWork& layer : layers_) {
        if (layer.state != kLayerEmpty) continue;
        layer.Assign(blankSpark);
        SetLayerPicture(layer.GetPosition(), kNoSparkColour);
    }
}

void TStarInProcess::CopyLayersTo(model::TStar& star) const {
    star.layers.clear();
    for (const model::TKayakuWork& layer : layers_) star.layers.push_back(layer);
    // Calculated after the new layers are in place, so the price belongs to them.
    star.price = star.Price();
}

// The caller owns the new star. It has copies of the layers and an empty name, and no price is set
// here.
std::unique_ptr<model::TStar> TStarInProcess::AsStar() const {
    auto star = std::make_unique<model::TStar>(0, static_cast<model::TStarType>(kind_), "");
    star->layers = layers_;
    return star;
}

std::string TStarInProcess::DefaultName(const model::TAsset* asset) const {
    const model::TKayakuWork* first = nullptr;
    for (const model::TKayakuWork& layer : layers_) {
        if (layer.state > kLayerEmpty) {
            first = &layer;
            break;
        }
    }
    // Without a filled layer there is no colour to name the star after, so the name is empty.
    if (first == nullptr) return {};
    const std::string kindName =
        kind_ >= 0 && static_cast<size_t>(kind_) < model::StarKindNames.size()
            ? model::StarKindNames[static_cast<size_t>(kind_)]
            : std::string();
    const std::string stem = model::KayakuColorName(first->colour) + kindName;
    // Takes the lowest free number: with 1 and 2 in use the name ends in 3. Without an asset the
    // first try, 1, is returned.
    for (int32_t number = 1;; ++number) {
        const std::string name = stem + std::to_string(number);
        if (asset == nullptr || !asset->IsNameUsed(name)) return name;
    }
}

}  // namespace screens
