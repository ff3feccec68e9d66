// The set piece being edited in the set-piece workshop: the set-piece shell with a drawing of its
// fuse graph on a 640 × 480 work bitmap, a view rectangle the workshop shows zoomed in its grid
// image, and the editing operations in that image's (screen) coordinates. The star list is kept
// in step with the stars at the vertices.
#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "model/common/Geometry.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "platform/core/Fs.hpp"

namespace model {

inline constexpr TRect kSetPieceScreenRect = {0, 0, 386, 289};  // the workshop's grid image
inline constexpr TRect kSetPieceOverviewRect = {0, 0, 64, 48};
inline constexpr TRect kSetPieceModelRect = {0, 0, 640, 480};
inline constexpr TRect kSetPieceDefaultView = {0, 0, 640, 480};
inline constexpr TRect kSetPieceMinimumView = {0, 0, 236, 192};
inline constexpr float kSetPieceZoom = 1.4f;
inline constexpr float kSetPieceStarEnlargement = 1.5f;
inline constexpr int32_t kSetPieceGridStep = 40;  // pixels
// Pen widths of the fuses by side type 1, 2, 3.
inline constexpr int32_t kFusePenWidths[3] = {4, 3, 2};

// The colour a fuse burning at time t (1/30 s) is drawn in, as 0x00BBGGRR.
[[nodiscard]] uint32_t FireTimeColour(TFireTime t);

class TShikakeSorbelWork : public TShikakeSorbel {
  public:
    TShikakeSorbelWork();

    [[nodiscard]] TPoint ScreenToModel(TPoint p) const;
    [[nodiscard]] TPoint ModelToScreen(TPoint q) const;

    // --- editing; points are screen points
    // The star is counted into the star list; the vertex shares the list's star.
    TVertexNo AddStar(TVertexNo OldVertex, std::unique_ptr<TStar> newStar, int32_t X, int32_t Y,
                      int32_t SideType);
    TVertexNo LinkVertex(TVertexNo Vertex1, TVertexNo Vertex2, int32_t SideType);
    // The star taken out of the star list for the deleted vertex (null when none).
    std::unique_ptr<TStar> DeleteVertex(TVertexNo DelVertex);
    int32_t MoveVertex(TVertexNo Vertex, int32_t X, int32_t Y);
    void SetChakkaten(TVertexNo Vertex, TFireTime time);
    void ReSetChakkaten(TVertexNo Vertex);
    // Deletes the highest-numbered vertex; its star, or null for an empty set piece.
    std::unique_ptr<TStar> Undo();
    void SetSideType(int32_t side, int32_t type);
    // Recomputes the fire times when the graph was edited, and redraws.
    void RecalcFireTime();
    // True when fire reaches every vertex (after a recalculation when needed).
    [[nodiscard]] bool AllVerticesLit();

    // --- queries
    [[nodiscard]] int32_t VertexCount() const { return graph_.VertexCount(); }
    [[nodiscard]] TVertexNo HitVertex(TPoint screen) const;
    [[nodiscard]] TPoint GetVertexPoint(TVertexNo v) const;
    [[nodiscard]] std::shared_ptr<TStar> GetVertexStar(TVertexNo v) const {
        return graph_.GetVertexStar(v);
    }
    [[nodiscard]] bool isSetChakkaten(TVertexNo v) const { return graph_.IsChakkaten(v); }
    [[nodiscard]] TFireTime GetFireTime(TVertexNo v) const { return graph_.GetFireTime(v); }
    [[nodiscard]] TFireTime Getchakkaten(TVertexNo v) const { return graph_.Getchakkaten(v); }
    [[nodiscard]] bool IsModified() const { return graph_.IsModified(); }
    [[nodiscard]] bool IsLinked(TVertexNo a, TVertexNo b) const { return graph_.IsLinked(a, b); }
    [[nodiscard]] int32_t GetSideNo(TVertexNo a, TVertexNo b) const {
        return graph_.FindSide(a, b);
    }
    [[nodiscard]] int32_t GetSideType(int32_t side) const { return graph_.GetSideType(side); }
    [[nodiscard]] std::vector<TVertexNo> GetNeighbours(TVertexNo v) const {
        return graph_.Neighbours(v);
    }

    // --- star list
    std::shared_ptr<TStar> AddStarToStarsList(std::unique_ptr<TStar> AStar);
    std::unique_ptr<TStar> DecSrarFromStarsList(const TStar& AStar);

    // --- view
    [[nodiscard]] TRect GetRect() const { return view_; }
    void SetRect(const TRect& rect) { view_ = rect; }
    // Zoom out: true when the view grew.
    bool ExpandDrawRect();
    // Zoom in: false (view kept) when the view would not be larger than the minimum.
    bool ShrinkDrawRect();

    // --- drawing on the work bitmap
    void Draw();
    void DrawOne(TVertexNo v);
    void DrawExceptOne(TVertexNo v);
    void DrawGrid();
    void DrawSide(int32_t side);
    void DrawVertex(TVertexNo v);
    // The view of the work bitmap, stretched over the image.
    void paintImage(QImage& image) const;
    // The overview picture with the view as a red frame.
    void paintMiniImage(QImage& image) const;
    // Draws, paints the view at the thumbnail size of an 8 号 shell, keeps it as the thumbnail
    // and rewrites folder + name + ".BMP".
    void SaveThumbnail(const std::filesystem::path& folder) override;

    [[nodiscard]] const QImage& WorkBitmap() const { return work_; }

  private:
    // The ignition points' picture as it is drawn over a star (its white corners clear), made
    // once for each version of its file.
    const QImage& FireOverlay();

    TRect view_ = kSetPieceDefaultView;
    QImage work_;
    std::filesystem::path fireFile_;
    platform::fs::FileStamp fireStamp_;
    QImage fireOverlay_;
};

}  // namespace model
