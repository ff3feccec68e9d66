// The star being made in the star workshop (TStarInProcess): its gunpowder layers with their
// editing state, the picture and hit mask of every drawn part, where each part lies in the
// workshop's image, and the first two spark colours its layers use. No widgets: the workshop form
// draws it into its image and asks it where a click landed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/stars/KayakuWork.hpp"

namespace model {
class TAsset;
class TStar;
}  // namespace model

namespace screens {

// Gunpowder layers the star workshop makes for a kind: 5 for 掛星 and 先割, 2 for 小割, 3 for 分砲
// and ランス, 1 for 蜂, 竜, 葉落 and 滝ランス, 0 for every other kind.
[[nodiscard]] int32_t LayerCount(int32_t kind);

// The editing state of a layer while the star is made.
enum : int32_t {
    kLayerEmpty = 0,  // holds the blank powder
    kLayerFilled = 1,
    kLayerFillSource = 2,  // filled, and the source of a double-click fill that can be undone
    kLayerFilledByFill = 3,
};

inline constexpr int32_t kNoSparkColour = 10;

class TStarInProcess {
  public:
    // Most drawn parts a kind has (先割: five layers and the tip).
    static constexpr int kMaxParts = 6;

    // The picture of part n (1-based) of a kind in a colour; a null picture when it is missing.
    using PictureSource = std::function<QImage(int32_t kind, int32_t n, int32_t colour)>;
    // The layer pictures of the program folder ("DATA\BMP\Star\", LayerBitmapFile).
    [[nodiscard]] static QImage LoadLayerPicture(int32_t kind, int32_t n, int32_t colour);

    // The layers (each the blank powder, numbered, empty), pictures (colour 10), masks (the blue
    // pictures, colour 4) and part rectangles of a kind in an image of `imageSize`.
    TStarInProcess(int32_t kind, QSize imageSize, PictureSource source = LoadLayerPicture);

    [[nodiscard]] int32_t Kind() const { return kind_; }
    [[nodiscard]] const std::vector<model::TKayakuWork>& Layers() const { return layers_; }
    // Part n (1-based): where its picture is drawn and the box tested before its mask.
    [[nodiscard]] const QRect& PartRect(int n) const { return rects_[static_cast<size_t>(n - 1)]; }
    [[nodiscard]] int PartCount() const { return static_cast<int>(pictures_.size()); }
    [[nodiscard]] const std::array<int32_t, 2>& SparkSlots() const { return sparkSlots_; }

    // Places the kind's figure centred in the image.
    void LayoutLayers();
    // Draws every part from picture `index` (0-based) on, at its rectangle's top-left, the colour
    // of its corners transparent.
    void DrawAll(QImage& image) const { DrawFrom(image, 0); }
    void DrawFrom(QImage& image, int index) const;

    // The layer number under a point of the image: 0 outside the star, -1 for a kind without
    // layers.
    [[nodiscard]] int LayerAt(QPoint p) const;
    // The number of leading parts (of the first `count`) whose shapes all cover the point.
    [[nodiscard]] int HitLayer(int count, QPoint p) const;
    // The point lies in part n's rectangle and its mask is not pure white there. A mask that is
    // missing, or smaller than the rectangle, misses where it has no pixel.
    [[nodiscard]] bool HitMask(QPoint p, int n) const;

    // Puts `powder` into layer n: its kind, colour and values, state filled, the picture of its
    // colour. Ends any undoable fill. False for a layer the star does not have.
    bool PutKayaku(int n, const model::TKayakuWork& powder);
    // Empties a filled layer n (the blank powder, colour 10) and gives its former colour; nothing
    // for an empty layer. Ends any undoable fill either way.
    std::optional<int32_t> TakeKayaku(int n);
    // The double click on layer n: a filled layer fills every empty layer with its powder (undoable
    // until the next single click); the source of that fill undoes it. True when anything changed.
    bool FillKayaku(int n);
    // At least one layer is not empty.
    [[nodiscard]] bool IsComplete() const;
    // The first two distinct spark colours (6-9) of the layers, in layer order; 10 for a free slot.
    void CheckSparkColours();
    // Every empty layer takes `blankSpark` (the spark of no colour) before the star is stored.
    void FillDefaults(const model::TKayakuWork& blankSpark);
    // The star's layers become copies of these, and its price follows from them.
    void CopyLayersTo(model::TStar& star) const;
    // A star of this kind and these layers (for the star-info palette).
    [[nodiscard]] std::unique_ptr<model::TStar> AsStar() const;

    // The colour name of the first filled layer, the kind name and the smallest number from 1 up
    // that makes a name not in use; empty when no layer is filled.
    [[nodiscard]] std::string DefaultName(const model::TAsset* asset) const;

    // The blank powder of an empty layer: flame, colour 10, brightness 5, blink 0, burn 5.
    [[nodiscard]] static model::TKayakuWork BlankPowder();

  private:
    [[nodiscard]] model::TKayakuWork* Layer(int n);
    void SetLayerPicture(int n, int32_t colour);
    void EndUndoableFill();

    int32_t kind_;
    QSize imageSize_;
    PictureSource source_;
    std::vector<model::TKayakuWork> layers_;
    std::vector<QImage> pictures_;  // 24-bit, by part
    std::vector<QImage> masks_;     // by part
    std::array<QRect, kMaxParts> rects_{};
    std::array<int32_t, 2> sparkSlots_{kNoSparkColour, kNoSparkColour};
};

}  // namespace screens
